#pragma once
// A tree over the shell namespace, rooted at the desktop, of folders and drawing files
// (".DWG") with check boxes that know partial states. A folder's state is the sum of a
// files part (0 none, 2 some, 3 all of its files) and a subfolders part (0, 4 some, 12
// all completely); a file is 0 or 5; 8 is empty; 9 is no box (the root). Counters per
// folder carry every change up to the root. Folders are listed on first expansion; the
// selection of a folder never listed is kept as a prefix letter and its path.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/dialogs/Shell.h"

namespace kest::controls {

// The record of every item but the root, in task memory.
struct tagID {
    IShellFolder* lpsfParent;
    LPITEMIDLIST lpi;
    LPITEMIDLIST lpifq;
    CString* pstrName;
    CString* pstrPath;
    int nDirs;
    int nFiles;
    int nSelFiles;
    int nSelDirs;
    int nPartDirs;
    bool bFolder;
};

// The notice the parent gets when a box was clicked.
inline constexpr UINT kFileTreeStateChanged = 1034;

class CFileTreeCtrl : public CTreeCtrl {
public:
    CFileTreeCtrl();
    ~CFileTreeCtrl() override;

    BOOL DisplayTree();
    BOOL RefreshTree();
    // Replaces the array `list` points to (the caller's, or null) by a new sorted one; null
    // when there is nothing. The caller frees it with delete[].
    std::int64_t GetSelectedFiles(CString*& list);
    std::int64_t GetSelectedFolders(CString*& list);
    CString GetSelectedFile();
    CString GetInfo(HTREEITEM item);
    // A special folder (csidl non-zero) or the path is left out at the next listing.
    void AddHidFolder(int csidl, CString path);
    void FreeHidFoldersList();

protected:
    BOOL SetItemState(HTREEITEM item, int state, int mode);
    int GetItemState(HTREEITEM item, tagID** record);
    BOOL CheckItem(HTREEITEM item);
    BOOL UncheckItem(HTREEITEM item);
    BOOL ToggleForward(HTREEITEM item);
    BOOL ToggleBackward(HTREEITEM item);
    BOOL RefreshItem(HTREEITEM item);
    BOOL SelectedCompletely(int state, tagID* record);
    bool FillTreeView(IShellFolder* folder, LPITEMIDLIST folderList, HTREEITEM parent);
    bool CheckForMatchedFiles(CString folder);
    BOOL IsHidFolder(CString path);
    BOOL GetSysImgList();
    HTREEITEM InsertItem(TVINSERTSTRUCT* insert, bool unused);
    int DeleteChildren(HTREEITEM item);

    int GetIcon(LPITEMIDLIST list, UINT flags);
    void GetNormalAndSelectedIcons(LPITEMIDLIST list, TVITEM* item);
    LPITEMIDLIST Next(LPCITEMIDLIST list);
    UINT GetSize(LPCITEMIDLIST list);
    LPITEMIDLIST CreatePidl(UINT bytes);
    LPITEMIDLIST ConcatPidls(LPCITEMIDLIST first, LPCITEMIDLIST second);
    LPITEMIDLIST CopyITEMID(LPMALLOC allocator, LPITEMIDLIST list);
    BOOL GetName(LPSHELLFOLDER folder, LPITEMIDLIST list, DWORD flags, CString& name);
    LPITEMIDLIST GetFullyQualPidl(LPSHELLFOLDER folder, LPITEMIDLIST list);
    static int TreeViewCompareProc(LPARAM first, LPARAM second, LPARAM sortData);

    afx_msg void OnDestroy();
    afx_msg void OnItemexpanding(NMHDR* header, LRESULT* result);
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnDeleteitem(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    CImageList m_imgList;
    CString m_strError;
    std::vector<CString> m_hidFolders;
    HTREEITEM m_hRoot = nullptr;
    std::map<HTREEITEM, CString> m_selFiles;
    std::map<HTREEITEM, CString> m_selFolders;
    // Shared by every tree: each tree holds one reference for its lifetime.
    static IShellFolder* m_lpsfDesktop;

private:
    virtual bool MatchExtension(CString fileName);

    enum class Toggle { Check, Uncheck, Forward, Backward };
    BOOL ApplyToggle(HTREEITEM item, Toggle toggle);
    BOOL WriteStateImage(HTREEITEM item, int state);
    BOOL PushDown(HTREEITEM item, int state);
    void Recount(HTREEITEM item, tagID* record);
    BOOL FinishRecount(HTREEITEM item, tagID* record);
    BOOL UpdateAncestors(HTREEITEM item, tagID* record, int previous, int state, int mode);
    std::int64_t SortedCopy(const std::map<HTREEITEM, CString>& entries, CString*& list);
};

}  // namespace kest::controls
