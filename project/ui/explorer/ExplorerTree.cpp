/*
 * Turns mouse, keyboard and notification input on the tree into messages for the owner window, and
 * answers questions about items by walking the control itself. Names are the link to the data
 * outside: an item is described by its project name, the filter names above it and its own text,
 * and can be found again from these after a refill. A drag runs from OnBeginDrag through
 * OnMouseMove to Drop, and a non-null m_dragImage is the sign that one is under way. Drop moves
 * the item only when the owner answers its message with zero.
 */
#include "project/ui/explorer/ExplorerTree.h"

#include <memory>
#include <type_traits>

#include "platform/base/files/MaxPath.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/system/SystemFolders.h"
#include "platform/ui/dialogs/Shell.h"
#include "platform/ui/dialogs/ShellImageLists.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/Mouse.h"
#include "platform/xml/CMarkup.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/ChildLayout.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

// Older shells export the call only by this ordinal.
constexpr WORD kGetImageListOrdinal = 727;
// The drag image hangs this far below the cursor's point.
const CPoint kDragHotSpot(0, 6);

struct LibraryRelease {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryRelease>;

// The kinds whose names make up an item's path; a file or a project adds nothing to it.
bool IsFolderKind(ProjectItem::Type kind) {
    return kind == ProjectItem::Folder || kind == ProjectItem::Filter;
}

}  // namespace

BEGIN_MESSAGE_MAP(CExplorerTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CExplorerTree::~CExplorerTree() {
    // The system list outlives every tree.
    m_imageList.Detach();
    // Still set if the tree is destroyed in the middle of a drag; Drop frees it otherwise.
    delete m_dragImage;
}

// The icon numbers are indexes into the shell's system image list, so they mean something only
// once that same list is attached to the tree. If the list cannot be had, the method returns early
// with the indexes set but no images attached.
void CExplorerTree::InitImages() {
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    // Zero means failure, and a length of MAX_PATH or more means the buffer was too small and
    // holds no usable path.
    if (length != 0 && length < MAX_PATH) {
        const CString folder(windows);
        m_folderIcon = GetFileIconIndex(folder);
        m_rootIcon = GetFileIconIndex(folder + L"\\regedit.exe");
        m_projectIcon = GetFileIconIndex(folder + L"\\explorer.exe");
    }
    const Library shell(LoadLibraryW(L"shell32"));
    if (shell == nullptr) return;
    auto getImageList =
        reinterpret_cast<SHGetImageListFunction>(GetProcAddress(shell.get(), "SHGetImageList"));
    if (getImageList == nullptr)
        getImageList = reinterpret_cast<SHGetImageListFunction>(
            GetProcAddress(shell.get(), MAKEINTRESOURCEA(kGetImageListOrdinal)));
    if (getImageList == nullptr) return;
    IImageList* list = nullptr;
    if (getImageList(SHIL_SMALL, IID_IImageList, reinterpret_cast<void**>(&list)) != S_OK ||
        list == nullptr)
        return;
    m_systemList = IImageListToHIMAGELIST(list);
    // Lets go of the handle from an earlier call without destroying the list, which the whole
    // process shares.
    m_imageList.Detach();
    m_imageList.Attach(m_systemList);
    SetImageList(&m_imageList, TVSIL_NORMAL);
    if (HICON icon =
            LoadIconImage(ModuleInstance(), MAKEINTRESOURCEW(IDI_SERVER_PROJECT), 16, 16)) {
        // An index of -1 appends the icon and reports its new position. The list keeps its own
        // copy, so the icon is destroyed here whether or not it was added.
        int added = 0;
        if (list->ReplaceIcon(-1, icon, &added) == S_OK) m_serverIcon = added;
        DestroyIcon(icon);
    }
    // Balances the reference the shell call returned; the system list itself lives on.
    list->Release();
}

int CExplorerTree::GetFileIconIndex(const CString& path) {
    // The shell fills nothing in for a path it cannot find.
    SHFILEINFOW info{};
    SHGetFileInfoW(path, 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    return info.iIcon;
}

bool CExplorerTree::PlaceRootItem() {
    {
        // The inner block ends the layout object before the root is tested and selected, so
        // anything it does on destruction is finished by then.
        ChildLayout top(*this, TVI_ROOT);
        m_root = top.Place(ui::SolutionRootName, m_rootIcon, ProjectItem::Solution);
    }
    if (m_root == nullptr) return false;
    SelectItem(m_root);
    return true;
}

HTREEITEM CExplorerTree::InsertProjectItem(const CString& treeName, bool onServer, bool lost) {
    TVINSERTSTRUCTW insert;
    insert.hParent = m_root;
    insert.hInsertAfter = TVI_LAST;
    // The structure is not zeroed: the control reads just the members named in this mask, so a
    // newly set member needs its flag here.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(treeName.GetString());
    insert.item.iImage = insert.item.iSelectedImage = ProjectImage(onServer);
    insert.item.lParam = static_cast<LPARAM>(ProjectData(lost));
    return InsertItem(&insert);
}

// Masks off the flags above the low byte: a missing file outside its project folder holds File
// with 0x300 added and still yields File. A null item counts as the solution, so callers may pass
// an empty selection or a missed hit test.
ProjectItem::Type CExplorerTree::GetItemType(HTREEITEM item) const {
    if (item == nullptr) return ProjectItem::Solution;
    return static_cast<ProjectItem::Type>(GetItemData(item) & 0xFF);
}

ProjectItem::Type CExplorerTree::GetSelectedType() const { return GetItemType(GetSelectedItem()); }

CString CExplorerTree::GetSelectedText() const {
    HTREEITEM selected = GetSelectedItem();
    return selected != nullptr ? GetItemText(selected) : CString();
}

// Leaves the rectangle untouched when nothing is selected, so the caller must give it a starting
// value. The rectangle covers the item's text, not the whole row.
void CExplorerTree::GetSelectedScreenRect(LPRECT rect) const {
    HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr || rect == nullptr) return;
    GetItemRect(selected, rect, TRUE);
    ClientToScreen(rect);
}

// Climbs from the item to its project, putting each name at the front so the result reads top
// down. For project P with filter A, filter B inside it and a file in B, the file gives {A, B} and
// P, while B itself gives {A} and P.
void CExplorerTree::GetItemPath(HTREEITEM item, std::vector<CString>& path,
                                CString& projectName) const {
    path.clear();
    projectName.Empty();
    const ProjectItem::Type start = GetItemType(item);
    HTREEITEM at = item;
    for (; at != nullptr; at = GetParentItem(at)) {
        const ProjectItem::Type kind = GetItemType(at);
        if (kind == ProjectItem::File) continue;
        // Leaves the loop still pointing at the project, or at the root, for which the project
        // name stays empty.
        if (!IsFolderKind(kind)) break;
        path.insert(path.begin(), GetItemText(at));
    }
    // A filter's chain ends at its parent; a disk folder's holds the folder itself.
    if (start == ProjectItem::Filter && !path.empty()) path.pop_back();
    if (at != nullptr && GetItemType(at) == ProjectItem::Project) projectName = GetItemText(at);
}

void CExplorerTree::GetSelectedPath(std::vector<CString>& path, CString& projectName) const {
    GetItemPath(GetSelectedItem(), path, projectName);
}

HTREEITEM CExplorerTree::FindProjectItem(const CString& projectName) const {
    return m_root != nullptr ? FindChildItem(m_root, projectName) : nullptr;
}

// Looks at direct children only; among equal texts the first one wins.
HTREEITEM CExplorerTree::FindChildItem(HTREEITEM item, const CString& text) const {
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        if (GetItemText(child) == text) return child;
    return nullptr;
}

// The reverse of GetItemPath: descends one level for each name and gives null as soon as one is
// missing. An item name equal to the project name stands for the project itself, and the path is
// then ignored.
HTREEITEM CExplorerTree::FindItem(const CString& projectName, const std::vector<CString>& path,
                                  const CString& itemName) const {
    HTREEITEM at = FindProjectItem(projectName);
    if (at == nullptr || itemName == projectName) return at;
    for (const CString& name : path) {
        at = FindChildItem(at, name);
        if (at == nullptr) return nullptr;
    }
    return FindChildItem(at, itemName);
}

void CExplorerTree::RefreshSelection() {
    if (HTREEITEM selected = GetSelectedItem()) {
        SelectItem(nullptr);
        SelectItem(selected);
    }
    Invalidate();
    UpdateWindow();
}

// Stops at a collapsed item, so an expanded filter inside a collapsed one is not recorded. With P
// and its filter A expanded and filter B collapsed, the result is an element for P containing one
// for A. Disk folders are never written.
void CExplorerTree::SaveExpandedItems(CMarkup& xml, HTREEITEM item) const {
    const ProjectItem::Type kind = GetItemType(item);
    if (kind != ProjectItem::Project && kind != ProjectItem::Filter) return;
    if ((GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) == 0) return;
    xml.AddElem(L"item");
    xml.AddAttrib(L"name", GetItemText(item));
    xml.IntoElem();
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        if (GetItemType(child) == ProjectItem::Filter) SaveExpandedItems(xml, child);
    xml.OutOfElem();
}

// Counts file siblings above the item and skips filters: after filter A and file x, the file y has
// the count 1.
int CExplorerTree::CountFilesBefore(HTREEITEM item) const {
    int count = 0;
    for (HTREEITEM before = GetNextItem(item, TVGN_PREVIOUS); before != nullptr;
         before = GetNextItem(before, TVGN_PREVIOUS))
        if (GetItemType(before) == ProjectItem::File) ++count;
    return count;
}

BOOL CExplorerTree::PreTranslateMessage(MSG* message) {
    // Enter and Esc end the label's edit rather than the palette's dialog.
    if (CEdit* edit = GetEditControl();
        edit != nullptr && message->message == WM_KEYDOWN &&
        (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE)) {
        // Sent straight to the edit control; returning TRUE keeps the key from the dialog's own
        // handling.
        edit->SendMessage(WM_KEYDOWN, message->wParam, message->lParam);
        return TRUE;
    }
    return CTreeCtrl::PreTranslateMessage(message);
}

// SendMessage returns only after the owner has handled the message, which is why callers may pass
// pointers to notices and locals. The owner must not keep them. Without an owner the answer is 0.
LRESULT CExplorerTree::TellParent(UINT message, LPARAM lParam) const {
    CWnd* parent = GetOwner();
    return parent != nullptr ? parent->SendMessage(message, 0, lParam) : 0;
}

CString CExplorerTree::ProjectOf(HTREEITEM item) const {
    std::vector<CString> path;
    CString projectName;
    GetItemPath(item, path, projectName);
    return projectName;
}

void CExplorerTree::OnSelChanged(NMHDR* notice, LRESULT* result) {
    TellParent(kExplorerSelChangedMessage, reinterpret_cast<LPARAM>(notice));
    *result = 0;
}

void CExplorerTree::OnCustomDraw(NMHDR* notice, LRESULT* result) {
    *result = TellParent(kExplorerCustomDrawMessage, reinterpret_cast<LPARAM>(notice));
}

// A nonzero result refuses the edit, so the root, projects and disk folders keep their names.
void CExplorerTree::OnBeginLabelEdit(NMHDR* /*notice*/, LRESULT* result) {
    const ProjectItem::Type kind = GetSelectedType();
    *result = kind == ProjectItem::Filter || kind == ProjectItem::File ? 0 : -1;
}

void CExplorerTree::OnEndLabelEdit(NMHDR* notice, LRESULT* result) {
    const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(notice);
    // The text is null when the edit was cancelled. The zero result below makes the control drop
    // the typed text, so a new label shows only if the owner brings it about.
    if (info->item.pszText != nullptr)
        TellParent(kExplorerLabelEditedMessage, reinterpret_cast<LPARAM>(info->item.pszText));
    *result = 0;
}

// Starts a drag for files only. The cursor is hidden and the mouse captured until Drop, so the
// button's release reaches the tree even outside its window.
void CExplorerTree::OnBeginDrag(NMHDR* notice, LRESULT* result) {
    *result = 0;
    const auto* tree = reinterpret_cast<const NMTREEVIEWW*>(notice);
    HTREEITEM item = tree->itemNew.hItem;
    if (GetItemType(item) != ProjectItem::File) return;
    m_dragged = item;
    if (!SelectItem(item)) return;
    m_dragImage = CreateDragImage(item);
    if (m_dragImage == nullptr) return;
    m_dragProject = ProjectOf(item);
    m_dragImage->BeginDrag(0, kDragHotSpot);
    CImageList::DragEnter(this, CPoint(tree->ptDrag.x, tree->ptDrag.y));
    ShowCursor(FALSE);
    ::SetCapture(m_hWnd);
}

void CExplorerTree::OnMouseMove(UINT /*flags*/, CPoint point) {
    if (m_dragImage != nullptr) {
        CImageList::DragMove(point);
        // The image is hidden while the highlight changes, since repainting items beneath it would
        // leave traces on the screen.
        CImageList::DragShowNolock(FALSE);
        // Only items of the dragged file's own project are highlighted.
        if (HTREEITEM hit = HitTest(point); hit != nullptr && ProjectOf(hit) == m_dragProject)
            SelectDropTarget(hit);
        CImageList::DragShowNolock(TRUE);
    }
    Default();
}

void CExplorerTree::OnLButtonUp(UINT /*flags*/, CPoint point) {
    if (m_dragImage != nullptr) Drop(point);
    Default();
}

// Ends the drag first, then works out the target and asks the owner. The image and highlight are
// gone before the owner can repaint or show anything.
void CExplorerTree::Drop(CPoint point) {
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    delete m_dragImage;
    m_dragImage = nullptr;
    SelectDropTarget(nullptr);

    HTREEITEM target = HitTest(point);
    HTREEITEM parent = target != nullptr ? GetParentItem(target) : nullptr;
    HTREEITEM after = target;
    // Dropping on a file puts the item after it in the tree, and the position sent is the number
    // of files above the target. A filter or project takes the item at its end, sent as -1.
    int position = target != nullptr ? CountFilesBefore(target) : -1;
    const ProjectItem::Type kind = GetItemType(target);
    if (target != nullptr && (kind == ProjectItem::Filter || kind == ProjectItem::Project)) {
        parent = target;
        after = TVI_LAST;
        position = -1;
    }
    // Rejects empty space, the root and items of another project.
    const bool valid = GetOwner() != nullptr && target != nullptr &&
                       ProjectOf(target) == m_dragProject && parent != nullptr;
    if (valid) {
        DropRecord drop;
        drop.fileName = GetItemText(m_dragged);
        CString sourceProject;
        GetItemPath(m_dragged, drop.sourcePath, sourceProject);
        GetItemPath(target, drop.targetPath, drop.projectName);
        // GetItemPath leaves out a filter's own name, but the file goes inside it: for B within A,
        // {A} becomes {A, B}.
        if (kind == ProjectItem::Filter) drop.targetPath.push_back(GetItemText(target));
        drop.position = position;
        // Any nonzero answer leaves the tree as it was.
        if (TellParent(kExplorerDropMessage, reinterpret_cast<LPARAM>(&drop)) == 0)
            MoveDragged(parent, after);
    }
    // Runs for refused drops too: the capture and the hidden cursor from OnBeginDrag must be
    // undone on either path.
    m_dragProject.Empty();
    ReleaseCapture();
    ShowCursor(TRUE);
}

// Moves the item by inserting a copy and deleting the original, with the data and its flags
// carried over. The insertion comes first because the item to insert after may be the dragged one
// itself, whose handle dies with the deletion.
void CExplorerTree::MoveDragged(HTREEITEM parent, HTREEITEM after) {
    TVITEMW dragged;
    dragged.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    dragged.hItem = m_dragged;
    GetItem(&dragged);
    const CString text = GetItemText(m_dragged);
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(text.GetString());
    insert.item.iImage = dragged.iImage;
    insert.item.iSelectedImage = dragged.iSelectedImage;
    insert.item.lParam = dragged.lParam;
    HTREEITEM moved = InsertItem(&insert);
    DeleteItem(m_dragged);
    m_dragged = nullptr;
    SelectItem(moved);
    RefreshSelection();
}

void CExplorerTree::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
    TellParent(kExplorerOpenMessage, GetSelectedType());
    Default();
}

// Selects the item under the pointer before asking for the menu, so the menu's commands act on it.
// A click on empty space keeps the current selection.
void CExplorerTree::OnRButtonDown(UINT /*flags*/, CPoint point) {
    Default();
    if (m_dragImage != nullptr) return;
    if (HTREEITEM hit = HitTest(point)) SelectItem(hit);
    TellParent(kExplorerContextMenuMessage, GetSelectedType());
}

// Shortcuts reach the owner as the same WM_COMMAND a button would send, and Enter acts like a
// double click. Keys handled here skip the base class; all others go on to it for normal
// navigation.
void CExplorerTree::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    UINT command = 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (control && key == 'N')
        command = IDC_NOTEBOOK_NEW;
    else if (control && key == 'O')
        command = IDC_NOTEBOOK_OPEN;
    else if (key == VK_DELETE)
        command = IDC_NOTEBOOK_DELETE;
    else if (key == VK_F5)
        command = IDC_NOTEBOOK_UPDATE;
    if (key == VK_RETURN) {
        TellParent(kExplorerOpenMessage, GetSelectedType());
    } else if (command != 0) {
        if (CWnd* parent = GetOwner()) parent->SendMessage(WM_COMMAND, command, 0);
    } else {
        CTreeCtrl::OnKeyDown(key, repeat, flags);
    }
}

void CExplorerTree::OnSetFocus(CWnd* oldWindow) {
    CTreeCtrl::OnSetFocus(oldWindow);
    // Posted rather than sent, so the owner acts after the focus change has finished.
    if (CWnd* parent = GetOwner()) parent->PostMessage(kExplorerFocusMessage, 0, 0);
}

}  // namespace kest::project
