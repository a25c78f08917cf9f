/*
 * Looks a node up by its item id, walking down from the factory's root without consulting the
 * factory's own child lists.
 */
#include "project/ui/datapalette/DataPaletteFiller.h"

#include "project/ui/datapalette/TreeItem.h"

namespace kest::project {

namespace {

CTreeItem* FindById(CTreeItem* node, std::uint64_t itemId) {
    // A copied node shares its source's id; testing the node before its children makes the first
    // one met win.
    if (node->GetItemId() == itemId) return node;
    for (CTreeItem* child : node->GetChildren()) {
        if (child == nullptr) break;
        if (CTreeItem* found = FindById(child, itemId)) return found;
    }
    return nullptr;
}

}  // namespace

CTreeItem* IDataItemFactory::GetTreeItemByItemId(std::uint64_t itemId) {
    CTreeItem* root = GetRoot();
    return root != nullptr ? FindById(root, itemId) : nullptr;
}

}  // namespace kest::project
