#pragma once
// The extents of a block reference's own geometry: its block's entities without the
// attribute definitions, and without the reference's attributes.

#include "platform/db/entities/BlockReference.h"

namespace cmnAcadDB {

// Added to the extents given, in world coordinates; untouched when nothing can be read.
void getBlockOnlyExtents(const AcDbObjectId& referenceId, AcDbExtents& extents);
// Replaces the extents, in the current UCS; false when no entity contributed.
bool getBlockRefOnlyExtents(AcDbExtents& extents, const AcDbObjectId& referenceId);
bool getBlockRefOnlyExtents(AcDbExtents& extents, AcDbBlockReference* reference);

}  // namespace cmnAcadDB
