#pragma once
// A block's part measured where a reference places it: the extents its copy, transformed,
// would have. A line or a circle is measured without the copy, through the same arithmetic
// its own transform and extents use, so both give the same bits; a faceted body read from a
// file by its polygons' corners placed (the copy's extents but for the last bits); any other
// kind through the copy.

#include "platform/db/entities/Entity.h"

namespace platform::db {

// False where the copy would refuse the placing or give no extents.
bool PlacedExtents(const AcDbEntity& part, const AcGeMatrix3d& placing, AcDbExtents& box);

// Whether every entry is finite: a transform with any other is refused.
bool IsFinite(const AcGeMatrix3d& matrix);

// The line's own placing and measure.
void PlaceLine(const AcGeMatrix3d& matrix, AcGePoint3d& start, AcGePoint3d& end,
               AcGeVector3d& normal);
AcDbExtents LineExtents(const AcGePoint3d& start, const AcGePoint3d& end,
                        const AcGeVector3d& normal, double thickness);

// The circle's own placing, false for a scale that is not the same along every axis, and
// its measure.
bool PlaceCircle(const AcGeMatrix3d& matrix, AcGePoint3d& center, AcGeVector3d& normal,
                 double& radius);
AcDbExtents CircleExtents(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                          double thickness);

}  // namespace platform::db
