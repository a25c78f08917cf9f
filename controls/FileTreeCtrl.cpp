#include "controls/FileTreeCtrl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/system/SystemMemory.h"

namespace kest::controls {

namespace {

constexpr int kNoBox = 9;
constexpr int kEmpty = 8;
constexpr int kFileSelected = 5;
// How long a folder may take to show a drawing before it is assumed to hold one.
constexpr DWORD kProbeMilliseconds = 500;

LPMALLOC Allocator() {
    LPMALLOC allocator = nullptr;
    SHGetMalloc(&allocator);
    return allocator;
}

bool PushValue(int state) {
    return state == 0 || state == 3 || state == kEmpty || state == kNoBox || state == 12 ||
           state == 15;
}

// The state of a folder from its counters: the files part, then the subfolders part.
int StateFromCounters(const tagID& record) {
    int files = 0;
    if (record.nFiles > 0)
        files = record.nSelFiles == record.nFiles ? 3 : record.nSelFiles > 0 ? 2 : 0;
    else
        files = record.nSelDirs == record.nDirs ? 3 : 0;
    int folders = 0;
    if (record.nSelDirs != 0 || record.nPartDirs != 0)
        folders = record.nSelDirs == record.nDirs ? 12 : 4;
    return files + folders;
}

// The byte count of an item id; ids follow each other unaligned.
UINT ItemIdSize(LPCITEMIDLIST list) {
    USHORT size = 0;
    std::memcpy(&size, list, sizeof size);
    return size;
}

void ZeroCounters(tagID& record) {
    record.nDirs = record.nFiles = record.nSelFiles = record.nSelDirs = record.nPartDirs = 0;
}

}  // namespace

IShellFolder* CFileTreeCtrl::m_lpsfDesktop = nullptr;

BEGIN_MESSAGE_MAP(CFileTreeCtrl, CTreeCtrl)
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemexpanding)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_RBUTTONDOWN()
ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteitem)
END_MESSAGE_MAP()

CFileTreeCtrl::CFileTreeCtrl() {
    if (m_lpsfDesktop == nullptr)
        SHGetDesktopFolder(&m_lpsfDesktop);
    else
        m_lpsfDesktop->AddRef();
}

CFileTreeCtrl::~CFileTreeCtrl() {
    DestroyWindow();
    m_imgList.Detach();
    if (m_lpsfDesktop != nullptr && m_lpsfDesktop->Release() == 0) m_lpsfDesktop = nullptr;
}

bool CFileTreeCtrl::MatchExtension(CString fileName) {
    return fileName.Right(4).CompareNoCase(L".DWG") == 0;
}

int CFileTreeCtrl::GetItemState(HTREEITEM item, tagID** record) {
    if (item == nullptr) {
        m_strError = L"NULL item in CFileTreeCtrl::GetItemState!";
        return -1;
    }
    if (record != nullptr) *record = reinterpret_cast<tagID*>(GetItemData(item));
    const UINT image = CTreeCtrl::GetItemState(item, TVIS_STATEIMAGEMASK) >> 12;
    return image == 0 ? kNoBox : image == 1 ? 0 : static_cast<int>(image);
}

BOOL CFileTreeCtrl::WriteStateImage(HTREEITEM item, int state) {
    const UINT image = state == 0 ? 1 : state == kNoBox ? 0 : static_cast<UINT>(state);
    return CTreeCtrl::SetItemState(item, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK);
}

BOOL CFileTreeCtrl::SelectedCompletely(int state, tagID* record) {
    return state == 15 || (state == 3 && record != nullptr && record->nDirs == 0);
}

BOOL CFileTreeCtrl::SetItemState(HTREEITEM item, int state, int mode) {
    if (item == nullptr) {
        m_strError = L"NULL item in CFileTreeCtrl::SetItemState!";
        return FALSE;
    }
    if (!(state == -1 || (state >= 0 && state <= 9) || state == 12 || state == 14 || state == 15))
        return FALSE;
    tagID* record = nullptr;
    const int current = GetItemState(item, &record);
    if (state == current) return FALSE;
    if (record != nullptr) {
        if (record->bFolder && state == kFileSelected) return FALSE;
        if (!record->bFolder && state != 0 && state != kFileSelected && state != kEmpty &&
            state != -1)
            return FALSE;
        if (record->bFolder && record->nDirs == -1) {
            if (state == 0) m_selFolders.erase(item);
            if (state == 3) m_selFolders[item] = L"f" + *record->pstrPath;
            if (state == 12) m_selFolders[item] = L"F" + *record->pstrPath;
            if (state == 15) m_selFolders[item] = L"A" + *record->pstrPath;
        } else if (!record->bFolder) {
            if (state == kFileSelected) m_selFiles[item] = *record->pstrPath;
            if (state == 0) m_selFiles.erase(item);
        }
    }
    if (state != -1) {
        if (!WriteStateImage(item, state)) return FALSE;
        if (mode == 0) return TRUE;
        if ((mode == 1 || mode == 3) && PushValue(state)) PushDown(item, state);
        return UpdateAncestors(item, record, current, state, mode);
    }
    if (mode == 1) {
        if (current == 0) return FALSE;
        if (PushValue(current)) PushDown(item, current);
        return UpdateAncestors(item, record, current, current, mode);
    }
    if (mode != 3) return FALSE;
    if (record != nullptr && record->nFiles != -1) ZeroCounters(*record);
    Recount(item, record);
    if (record != nullptr) return FinishRecount(item, record);
    return UpdateAncestors(item, record, current, current, mode);
}

BOOL CFileTreeCtrl::PushDown(HTREEITEM item, int state) {
    for (HTREEITEM child = GetChildItem(item); child != nullptr;
         child = GetNextSiblingItem(child)) {
        tagID* record = nullptr;
        const int current = GetItemState(child, &record);
        if (current == kEmpty || current == kNoBox || record == nullptr) continue;
        int next = state;
        if (state == 3) next = record->bFolder ? 0 : kFileSelected;
        if (state == 12) next = record->bFolder ? (record->nDirs == 0 ? 3 : 15) : 0;
        if (state == 15) next = record->bFolder ? 15 : kFileSelected;
        SetItemState(child, next, 3);
    }
    return TRUE;
}

void CFileTreeCtrl::Recount(HTREEITEM item, tagID* record) {
    for (HTREEITEM child = GetChildItem(item); child != nullptr;
         child = GetNextSiblingItem(child)) {
        tagID* childRecord = nullptr;
        GetItemState(child, &childRecord);
        if (childRecord == nullptr) continue;
        if (childRecord->bFolder) {
            SetItemState(child, -1, 3);
            const int state = GetItemState(child, nullptr);
            if (record == nullptr || state == kEmpty) continue;
            ++record->nDirs;
            if (SelectedCompletely(state, childRecord))
                ++record->nSelDirs;
            else if (state != 0)
                ++record->nPartDirs;
        } else {
            const int state = GetItemState(child, nullptr);
            if (record == nullptr || state == kEmpty) continue;
            ++record->nFiles;
            if (state == kFileSelected) ++record->nSelFiles;
        }
    }
}

BOOL CFileTreeCtrl::FinishRecount(HTREEITEM item, tagID* record) {
    const int current = GetItemState(item, nullptr);
    int state = kEmpty;
    if (record->nDirs != 0 || record->nFiles != 0) {
        if (record->nFiles == -1) {
            if (!record->bFolder) return TRUE;
            if (current == 0 || current == 3 || current == 12 || current == 15) return TRUE;
            return ToggleForward(item);
        }
        state = StateFromCounters(*record);
    }
    if (state != current) SetItemState(item, state, 0);
    return TRUE;
}

BOOL CFileTreeCtrl::UpdateAncestors(HTREEITEM item, tagID* record, int previous, int state,
                                    int mode) {
    if (mode != 2 && mode != 3) return TRUE;
    // The root has no ancestors to bring up to date.
    if (item == m_hRoot) return TRUE;
    HTREEITEM parent = GetParentItem(item);
    if (parent == nullptr) return FALSE;
    if (parent == m_hRoot) return TRUE;
    tagID* up = nullptr;
    const int parentState = GetItemState(parent, &up);
    if (parentState == kNoBox || up == nullptr || record == nullptr) return FALSE;
    int next = 0;
    if (state == kEmpty) {
        if (!record->bFolder) {
            --up->nFiles;
            if (previous == kFileSelected) --up->nSelFiles;
        } else {
            --up->nDirs;
            if (SelectedCompletely(previous, record))
                --up->nSelDirs;
            else if (previous != 0)
                --up->nPartDirs;
        }
        next = up->nDirs == 0 && up->nFiles == 0 ? kEmpty : StateFromCounters(*up) | parentState;
    } else {
        const bool wasComplete = SelectedCompletely(previous, record);
        const bool isComplete = SelectedCompletely(state, record);
        if (previous == 0) {
            if (state == kFileSelected)
                ++up->nSelFiles;
            else if (isComplete)
                ++up->nSelDirs;
            else
                ++up->nPartDirs;
        } else if (previous == kFileSelected) {
            --up->nSelFiles;
        } else if (state == 0) {
            if (wasComplete)
                --up->nSelDirs;
            else
                --up->nPartDirs;
        } else if (wasComplete && !isComplete) {
            --up->nSelDirs;
            ++up->nPartDirs;
        } else if (!wasComplete && isComplete) {
            --up->nPartDirs;
            ++up->nSelDirs;
        }
        next = StateFromCounters(*up);
    }
    if (next != parentState) SetItemState(parent, next, 2);
    return TRUE;
}

BOOL CFileTreeCtrl::ApplyToggle(HTREEITEM item, Toggle toggle) {
    tagID* record = nullptr;
    const int current = GetItemState(item, &record);
    if (current == -1 || current == kEmpty || current == kNoBox) return FALSE;
    const bool folder = record == nullptr || record->bFolder;
    const bool subfolders = record == nullptr || record->nDirs != 0;
    // Per state: check, uncheck, forward, backward; -1 leaves the item as it is.
    int next[4] = {-1, -1, -1, -1};
    switch (current) {
        case 0:
            if (folder)
                next[0] = 3, next[2] = 3, next[3] = subfolders ? 12 : 15;
            else
                next[0] = next[2] = next[3] = kFileSelected;
            break;
        case 2:
        case 6:
        case 14:
            next[0] = next[2] = current + 1;
            next[1] = next[3] = current - 2;
            break;
        case 3:
            next[0] = 15, next[1] = 0, next[2] = subfolders ? 15 : 0, next[3] = 0;
            break;
        case 4:
            next[0] = next[2] = 7;
            next[1] = next[3] = 0;
            break;
        case kFileSelected:
            next[1] = next[2] = next[3] = 0;
            break;
        case 7:
            next[0] = next[2] = 15;
            next[1] = next[3] = 4;
            break;
        case 12:
            next[0] = 15, next[1] = 0, next[2] = 0, next[3] = 15;
            break;
        case 15:
            next[1] = 12, next[2] = 12, next[3] = 3;
            break;
        default:
            return FALSE;
    }
    const int state = next[static_cast<int>(toggle)];
    return state < 0 ? FALSE : SetItemState(item, state, 3);
}

BOOL CFileTreeCtrl::CheckItem(HTREEITEM item) { return ApplyToggle(item, Toggle::Check); }
BOOL CFileTreeCtrl::UncheckItem(HTREEITEM item) { return ApplyToggle(item, Toggle::Uncheck); }
BOOL CFileTreeCtrl::ToggleForward(HTREEITEM item) { return ApplyToggle(item, Toggle::Forward); }
BOOL CFileTreeCtrl::ToggleBackward(HTREEITEM item) { return ApplyToggle(item, Toggle::Backward); }
BOOL CFileTreeCtrl::RefreshItem(HTREEITEM item) { return SetItemState(item, -1, 3); }
BOOL CFileTreeCtrl::RefreshTree() { return SetItemState(m_hRoot, -1, 3); }

std::int64_t CFileTreeCtrl::SortedCopy(const std::map<HTREEITEM, CString>& entries,
                                       CString*& list) {
    delete[] list;
    list = nullptr;
    if (entries.empty()) return 0;
    std::vector<CString> values;
    for (const auto& [item, value] : entries) values.push_back(value);
    std::sort(values.begin(), values.end(),
              [](const CString& a, const CString& b) { return a.CollateNoCase(b) < 0; });
    list = new CString[values.size()];
    std::copy(values.begin(), values.end(), list);
    return static_cast<std::int64_t>(values.size());
}

std::int64_t CFileTreeCtrl::GetSelectedFiles(CString*& list) {
    return SortedCopy(m_selFiles, list);
}
std::int64_t CFileTreeCtrl::GetSelectedFolders(CString*& list) {
    return SortedCopy(m_selFolders, list);
}

CString CFileTreeCtrl::GetSelectedFile() {
    tagID* record = nullptr;
    HTREEITEM caret = GetSelectedItem();
    if (caret == nullptr) return CString();
    GetItemState(caret, &record);
    return record != nullptr && !record->bFolder ? *record->pstrPath : CString();
}

CString CFileTreeCtrl::GetInfo(HTREEITEM item) {
    tagID* record = item != nullptr ? reinterpret_cast<tagID*>(GetItemData(item)) : nullptr;
    if (record == nullptr) return L"No info";
    CString info;
    info.Format(L"Files: %d;   Dirs: %d;   SelFiles: %d;   SelDirs: %d;   PartDirs: %d",
                record->nFiles, record->nDirs, record->nSelFiles, record->nSelDirs,
                record->nPartDirs);
    return info;
}

void CFileTreeCtrl::AddHidFolder(int csidl, CString path) {
    if (csidl == 0) {
        m_hidFolders.push_back(path);
        return;
    }
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list))) return;
    CString parsing;
    if (m_lpsfDesktop != nullptr && GetName(m_lpsfDesktop, list, SHGDN_FORPARSING, parsing))
        m_hidFolders.push_back(parsing);
    Allocator()->Free(list);
}

void CFileTreeCtrl::FreeHidFoldersList() { m_hidFolders.clear(); }

BOOL CFileTreeCtrl::IsHidFolder(CString path) {
    if (m_hidFolders.empty()) return FALSE;
    const DWORD attributes = ::GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return TRUE;
    return std::find(m_hidFolders.begin(), m_hidFolders.end(), path) != m_hidFolders.end();
}

bool CFileTreeCtrl::CheckForMatchedFiles(CString folder) {
    const DWORD start = GetTickCount();
    CFileFind finder;
    BOOL more = finder.FindFile(folder + L"\\*.*");
    while (more) {
        more = finder.FindNextFile();
        if (!finder.IsDirectory() && MatchExtension(finder.GetFileName())) return true;
        if (GetTickCount() - start > kProbeMilliseconds) return true;
    }
    return false;
}

BOOL CFileTreeCtrl::GetSysImgList() {
    if (GetImageList(TVSIL_NORMAL) != nullptr) m_imgList.Detach();
    SHFILEINFOW info;
    auto list = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (list == nullptr) {
        m_strError = L"Cannot retrieve the Handle of SystemImageList!";
        return FALSE;
    }
    m_imgList.Attach(list);
    SetImageList(&m_imgList, TVSIL_NORMAL);
    return TRUE;
}

HTREEITEM CFileTreeCtrl::InsertItem(TVINSERTSTRUCT* insert, bool) {
    return CTreeCtrl::InsertItem(insert);
}

int CFileTreeCtrl::DeleteChildren(HTREEITEM item) {
    int count = 0;
    while (HTREEITEM child = GetChildItem(item)) {
        DeleteItem(child);
        ++count;
    }
    return count;
}

BOOL CFileTreeCtrl::DisplayTree() {
    if (!GetSysImgList()) return FALSE;
    ModifyStyle(TVS_EDITLABELS, 0);
    DeleteAllItems();
    LPITEMIDLIST desktop = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop)) ||
        m_lpsfDesktop == nullptr)
        return FALSE;
    CString name;
    GetName(m_lpsfDesktop, desktop, SHGDN_NORMAL, name);
    TVINSERTSTRUCT insert;
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(name.GetString());
    GetNormalAndSelectedIcons(desktop, &insert.item);
    Allocator()->Free(desktop);
    m_hRoot = InsertItem(&insert, false);
    FillTreeView(m_lpsfDesktop, nullptr, m_hRoot);
    SetItemState(m_hRoot, kNoBox, 0);
    Expand(m_hRoot, TVE_EXPAND);
    return TRUE;
}

bool CFileTreeCtrl::FillTreeView(IShellFolder* folder, LPITEMIDLIST folderList, HTREEITEM parent) {
    if (folder == nullptr) return false;
    IEnumIDList* items = nullptr;
    if (FAILED(folder->EnumObjects(m_hWnd, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &items)))
        return false;
    tagID* up = parent == m_hRoot ? nullptr : reinterpret_cast<tagID*>(GetItemData(parent));
    const bool listedBefore = parent == m_hRoot || (up != nullptr && up->nFiles != -1);
    if (up != nullptr) ZeroCounters(*up);
    LPMALLOC allocator = Allocator();
    bool added = false;
    LPITEMIDLIST item = nullptr;
    ULONG fetched = 0;
    while (items->Next(1, &item, &fetched) == S_OK && fetched == 1) {
        ULONG attributes = SFGAO_FOLDER | SFGAO_HASSUBFOLDER;
        LPCITEMIDLIST one = item;
        folder->GetAttributesOf(1, &one, &attributes);
        CString name;
        CString path;
        GetName(folder, item, SHGDN_NORMAL, name);
        GetName(folder, item, SHGDN_FORPARSING, path);
        const bool isFolder = (attributes & SFGAO_FOLDER) != 0;
        bool hasChildren = false;
        if (isFolder) {
            if (IsHidFolder(path)) {
                allocator->Free(item);
                continue;
            }
            hasChildren = (attributes & SFGAO_HASSUBFOLDER) != 0 || CheckForMatchedFiles(path);
        } else if (!MatchExtension(path)) {
            allocator->Free(item);
            continue;
        }
        auto* record = new (allocator->Alloc(sizeof(tagID))) tagID{folder,
                                                                   item,
                                                                   ConcatPidls(folderList, item),
                                                                   new CString(name),
                                                                   new CString(path),
                                                                   -1,
                                                                   -1,
                                                                   -1,
                                                                   -1,
                                                                   -1,
                                                                   isFolder};
        folder->AddRef();
        TVINSERTSTRUCT insert;
        insert.hParent = parent;
        insert.hInsertAfter = TVI_FIRST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = const_cast<LPWSTR>(record->pstrName->GetString());
        insert.item.lParam = reinterpret_cast<LPARAM>(record);
        GetNormalAndSelectedIcons(record->lpifq, &insert.item);
        if (isFolder && hasChildren) {
            insert.item.mask |= TVIF_CHILDREN;
            insert.item.cChildren = 1;
        }
        HTREEITEM inserted = InsertItem(&insert, true);
        if (isFolder && hasChildren) {
            if (up != nullptr) ++up->nDirs;
        } else if (isFolder) {
            ZeroCounters(*record);
            SetItemState(inserted, kEmpty, 0);
        } else if (up != nullptr) {
            ++up->nFiles;
        }
        added = true;
    }
    items->Release();
    if (up != nullptr && up->nDirs == 0 && up->nFiles == 0) SetItemState(parent, kEmpty, 2);
    TVSORTCB sort;
    sort.hParent = parent;
    sort.lpfnCompare = &TreeViewCompareProc;
    SortChildrenCB(&sort);
    SetItemState(parent, -1, listedBefore ? 3 : 1);
    return added;
}

int CFileTreeCtrl::TreeViewCompareProc(LPARAM first, LPARAM second, LPARAM) {
    const auto* a = reinterpret_cast<const tagID*>(first);
    const auto* b = reinterpret_cast<const tagID*>(second);
    if (a->bFolder != b->bFolder) return a->bFolder ? -1 : 1;
    return static_cast<SHORT>(m_lpsfDesktop->CompareIDs(0, a->lpifq, b->lpifq) & 0xFFFF);
}

int CFileTreeCtrl::GetIcon(LPITEMIDLIST list, UINT flags) {
    SHFILEINFOW info;
    SHGetFileInfoW(reinterpret_cast<LPCWSTR>(list), 0, &info, sizeof info, flags);
    return info.iIcon;
}

void CFileTreeCtrl::GetNormalAndSelectedIcons(LPITEMIDLIST list, TVITEM* item) {
    item->iImage = GetIcon(list, SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    item->iSelectedImage =
        GetIcon(list, SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON);
}

LPITEMIDLIST CFileTreeCtrl::Next(LPCITEMIDLIST list) {
    return reinterpret_cast<LPITEMIDLIST>(
        const_cast<BYTE*>(reinterpret_cast<const BYTE*>(list) + ItemIdSize(list)));
}

UINT CFileTreeCtrl::GetSize(LPCITEMIDLIST list) {
    if (list == nullptr) return 0;
    UINT size = sizeof(USHORT);
    for (; ItemIdSize(list) != 0; list = Next(list)) size += ItemIdSize(list);
    return size;
}

LPITEMIDLIST CFileTreeCtrl::CreatePidl(UINT bytes) {
    void* block = Allocator()->Alloc(bytes);
    if (block != nullptr) std::memset(block, 0, bytes);
    return static_cast<LPITEMIDLIST>(block);
}

LPITEMIDLIST CFileTreeCtrl::ConcatPidls(LPCITEMIDLIST first, LPCITEMIDLIST second) {
    const UINT head = first != nullptr ? GetSize(first) - sizeof(USHORT) : 0;
    const UINT tail = second != nullptr ? GetSize(second) : sizeof(USHORT);
    LPITEMIDLIST joined = CreatePidl(head + tail);
    if (joined == nullptr) return nullptr;
    auto* bytes = reinterpret_cast<BYTE*>(joined);
    if (first != nullptr) std::memcpy(bytes, first, head);
    if (second != nullptr) std::memcpy(bytes + head, second, tail);
    return joined;
}

LPITEMIDLIST CFileTreeCtrl::CopyITEMID(LPMALLOC allocator, LPITEMIDLIST list) {
    const UINT size = ItemIdSize(list);
    auto* copy = static_cast<BYTE*>(allocator->Alloc(size + sizeof(USHORT)));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, list, size);
    std::memset(copy + size, 0, sizeof(USHORT));
    return reinterpret_cast<LPITEMIDLIST>(copy);
}

BOOL CFileTreeCtrl::GetName(LPSHELLFOLDER folder, LPITEMIDLIST list, DWORD flags, CString& name) {
    STRRET text;
    if (folder == nullptr || FAILED(folder->GetDisplayNameOf(list, flags, &text))) return FALSE;
    name = text.pOleStr;
    CoTaskMemFree(text.pOleStr);
    return TRUE;
}

LPITEMIDLIST CFileTreeCtrl::GetFullyQualPidl(LPSHELLFOLDER folder, LPITEMIDLIST list) {
    CString path;
    if (!GetName(folder, list, SHGDN_FORPARSING, path) || m_lpsfDesktop == nullptr) return nullptr;
    LPITEMIDLIST qualified = nullptr;
    if (FAILED(m_lpsfDesktop->ParseDisplayName(m_hWnd, nullptr, path.GetBuffer(), nullptr,
                                               &qualified, nullptr)))
        return nullptr;
    return qualified;
}

void CFileTreeCtrl::OnItemexpanding(NMHDR* header, LRESULT* result) {
    auto* notice = reinterpret_cast<NMTREEVIEW*>(header);
    HTREEITEM item = notice->itemNew.hItem;
    *result = 0;
    if (notice->action == TVE_COLLAPSE) {
        if (item == m_hRoot) *result = 1;
        return;
    }
    if ((notice->itemNew.state & TVIS_EXPANDEDONCE) != 0) return;
    auto* record = reinterpret_cast<tagID*>(notice->itemNew.lParam);
    if (record == nullptr) return;
    IShellFolder* folder = nullptr;
    if (FAILED(record->lpsfParent->BindToObject(record->lpi, nullptr, IID_IShellFolder,
                                                reinterpret_cast<void**>(&folder))))
        return;
    const bool added = FillTreeView(folder, record->lpifq, item);
    folder->Release();
    if (added) {
        m_selFolders.erase(item);
        return;
    }
    TVITEM change;
    change.mask = TVIF_HANDLE | TVIF_CHILDREN;
    change.hItem = item;
    change.cChildren = 0;
    SetItem(&change);
}

void CFileTreeCtrl::OnDeleteitem(NMHDR* header, LRESULT* result) {
    auto* notice = reinterpret_cast<NMTREEVIEW*>(header);
    // A deleted item leaves the selection with its record.
    m_selFiles.erase(notice->itemOld.hItem);
    m_selFolders.erase(notice->itemOld.hItem);
    if (auto* record = reinterpret_cast<tagID*>(notice->itemOld.lParam)) {
        LPMALLOC allocator = Allocator();
        delete record->pstrName;
        delete record->pstrPath;
        record->lpsfParent->Release();
        allocator->Free(record->lpi);
        allocator->Free(record->lpifq);
        allocator->Free(record);
    }
    *result = 0;
}

void CFileTreeCtrl::OnDestroy() {
    m_hidFolders.clear();
    CTreeCtrl::OnDestroy();
}

int CFileTreeCtrl::OnCreate(LPCREATESTRUCT create) {
    if (CTreeCtrl::OnCreate(create) == -1) return -1;
    DisplayTree();
    return 0;
}

void CFileTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
    UINT where = 0;
    HTREEITEM item = HitTest(point, &where);
    if (item == nullptr || (where & TVHT_ONITEMSTATEICON) == 0) {
        CTreeCtrl::OnLButtonDown(flags, point);
        return;
    }
    if ((flags & MK_SHIFT) != 0)
        ToggleBackward(item);
    else
        ToggleForward(item);
    NMHDR notice;
    notice.hwndFrom = m_hWnd;
    notice.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notice.code = kFileTreeStateChanged;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
}

void CFileTreeCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_SPACE) {
        if (HTREEITEM caret = GetSelectedItem()) ToggleForward(caret);
        return;
    }
    CTreeCtrl::OnKeyDown(key, repeat, flags);
}

void CFileTreeCtrl::OnRButtonDown(UINT, CPoint) {}

}  // namespace kest::controls
