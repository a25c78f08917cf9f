#pragma once
// Moving and measuring entities the layer keeps as foreign groups: for the kinds whose groups
// are known, a table says which groups are points or directions, and in which coordinate system.

#include "platform/db/filing/DxfPair.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Matrix3d.h"

namespace platform::db {

// Transforms the groups of an entity of that kind in place; false, leaving them as they were,
// for a kind not in the table or a transform the kind's other groups (angles, radii, scales)
// would have to follow.
bool TransformForeignGroups(const std::wstring& kind, DxfPairs& groups, const AcGeMatrix3d& matrix);
// Adds the points that bound an entity of that kind to the extents; false, adding none, for a
// kind not in the table, one whose points are no bound, or groups that hold none.
bool ForeignGroupsExtents(const std::wstring& kind, const DxfPairs& groups, AcDbExtents& extents);

}  // namespace platform::db
