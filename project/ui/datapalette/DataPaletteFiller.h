#pragma once
// What a host implements to show its objects in the data palette: the factory of the tree's
// nodes and the filler that hands out the factory and the tree's pictures. Both stay the
// host's.

#include <cstdint>
#include <vector>

class CImageList;

namespace kest::project {

class CTreeItem;

class IDataItemFactory {
public:
    // Null when there is nothing to show.
    virtual CTreeItem* GetRoot() = 0;
    // The children to show, which need not be the node's own.
    virtual std::vector<CTreeItem*>* GetChildItems(CTreeItem* node) = 0;
    // Depth first from the root through the nodes' own children; a null child ends its list.
    virtual CTreeItem* GetTreeItemByItemId(std::uint64_t itemId);

protected:
    ~IDataItemFactory() = default;
};

class IDataPaletteFiller {
public:
    // Null for a tree without pictures.
    virtual void GetImageList(CImageList*& images) = 0;
    virtual IDataItemFactory* GetFactory() = 0;

protected:
    ~IDataPaletteFiller() = default;
};

}  // namespace kest::project
