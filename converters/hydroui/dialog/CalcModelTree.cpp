// The calculation dialog's network tree: adding, editing and deleting objects, the add
// menu's states, and the conversions between the tree and the exchange file's maps.

#include <algorithm>

#include "converters/hydroui/dialog/CalcModelDlg.h"
#include "converters/hydroui/dialog/MapEntries.h"
#include "converters/hydroui/dialog/ObjPropDlg.h"
#include "converters/hydroui/resource.h"
#include "converters/hydroui/tree/ConnectionRules.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "platform/base/interaction/MessageBox.h"

namespace wl::zulu {

using zuluRunner::CZuluObject;

namespace {

// The caption does more than label the button: OnAddFromButton looks the kind up by it, so it has
// to be the name of an object kind.
struct MenuStateRow {
    std::vector<UINT> enabled;
    const wchar_t* caption;
};

int ItemImage(const CTreeCtrl& tree, HTREEITEM item) {
    TVITEMW read;
    // The mask asks for the image alone; the other fields stay unset and are not to be read.
    read.mask = TVIF_IMAGE;
    read.hItem = item;
    return tree.GetItem(&read) ? read.iImage : -1;
}

// Its first child, then each further child followed by its own walk, last the first
// child's walk.
void WalkBelow(const CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& items) {
    // For children A, B and C, where A has the child a1 and B has b1, the order is A, B, b1, C,
    // a1. An item is always listed before everything below it.
    const HTREEITEM first = tree.GetChildItem(item);
    if (first == nullptr) return;
    items.push_back(first);
    for (HTREEITEM child = tree.GetNextSiblingItem(first); child != nullptr;
         child = tree.GetNextSiblingItem(child)) {
        items.push_back(child);
        WalkBelow(tree, child, items);
    }
    WalkBelow(tree, first, items);
}

}  // namespace

void CCalcModelDlg::SetMenuState(MenuState state) {
    const MenuStateRow rows[] = {
        {{ID_ADD_SOURCE, ID_ADD_CUSTOMER}, L"Источник"},
        {{ID_ADD_SOURCE, ID_ADD_NODE, ID_ADD_CUSTOMER, ID_ADD_PUMP_PLANT}, L"Узел"},
        {{ID_ADD_SEGMENT}, L"Участок трассы"},
    };
    // The rows stand in the order of the MenuState values. ObjectSelected is 2 and takes the third
    // row, where only a segment can be added; SegmentSelected is 1 and offers the objects that can
    // end a segment.
    const MenuStateRow& row = rows[static_cast<int>(state)];
    for (const ObjectKind& kind : ObjectKinds()) {
        const bool enabled =
            std::find(row.enabled.begin(), row.enabled.end(), kind.command) != row.enabled.end();
        // Disabled, not greyed: the whole menu stays readable.
        m_addMenu.EnableMenuItem(kind.command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_DISABLED));
    }
    m_addButton.SetWindowText(row.caption);
}

// The caption left by SetMenuState is the button's only memory of which kind it adds.
void CCalcModelDlg::OnAddFromButton() {
    CString caption;
    m_addButton.GetWindowText(caption);
    if (const ObjectKind* kind = KindNamed(caption)) AddObject(*kind);
}

void CCalcModelDlg::OnAddFromMenu(UINT id) {
    if (const ObjectKind* kind = KindOfCommand(id)) AddObject(*kind);
}

// The object gets the next id before it is accepted. When the user cancels, it is destroyed with
// the pointer and the id is used for the next one, because m_nextId moves on only in InsertObject.
void CCalcModelDlg::AddObject(const ObjectKind& kind) {
    std::unique_ptr<CZuluObject> object = kind.make(m_nextId);
    CObjPropDlg properties(*object, nullptr);
    if (properties.DoModal() != IDOK) return;
    InsertObject(std::move(object));
}

// Puts the object below the selected item, or at the top level when nothing is selected. On every
// null return the pointer still owns the object and destroys it. After an insertion m_nextId
// passes the new id: with 5 as the next id, a loaded object 12 makes it 13, and a loaded object 3
// after that makes it 14.
HTREEITEM CCalcModelDlg::InsertObject(std::unique_ptr<CZuluObject> object) {
    const ObjectKind* kind = KindOfType(object->GetObjType());
    if (kind == nullptr) return nullptr;
    const HTREEITEM parent = m_tree.GetSelectedItem();
    if (parent != nullptr) {
        CZuluObject* parentObject = m_tree.ObjectOf(parent);
        if (parentObject == nullptr) return nullptr;
        if (const auto refusal =
                RefuseChild(*parentObject, m_tree.GetChildItem(parent) != nullptr)) {
            // A refusal with an empty message is silent, but it refuses all the same.
            if (!refusal->message.IsEmpty()) AfxMessageBox(refusal->message);
            return nullptr;
        }
    }
    const CString text = ItemText(*kind, object->GetId());
    TVINSERTSTRUCTW insert;
    insert.hParent = parent != nullptr ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    // The structure wants a writable pointer, though an insertion only reads the text; the string
    // lives until the call is over.
    insert.item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
    insert.item.iImage = kind->image;
    insert.item.iSelectedImage = kind->image;
    insert.item.lParam = reinterpret_cast<LPARAM>(object.get());
    const HTREEITEM item = m_tree.InsertItem(&insert);
    if (item == nullptr) return nullptr;
    // New ids stay above every id the tree holds, loaded ones included.
    m_nextId = std::max(m_nextId, object->GetId()) + 1;
    // Given up only once the item exists and carries the address; released earlier, the object
    // would leak when the insertion fails.
    object.release();
    // The new item becomes the parent of the next insertion, and BuildTree counts on this to hang
    // an object below the segment loaded just before it.
    m_tree.SelectItem(item);
    m_tree.SetFocus();
    return item;
}

void CCalcModelDlg::OnEdit() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr) return;
    CZuluObject* object = m_tree.ObjectOf(item);
    if (object == nullptr) return;
    // Opening a marked object takes off the mark set by MarkError, whether or not the edit is then
    // confirmed.
    if (ItemImage(m_tree, item) == kErrorImage)
        if (const ObjectKind* kind = KindOfType(object->GetObjType()))
            m_tree.SetItemImages(item, kind->image);
    CObjPropDlg properties(*object, nullptr);
    if (properties.DoModal() == IDOK) m_tree.SetFocus();
}

void CCalcModelDlg::OnDelete() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr) return;
    // OnSelectionChanged leaves the menu alone when no object is selected, so the state for an
    // emptied tree is set here, one that offers every kind except a segment.
    if (item == m_tree.GetRootItem()) SetMenuState(MenuState::SegmentSelected);
    m_tree.DeleteSubtree(item);
}

LRESULT CCalcModelDlg::OnSelectionChanged(WPARAM, LPARAM) {
    const CZuluObject* object = m_tree.ObjectOf(m_tree.GetSelectedItem());
    if (object == nullptr) return 0;
    CStringRecord results;
    object->GetResults(results);
    // An object without results gives an empty record, which clears the rows of the object
    // selected before.
    FillResults(results);
    SetMenuState(object->GetObjType() == kSegmentType ? MenuState::SegmentSelected
                                                      : MenuState::ObjectSelected);
    return 0;
}

LRESULT CCalcModelDlg::OnDoubleClick(WPARAM, LPARAM) {
    OnEdit();
    return 0;
}

// Covers the first top-level item and everything below it; an empty tree gives an empty list.
std::vector<HTREEITEM> CCalcModelDlg::Walk() const {
    std::vector<HTREEITEM> items;
    const HTREEITEM root = m_tree.GetRootItem();
    if (root == nullptr) return items;
    items.push_back(root);
    WalkBelow(m_tree, root, items);
    return items;
}

// When several objects share an id, the first in walk order is taken. Each call walks the tree
// again, which is why loops over many maps use FindIn.
HTREEITEM CCalcModelDlg::FindById(long id) const {
    for (const HTREEITEM item : Walk()) {
        const CZuluObject* object = m_tree.ObjectOf(item);
        if (object != nullptr && object->GetId() == id) return item;
    }
    return nullptr;
}

void CCalcModelDlg::Note(ItemsById& items, long id, HTREEITEM item) {
    const auto [at, added] = items.emplace(id, item);
    // A second item with id 7 turns the entry into null, and a third leaves it so.
    if (!added) at->second = nullptr;
}

HTREEITEM CCalcModelDlg::FindIn(const ItemsById& items, long id) const {
    const auto found = items.find(id);
    // An id that was never noted is answered without a walk; only a null entry, a repeated id,
    // costs one.
    if (found == items.end()) return nullptr;
    return found->second != nullptr ? found->second : FindById(id);
}

bool CCalcModelDlg::BuildInfoMap(HTREEITEM item, CStringRecord& map) const {
    map.clear();
    CZuluObject* object = m_tree.ObjectOf(item);
    if (object == nullptr) return false;
    map[CZuluObject::IDkey].Format(L"%d", static_cast<int>(object->GetId()));
    // The position in the tree decides a segment's ends: the parent item is its start and the
    // first child its end. Segment 5 below node 3 and with node 8 below it is written with start 3
    // and end 8. The type check is also what makes the cast below valid.
    if (object->GetObjType() == kSegmentType) {
        auto& segment = static_cast<zuluRunner::termo::CTrassSegment&>(*object);
        // A segment at the top level has no start object and keeps its own start.
        if (const CZuluObject* start = m_tree.ObjectOf(m_tree.GetParentItem(item)))
            segment.SetBegin_uch(start->GetId());
        // With nothing below it, the segment keeps the end it had.
        if (const CZuluObject* end = m_tree.ObjectOf(m_tree.GetChildItem(item)))
            segment.SetEnd_uch(end->GetId());
    }
    return object->Data2Info(map);
}

bool CCalcModelDlg::Gather(std::vector<CStringRecord>& maps) {
    maps.clear();
    for (const HTREEITEM item : Walk()) {
        CStringRecord map;
        // One object that fails stops the gathering, and the maps collected so far must not be
        // used.
        if (!BuildInfoMap(item, map)) {
            AfxMessageBox(L"Ошибка считывания данных!");
            m_tree.Expand(m_tree.GetRootItem(), TVE_COLLAPSE);
            m_tree.Expand(item, TVE_EXPAND);
            return false;
        }
        maps.push_back(std::move(map));
    }
    return true;
}

bool CCalcModelDlg::Apply(const std::vector<CStringRecord>& maps) {
    // Built once for all the maps, so that each map does not cost a walk of the tree.
    ItemsById items;
    for (const HTREEITEM item : Walk())
        if (const CZuluObject* object = m_tree.ObjectOf(item)) Note(items, object->GetId(), item);
    bool all = true;
    for (const CStringRecord& map : maps) {
        // A map of no object of the tree is passed over; the others still get theirs.
        const std::optional<int> id = IntEntry(map, CZuluObject::IDkey);
        const HTREEITEM item = id ? FindIn(items, *id) : nullptr;
        if (item == nullptr) continue;
        // A failure is remembered but does not stop the loop, so the result is false if even one
        // object refused its map.
        if (!m_tree.ObjectOf(item)->Info2Data(map)) all = false;
    }
    return all;
}

// Works in two passes: the objects are first made with nothing but their ids and placed, then
// Apply gives them their data. The order of the maps matters, as an object can only be placed
// below one that is already in the tree.
void CCalcModelDlg::BuildTree(const std::vector<CStringRecord>& maps) {
    // The tree starts empty and every item it gets is noted here.
    ItemsById items;
    for (const CStringRecord& map : maps) {
        const std::optional<int> type = IntEntry(map, CZuluObject::ObjTypeKey);
        const std::optional<int> id = IntEntry(map, CZuluObject::IDkey);
        // A map without a type or an id, or of an unknown type, makes no object.
        const ObjectKind* kind = type && id ? KindOfType(*type) : nullptr;
        if (kind == nullptr) continue;
        // A segment names its start object, which is selected so that InsertObject puts the
        // segment below it. Other objects, and segments whose start is not found, go below the
        // current selection, normally the item inserted last.
        if (kind->objType == kSegmentType)
            if (const std::optional<int> start = IntEntry(map, L"Begin_uch"))
                if (const HTREEITEM item = FindIn(items, *start)) m_tree.SelectItem(item);
        // A refused object is not noted, so a later segment cannot find it as its start.
        if (const HTREEITEM item = InsertObject(kind->make(*id))) Note(items, *id, item);
    }
    Apply(maps);
}

void CCalcModelDlg::FillResults(const CStringRecord& results) {
    // Cleared first, as the rows are numbered from 0 again.
    m_results.DeleteAllItems();
    int row = 0;
    for (const auto& [label, value] : results) {
        m_results.InsertItem(row, label);
        m_results.SetItemText(row, 1, value);
        ++row;
    }
}

void CCalcModelDlg::MarkError(long id) {
    const HTREEITEM item = FindById(id);
    if (item == nullptr) return;
    m_tree.Expand(m_tree.GetRootItem(), TVE_COLLAPSE);
    m_tree.Expand(item, TVE_EXPAND);
    // The mark stays until the object is opened in OnEdit, which restores the image of its kind.
    m_tree.SetItemImages(item, kErrorImage);
}

}  // namespace wl::zulu
