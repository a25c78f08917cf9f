/*
 * Shows the nodes supplied by a filler's factory as a tree, with a property grid for the selected
 * node. Each tree item carries a raw pointer to its node, and selection, double clicks, keys and
 * menu commands are passed through it to the node. The filler has to be set before Create for its
 * images to be used, and FillTree rebuilds the tree whenever the palette becomes active. Expansion
 * is remembered by model id, so it can be saved before a refill and restored after it.
 */
#include "project/ui/datapalette/DataPalette.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/HelpRequests.h"
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/Mouse.h"
#include "plinth/database/DocLocker.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/Highlighting.h"
#include "plinth/view/Zoom.h"
#include "project/ui/common/PaneColors.h"
#include "project/ui/common/WindowUpdateLock.h"
#include "project/ui/datapalette/DataPaletteFiller.h"
#include "project/ui/datapalette/MenuCommand.h"
#include "project/ui/datapalette/ObjectTree.h"
#include "project/ui/datapalette/TreeItem.h"
#include "project/ui/properties/ItemPropGrid.h"

namespace kest::project {

namespace {

constexpr UINT kGroupId = 5100;
constexpr UINT kGridId = 5101;
constexpr UINT kTreeId = 5102;
constexpr UINT kFindCommand = 5103;
constexpr UINT kShowCommand = 5104;
constexpr UINT kPropertiesCommand = 5105;
constexpr int kRootType = 1;
constexpr double kLeastZoomSide = 50.0;

// Compare is case-sensitive, so model ids that differ only in case keep separate entries.
struct CStringOrder {
    bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
};

// Every item of the tree, each before its children and the children before the next
// sibling.
std::vector<HTREEITEM> ItemsInOrder(const CTreeCtrl& tree) {
    std::vector<HTREEITEM> items;
    std::vector<HTREEITEM> pending = {tree.GetRootItem()};
    while (!pending.empty()) {
        const HTREEITEM item = pending.back();
        pending.pop_back();
        if (item == nullptr) continue;
        items.push_back(item);
        // The sibling is pushed before the child, so the child is taken first. For a root A with
        // children B and C, and D under B, the order is A, B, D, C.
        pending.push_back(tree.GetNextSiblingItem(item));
        pending.push_back(tree.GetChildItem(item));
    }
    return items;
}

bool IsExpanded(const CTreeCtrl& tree, HTREEITEM item) {
    return (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

// The entity's extents in the current UCS, taken from a copy so the entity stays as it is.
bool ExtentsInUcs(const AcDbObjectId& id, AcDbExtents& box) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return false;
    // The cast gives null when the clone is missing or is no entity, which is checked before use.
    std::unique_ptr<AcDbEntity> copy(dynamic_cast<AcDbEntity*>(entity->clone()));
    AcGeMatrix3d ucs;
    if (copy == nullptr || acedGetCurrentUCS(ucs) != Acad::eOk) return false;
    // The current UCS matrix leads from UCS to world coordinates, so its inverse is what brings
    // the copy into the UCS.
    return copy->transformBy(ucs.invert()) == Acad::eOk && copy->getGeomExtents(box) == Acad::eOk;
}

constexpr int kMaxTipWidth = 300;

}  // namespace

struct DataPaletteData {
    // The group first: it is destroyed after the panes it holds.
    CAdUiCoupledGroupCtrl group;
    CObjectTree tree;
    CItemPropGrid grid;
    CMenu menu;
    CToolTipCtrl tips;
    // Borrowed, never deleted here, and null until SetFiller is called.
    IDataPaletteFiller* filler = nullptr;
    CImageList* images = nullptr;
    CString helpPath;
    // Keyed by model id and not by tree handle, because handles do not outlive a refill.
    std::map<CString, bool, CStringOrder> expanded;
    CString firstVisibleModelId;
};

// The handlers of the tree's own messages ignore the parameters and work on whatever item is
// selected when the message arrives.
BEGIN_MESSAGE_MAP(CDataPalette, CThemePalette)
ON_WM_SIZE()
ON_WM_HELPINFO()
ON_MESSAGE(kTreeSelChangedMessage, OnTreeSelChanged)
ON_MESSAGE(kTreeDblClickMessage, OnTreeDblclick)
ON_MESSAGE(kTreeRButtonDownMessage, OnTreeRBtnDown)
ON_COMMAND(kFindCommand, OnTreeFind)
ON_COMMAND(kShowCommand, OnTreeShow)
ON_COMMAND(kPropertiesCommand, OnPropDlg)
END_MESSAGE_MAP()

CDataPalette::CDataPalette(Mishap::CErrorHandlerI& errorHandler)
    : CThemePalette(errorHandler), m_data(std::make_unique<DataPaletteData>()) {}

// Defined here because the unique_ptr can delete DataPaletteData only where that type is complete.
CDataPalette::~CDataPalette() = default;

// Null is ignored, so a filler can be replaced but not taken away.
void CDataPalette::SetFiller(IDataPaletteFiller* filler) {
    if (filler != nullptr) m_data->filler = filler;
}

IDataPaletteFiller* CDataPalette::GetFiller() const { return m_data->filler; }

void CDataPalette::SetHelpPath(const CString& path) { m_data->helpPath = path; }

CObjectTree& CDataPalette::Tree() { return m_data->tree; }

CItemPropGrid& CDataPalette::Grid() { return m_data->grid; }

int CDataPalette::Create(CAdUiPaletteSet* paletteSet) {
    if (CThemePalette::Create(paletteSet) == 0) return 0;
    // The image list is fetched only here; FillTree later hands the stored pointer to the tree.
    if (m_data->filler != nullptr) m_data->filler->GetImageList(m_data->images);
    CreateControls();
    ThemeModified(-1);
    return 1;
}

// The result of the fill is not passed on: the palette becomes active even when there is nothing
// to show.
BOOL CDataPalette::OnSetActive() {
    FillTree();
    return TRUE;
}

CToolTipCtrl& CDataPalette::ToolTips() { return m_data->tips; }

BOOL CDataPalette::PreTranslateMessage(MSG* message) {
    // A tooltip control sees the mouse messages of other windows only when they are relayed.
    // Messages can come before the control exists, hence the check of its handle.
    if (m_data->tips.m_hWnd != nullptr) m_data->tips.RelayEvent(message);
    return CThemePalette::PreTranslateMessage(message);
}

void CDataPalette::CreateControls() {
    m_data->tips.Create(this, TTS_ALWAYSTIP);
    // Setting a width also lets long tips break into several lines.
    m_data->tips.SetMaxTipWidth(kMaxTipWidth);
    m_data->tips.Activate(TRUE);
    EnableToolTips(TRUE);
    // Kept for hosts that show them (ShowMenu puts the node's commands in their place).
    CMenu& menu = m_data->menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kShowCommand, L"Показать объект\tDblClk");
    menu.AppendMenu(MF_STRING, kFindCommand, L"Найти объект\tCtrl+F");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kPropertiesCommand, L"Свойства объекта\tAlt+Enter");

    CRect client;
    GetClientRect(&client);
    // The group comes before the tree and the grid because it is their parent window.
    m_data->group.Create(WS_CHILD | WS_VISIBLE, client, this, kGroupId);
    m_data->tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_SHOWSELALWAYS |
                            TVS_DISABLEDRAGDROP | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS,
                        client, &m_data->group, kTreeId);
    CItemPropGrid& grid = m_data->grid;
    grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, client, &m_data->group, kGridId);
    grid.EnableHeaderCtrl(FALSE);
    grid.EnableDescriptionArea();
    grid.SetVSDotNetLook();
    grid.MarkModifiedProperties();
    grid.SetAlphabeticMode(FALSE);
    m_data->group.SetTheme(GetTheme());
    m_data->group.SetPanes(&m_data->tree, &grid, 0.7);
    m_data->group.SetKeepShareOnResize(true);
}

void CDataPalette::OnSize(UINT /*type*/, int cx, int cy) {
    Default();
    // The first size messages can arrive before the controls are created. Only the group is moved
    // here, since the panes are its children.
    if (m_data->group.GetSafeHwnd() != nullptr) m_data->group.MoveWindow(0, 0, cx, cy);
}

// Whichever element changed, all colours are applied again, so Create can call this with -1.
// Nothing happens before the tree exists or without a theme.
void CDataPalette::ThemeModified(AdUiThemeElement /*element*/) {
    const CAdUiTheme* theme = GetTheme();
    if (theme == nullptr || m_data->tree.GetSafeHwnd() == nullptr) return;
    ApplyThemeColors(*theme, m_data->tree, m_data->grid);
}

// Reads back the pointer that InsertNode stored in the item. A null item gives a null node, so an
// empty selection needs no separate check.
CTreeItem* CDataPalette::NodeOf(HTREEITEM item) const {
    return item != nullptr ? reinterpret_cast<CTreeItem*>(m_data->tree.GetItemData(item)) : nullptr;
}

CTreeItem* CDataPalette::SelectedNode() const { return NodeOf(m_data->tree.GetSelectedItem()); }

bool CDataPalette::InsertNode(CTreeItem* node, HTREEITEM parent, HTREEITEM& inserted) {
    // Held in a local because pszText points into its buffer until InsertItem has returned.
    const CString name = node->GetName();
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    insert.item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(name));
    insert.item.iImage = node->GetIcon();
    insert.item.iSelectedImage = node->GetIcon();
    insert.item.lParam = reinterpret_cast<LPARAM>(node);
    insert.item.state = node->IsBold() ? TVIS_BOLD : 0;
    insert.item.stateMask = TVIS_BOLD;
    inserted = m_data->tree.InsertItem(&insert);
    return inserted != nullptr;
}

// Inserts the whole branch below a node, depth first, since a child needs its parent's handle. A
// null list marks a leaf, while a null child or a failed insertion ends the fill with false. The
// filler and its factory must not be null, which FillTree checks beforehand.
bool CDataPalette::InsertChildren(CTreeItem* node, HTREEITEM item) {
    const std::vector<CTreeItem*>* children = m_data->filler->GetFactory()->GetChildItems(node);
    if (children == nullptr) return true;
    for (CTreeItem* child : *children) {
        HTREEITEM inserted = nullptr;
        if (child == nullptr || !InsertNode(child, item, inserted) ||
            !InsertChildren(child, inserted))
            return false;
    }
    return true;
}

bool CDataPalette::FillTree() {
    if (m_data->filler == nullptr) return false;
    const WindowUpdateLock suspended(*this);
    IDataItemFactory* factory = m_data->filler->GetFactory();
    CTreeItem* root = factory != nullptr ? factory->GetRoot() : nullptr;
    CObjectTree& tree = m_data->tree;
    if (root == nullptr || root->GetItemType() != kRootType || tree.GetSafeHwnd() == nullptr)
        return false;
    tree.SetImageList(m_data->images, TVSIL_NORMAL);
    // The old items go only after the checks above, so a missing or unsuitable root leaves the
    // tree as it was. A failure further down leaves it partly filled.
    DeleteAllItems();
    HTREEITEM rootItem = nullptr;
    if (!InsertNode(root, TVI_ROOT, rootItem) || !InsertChildren(root, rootItem)) return false;
    // Through a child first, so that selecting the root tells the grid even when it was
    // selected before.
    tree.SelectItem(tree.GetChildItem(rootItem));
    // With no children the call above passes null, which clears the selection, so this one is a
    // change in that case too.
    tree.SelectItem(rootItem);
    return true;
}

void CDataPalette::DeleteAllItems() { m_data->tree.DeleteAllNodes(); }

LRESULT CDataPalette::OnTreeSelChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    CItemPropGrid& grid = m_data->grid;
    // Cleared before anything else, so without a filler or a selected node the grid stays empty
    // instead of showing the previous node's properties.
    grid.RemoveAll();
    grid.AdjustLayout();
    grid.UpdateWindow();
    if (m_data->filler == nullptr) return 0;
    if (CTreeItem* node = SelectedNode()) node->FillPropertyGrid(&grid);
    return 0;
}

LRESULT CDataPalette::OnTreeDblclick(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    OnPropDlg();
    return 0;
}

// Serves both the properties command and the double click, so the two do the same for a node.
void CDataPalette::OnPropDlg() {
    if (m_data->filler == nullptr) return;
    if (CTreeItem* node = SelectedNode()) node->OnLeftDblClk();
}

LRESULT CDataPalette::OnTreeRBtnDown(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (m_data->filler == nullptr) return 0;
    CTreeItem* node = SelectedNode();
    if (node == nullptr) return 0;
    // The cursor position is in screen coordinates, which is what TrackPopupMenu expects.
    CPoint point;
    ::GetCursorPos(&point);
    const UINT command = ShowMenu(TPM_RETURNCMD, point, node);
    ExecudeMenuItemChoosen(m_data->menu, command, node);
    return 0;
}

UINT CDataPalette::ShowMenu(UINT flags, CPoint point, CTreeItem* node) {
    CMenu& menu = m_data->menu;
    menu.CreatePopupMenu();
    AppendMenuItems(menu, node);
    // TPM_RETURNCMD is added whatever the caller passes, so the result is the chosen id, or 0 when
    // the menu was dismissed, and no command message is sent.
    return static_cast<UINT>(menu.TrackPopupMenu(flags | TPM_RETURNCMD, point.x, point.y, this));
}

// The node hands out its commands as addresses in 64-bit integers. Each address is also stored as
// the data of its menu item, which is how ExecudeMenuItemChoosen gets from the chosen id back to
// the command object.
void CDataPalette::AppendMenuItems(CMenu& menu, CTreeItem* node) {
    std::vector<std::uint64_t> commands;
    node->GetMenuExecutersPointers(commands);
    for (const std::uint64_t value : commands) {
        const auto* command = reinterpret_cast<const CMenuCommand*>(value);
        if (command == nullptr) continue;
        menu.AppendMenu(command->GetFlags(), command->GetMenuId(), command->GetText());
        MENUITEMINFOW info;
        info.fMask = MIIM_DATA;
        info.dwItemData = static_cast<ULONG_PTR>(value);
        // Addressed by position, as the item just appended is the last one.
        menu.SetMenuItemInfo(menu.GetMenuItemCount() - 1, &info, TRUE);
    }
}

void CDataPalette::ExecudeMenuItemChoosen(CMenu& menu, UINT command, CTreeItem* node) {
    if (command == 0) return;
    MENUITEMINFOW info;
    info.fMask = MIIM_DATA;
    // Here the item is looked up by id, so ids must be distinct within one node's menu. Items
    // without data, such as those added in CreateControls, do nothing.
    if (!menu.GetMenuItemInfo(command, &info, FALSE) || info.dwItemData == 0) return;
    reinterpret_cast<CMenuCommand*>(info.dwItemData)->Execute(this, node->GetItemId());
}

// The node gets the key first; the tree's usual handling follows only when the node declines it or
// nothing is selected.
void CDataPalette::KeyDown(UINT key, UINT repeat, UINT flags) {
    if (CTreeItem* node = SelectedNode();
        node != nullptr && ExecudeOnKeyDown(node, key, repeat, flags))
        return;
    m_data->tree.DefaultKeyDown(key, repeat, flags);
}

bool CDataPalette::ExecudeOnKeyDown(CTreeItem* node, UINT key, UINT repeat, UINT flags) {
    return node->KeyDown(key, repeat, flags);
}

void CDataPalette::OnTreeFind() {
    if (m_data->filler == nullptr) return;
    AcDbObjectId picked;
    if (cmnAcadDB::selectEntity(L"\nУкажите объект на чертеже:", picked) != Acad::eOk) return;
    HTREEITEM found = nullptr;
    // The search does not stop at the first match, so of several nodes for the same object the
    // last in tree order is selected.
    for (const HTREEITEM item : ItemsInOrder(m_data->tree))
        if (const CTreeItem* node = NodeOf(item); node != nullptr && node->GetObjectId() == picked)
            found = item;
    if (found == nullptr) return;
    m_data->tree.EnsureVisible(found);
    m_data->tree.SelectItem(found);
}

void CDataPalette::OnTreeShow() {
    if (m_data->filler == nullptr) return;
    const CTreeItem* node = SelectedNode();
    if (node == nullptr) return;
    // A palette works outside any command, so the document has to be locked before its objects are
    // touched. Being declared first, the lock is released after the highlighting has ended.
    const cmnAcadDB::CDocLocker locked;
    const cmnAcadDB::CHighliteEntity highlighted(node->GetObjectId());
    AcDbExtents box;
    // An entity that cannot be opened or has no extents leaves the view unchanged.
    if (!ExtentsInUcs(node->GetObjectId(), box)) return;
    cmnAcadDB::zoomBestSize(box, kLeastZoomSide, -1, false);
    acedUpdateDisplay();
}

BOOL CDataPalette::OnHelpInfo(HELPINFO* /*info*/) {
    // Without a help path the message is left to the default handling.
    if (m_data->helpPath.IsEmpty()) return static_cast<BOOL>(Default());
    acedHelp(m_data->helpPath, L"", 0);
    return FALSE;
}

// Records the state of the items that are not hidden in a collapsed branch, together with the item
// at the top of the window. Earlier records are dropped first, so nothing remains of a previous
// tree.
void CDataPalette::DoCacheItemsExpans() {
    CObjectTree& tree = m_data->tree;
    m_data->expanded.clear();
    const CTreeItem* first = NodeOf(tree.GetFirstVisibleItem());
    m_data->firstVisibleModelId = first != nullptr ? first->GetModelId() : CString();
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextVisibleItem(item))
        if (const CTreeItem* node = NodeOf(item))
            m_data->expanded[node->GetModelId()] = IsExpanded(tree, item);
}

void CDataPalette::DoRestoreItemsExpans() {
    CObjectTree& tree = m_data->tree;
    HTREEITEM remembered = nullptr;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr;
         item = tree.GetNextVisibleItem(item)) {
        const CTreeItem* node = NodeOf(item);
        if (node == nullptr) continue;
        const auto cached = m_data->expanded.find(node->GetModelId());
        // Expanding during the walk makes the children the next visible items, so nested levels
        // are restored in the same pass. Items without a record stay as they are.
        if (cached != m_data->expanded.end() && cached->second) tree.Expand(item, TVE_EXPAND);
        if (remembered == nullptr && node->GetModelId() == m_data->firstVisibleModelId)
            remembered = item;
    }
    // If the remembered item is no longer reachable, the tree is scrolled to its root; an empty
    // tree is left alone.
    if (remembered == nullptr) remembered = tree.GetRootItem();
    if (remembered != nullptr) tree.SelectSetFirstVisible(remembered);
}

// Looks only among items whose parents are all expanded; a node inside a collapsed branch is not
// found and nothing happens.
void CDataPalette::ExpandItem(CTreeItem* node) {
    CObjectTree& tree = m_data->tree;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextVisibleItem(item))
        if (NodeOf(item) == node) {
            ExpandItem(item);
            return;
        }
}

void CDataPalette::ExpandItem(HTREEITEM item) {
    CObjectTree& tree = m_data->tree;
    // Each item is expanded before the next is asked for, so its children join the walk and deeper
    // levels open without recursion.
    for (HTREEITEM each = item; each != nullptr; each = tree.GetNextVisibleItem(each))
        tree.Expand(each, TVE_EXPAND);
}

// Asks the factory and not the tree, so the answer does not depend on what is expanded; without a
// filler or factory it is null.
CTreeItem* CDataPalette::GetItemByItemId(std::uint64_t itemId) {
    IDataItemFactory* factory = m_data->filler != nullptr ? m_data->filler->GetFactory() : nullptr;
    return factory != nullptr ? factory->GetTreeItemByItemId(itemId) : nullptr;
}

}  // namespace kest::project
