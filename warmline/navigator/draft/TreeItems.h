#pragma once
// The navigator tree's items of drawing objects: each item holds its object's binder, which
// is read only while its token is valid; the lost-objects item holds none.

#include <functional>
#include <map>

#include "platform/db/ids/ObjectId.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/navigator/ObjPropBinder.h"

class CTreeCtrl;

namespace wl {

// Carrier items with their route lines, in the order of the items' handles.
using TraceTable = std::map<HTREEITEM, geometry::polyline2d>;

// The binder's item as the parent's last child; null without a tree filler or when the tree
// refuses it.
HTREEITEM InsertObjectItem(CTreeCtrl* tree, HTREEITEM parent, CObjPropBinder* binder);
// The root item's child of that caption, made when missing and asked for; null without a root.
HTREEITEM GetLostObjectsItem(CTreeCtrl* tree, bool create);
HTREEITEM FindChildByText(CTreeCtrl* tree, HTREEITEM parent, const CString& text);
// Depth first, among the descendants of `from`.
HTREEITEM FindItemByBinder(CTreeCtrl* tree, HTREEITEM from, const CObjPropBinder* binder);
HTREEITEM FindItemByObjectId(CTreeCtrl* tree, HTREEITEM from, const AcDbObjectId& id);
// Compares item data only, so an object being erased is never read; an emptied lost-objects
// item goes too.
void RemoveObjectItems(CTreeCtrl* tree, HTREEITEM from, const CObjPropBinder* binder);
void DropEmptyLostObjectsItem(CTreeCtrl* tree);
// The item's binder while its object lives; null otherwise.
CObjPropBinder* ItemBinder(const CTreeCtrl* tree, HTREEITEM item);
// Under every carrier whose line the object lies on; under the lost-objects item (when one is
// given) if under none.
void PlaceObjectOnTraces(CTreeCtrl* tree, const TraceTable& traces, HTREEITEM lostItem,
                         CObjPropBinder* object);
// The same with a test of its own of whether the object lies on a carrier's line.
using LiesOnLine = std::function<bool(const geometry::polyline2d& line)>;
void PlaceObjectOnTraces(CTreeCtrl* tree, const TraceTable& traces, HTREEITEM lostItem,
                         CObjPropBinder* object, const LiesOnLine& liesOn);

}  // namespace wl
