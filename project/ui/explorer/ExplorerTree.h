#pragma once
// The projects notebook's tree: the root, the projects and below them filters and files (or
// disk folders and files). It holds no project data: each item's kind is the low byte of its
// data, and every user action goes to the owner window (the parent unless another is set)
// as a message of ExplorerMessages.h; the tree itself only decides what may be edited,
// dragged and dropped where.

#include <vector>

#include "platform/ui/controls/TreeCtrl.h"
#include "project/model/ProjectItems.h"
#include "project/ui/explorer/ExplorerMessages.h"

class CMarkup;

namespace kest::project {

// Item data of a project whose file was not found, or of a listed file missing on disk;
// the kind stays the low byte.
inline constexpr DWORD_PTR LostProjectFlag = 0x200;
// Item data of a project file that lies outside the project folder.
inline constexpr DWORD_PTR OutsideFolderFlag = 0x100;

class CExplorerTree : public CTreeCtrl {
public:
    CExplorerTree() = default;
    ~CExplorerTree() override;

    // Takes the icons of the Windows folder and attaches the system small image list with
    // the server-project icon added.
    void InitImages();
    static int GetFileIconIndex(const CString& path);

    // The root, kept when the tree has it (anything else at the top deleted), else made;
    // either way selected and collapsed, as a new one is.
    bool PlaceRootItem();
    HTREEITEM InsertProjectItem(const CString& treeName, bool onServer, bool lost);
    // What a project's item shows.
    int ProjectImage(bool onServer) const { return onServer ? m_serverIcon : m_projectIcon; }
    static DWORD_PTR ProjectData(bool lost) {
        return ProjectItem::Project | (lost ? LostProjectFlag : 0);
    }

    ProjectItem::Type GetItemType(HTREEITEM item) const;
    ProjectItem::Type GetSelectedType() const;
    CString GetSelectedText() const;
    void GetSelectedScreenRect(LPRECT rect) const;
    // Names of the filters (or disk folders) above the item, top first, and its project.
    void GetItemPath(HTREEITEM item, std::vector<CString>& path, CString& projectName) const;
    void GetSelectedPath(std::vector<CString>& path, CString& projectName) const;

    HTREEITEM FindProjectItem(const CString& projectName) const;
    HTREEITEM FindChildItem(HTREEITEM item, const CString& text) const;
    HTREEITEM FindItem(const CString& projectName, const std::vector<CString>& path,
                       const CString& itemName) const;

    // Selects nothing, then the same item, so the parent hears the selection again.
    void RefreshSelection();
    // The expanded projects and filters below the item, as nested "item" elements.
    void SaveExpandedItems(CMarkup& xml, HTREEITEM item) const;
    int CountFilesBefore(HTREEITEM item) const;

    HTREEITEM RootItem() const { return m_root; }
    int RootIcon() const { return m_rootIcon; }
    int ProjectIcon() const { return m_projectIcon; }
    int FolderIcon() const { return m_folderIcon; }
    int ServerIcon() const { return m_serverIcon; }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg void OnSelChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnCustomDraw(NMHDR* notice, LRESULT* result);
    afx_msg void OnBeginLabelEdit(NMHDR* notice, LRESULT* result);
    afx_msg void OnEndLabelEdit(NMHDR* notice, LRESULT* result);
    afx_msg void OnBeginDrag(NMHDR* notice, LRESULT* result);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT TellParent(UINT message, LPARAM lParam) const;
    CString ProjectOf(HTREEITEM item) const;
    void Drop(CPoint point);
    void MoveDragged(HTREEITEM parent, HTREEITEM after);

    CImageList m_imageList;
    HIMAGELIST m_systemList = nullptr;
    CImageList* m_dragImage = nullptr;
    HTREEITEM m_dragged = nullptr;
    CString m_dragProject;
    int m_rootIcon = 0;
    int m_projectIcon = 0;
    int m_folderIcon = 0;
    int m_serverIcon = 0;
    HTREEITEM m_root = nullptr;
};

}  // namespace kest::project
