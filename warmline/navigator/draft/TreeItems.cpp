/*
 * Inserts, finds and removes the tree items that stand for drawing objects. Each such item carries
 * its binder's address as item data, and two kinds of search build on that: by address, which
 * never touches the object, and by entity id, which goes through ItemBinder and reads valid
 * binders only. Placement works from a table of carrier items and their lines, made by the caller
 * beforehand, and falls back to the lost-objects item. That item has no binder, so it is
 * recognised by its caption.
 */
#include "warmline/navigator/draft/TreeItems.h"

#include <vector>

#include "platform/ed/CommandLine.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "warmline/navigator/DraftTree.h"
#include "warmline/navigator/ItemKinds.h"

namespace wl {

namespace {

// Images belong to CDraftTree; a plain tree control gets the index -1.
int KindImage(const CTreeCtrl* tree, const CString& kind) {
    const auto* draftTree = dynamic_cast<const CDraftTree*>(tree);
    return draftTree != nullptr ? draftTree->GetKindImage(kind) : -1;
}

HTREEITEM InsertItem(CTreeCtrl* tree, HTREEITEM parent, const CString& text, int image) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The insert structure wants a writable buffer, so the text is copied; the buffer is released
    // only after the tree has taken the caption.
    CString caption = text;
    insert.item.pszText = caption.GetBuffer();
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    const HTREEITEM item = tree->InsertItem(&insert);
    caption.ReleaseBuffer();
    return item;
}

// Pre-order over the descendants of `from`; the first item the test takes.
template <class Test>
HTREEITEM FindDescendant(const CTreeCtrl* tree, HTREEITEM from, const Test& test) {
    // The start item itself is not tested. With children A and B and a child A1 under A, the order
    // is A, A1, B. A test that always returns false turns the search into a visit of every
    // descendant.
    for (HTREEITEM child = tree->GetChildItem(from); child != nullptr;
         child = tree->GetNextSiblingItem(child)) {
        if (test(child)) return child;
        if (const HTREEITEM found = FindDescendant(tree, child, test)) return found;
    }
    return nullptr;
}

}  // namespace

HTREEITEM InsertObjectItem(CTreeCtrl* tree, HTREEITEM parent, CObjPropBinder* binder) {
    if (tree == nullptr || binder == nullptr) return nullptr;
    ITreeFiller* filler = binder->GetTreeFiller();
    if (filler == nullptr) return nullptr;
    // The type name only picks the image; the caption comes from GetItemName.
    const CString kind = filler->GetTypeName();
    const HTREEITEM item = InsertItem(tree, parent, filler->GetItemName(), KindImage(tree, kind));
    if (item == nullptr) return nullptr;
    // If the data can't be stored, the item still stays in the tree and is returned; only a line
    // on the command line tells of it.
    if (tree->SetItemData(item, reinterpret_cast<DWORD_PTR>(binder)) == FALSE)
        acutPrintf(L"\nError in pTree->SetItemData");
    return item;
}

HTREEITEM GetLostObjectsItem(CTreeCtrl* tree, bool create) {
    if (tree == nullptr) return nullptr;
    const HTREEITEM root = tree->GetRootItem();
    if (root == nullptr) return nullptr;
    const HTREEITEM found = FindChildByText(tree, root, kLostObjectsItem);
    if (found != nullptr || !create) return found;
    return InsertItem(tree, root, kLostObjectsItem, KindImage(tree, kLostObjectsItem));
}

// Looks at direct children only and returns the first whose caption matches exactly, case
// included.
HTREEITEM FindChildByText(CTreeCtrl* tree, HTREEITEM parent, const CString& text) {
    for (HTREEITEM child = tree->GetChildItem(parent); child != nullptr;
         child = tree->GetNextSiblingItem(child))
        if (tree->GetItemText(child) == text) return child;
    return nullptr;
}

HTREEITEM FindItemByBinder(CTreeCtrl* tree, HTREEITEM from, const CObjPropBinder* binder) {
    return FindDescendant(tree, from, [&](HTREEITEM item) {
        return tree->GetItemData(item) == reinterpret_cast<DWORD_PTR>(binder);
    });
}

// An object may have an item under several carriers; the first in tree order is returned. Items
// without a valid binder never match, even for a null id.
HTREEITEM FindItemByObjectId(CTreeCtrl* tree, HTREEITEM from, const AcDbObjectId& id) {
    return FindDescendant(tree, from, [&](HTREEITEM item) {
        CObjPropBinder* binder = ItemBinder(tree, item);
        IPropFiller* filler = binder != nullptr ? binder->GetPropFiller() : nullptr;
        return filler != nullptr && filler->GetObjectId() == id;
    });
}

void RemoveObjectItems(CTreeCtrl* tree, HTREEITEM from, const CObjPropBinder* binder) {
    if (tree == nullptr || from == nullptr) return;
    // Handles are collected first and deleted afterwards, because the walk still needs an item to
    // step to its next sibling.
    std::vector<HTREEITEM> held;
    FindDescendant(tree, from, [&](HTREEITEM item) {
        if (tree->GetItemData(item) == reinterpret_cast<DWORD_PTR>(binder)) held.push_back(item);
        return false;
    });
    for (const HTREEITEM item : held) tree->DeleteItem(item);
    DropEmptyLostObjectsItem(tree);
}

// Looks the item up without creating it, and keeps it as long as one object is left under it.
void DropEmptyLostObjectsItem(CTreeCtrl* tree) {
    const HTREEITEM lost = GetLostObjectsItem(tree, false);
    if (lost != nullptr && tree->ItemHasChildren(lost) == FALSE) tree->DeleteItem(lost);
}

// Both item data of zero and a binder that is no longer valid give null, so callers need a single
// check.
CObjPropBinder* ItemBinder(const CTreeCtrl* tree, HTREEITEM item) {
    if (tree == nullptr || item == nullptr) return nullptr;
    auto* binder = reinterpret_cast<CObjPropBinder*>(tree->GetItemData(item));
    return binder != nullptr && binder->IsValid() ? binder : nullptr;
}

void PlaceObjectOnTraces(CTreeCtrl* tree, const TraceTable& traces, HTREEITEM lostItem,
                         CObjPropBinder* object) {
    if (object == nullptr) return;
    PlaceObjectOnTraces(tree, traces, lostItem, object, [object](const geometry::polyline2d& line) {
        return object->IsObjectOnLine(line);
    });
}

void PlaceObjectOnTraces(CTreeCtrl* tree, const TraceTable& traces, HTREEITEM lostItem,
                         CObjPropBinder* object, const LiesOnLine& liesOn) {
    if (tree == nullptr || object == nullptr) return;
    // An object on the first and third of three carriers gets two items and none under the lost
    // objects; on no carrier it gets one there. The same happens if the tree refuses every
    // insertion, since only a successful one sets placed.
    bool placed = false;
    for (const auto& [item, line] : traces)
        if (item != nullptr && liesOn(line))
            placed = InsertObjectItem(tree, item, object) != nullptr || placed;
    if (!placed && lostItem != nullptr) InsertObjectItem(tree, lostItem, object);
}

}  // namespace wl
