#pragma once
// The modeler's boundary data of a region made in the drawing: one body of one face on the
// region's plane, bounded by one loop with an edge per segment of the outline (a straight
// curve for a line, a circle for an arc). R2000 to R2010 files hold it as SAT text in the
// entity, R2013 and later as its binary form (SAB) in their data store.

#include <string>
#include <vector>

#include "platform/db/entities/imp/PlanSegment.h"
#include "platform/ge/Vector3d.h"

namespace platform::db {

// `outline` runs counter-clockwise about `normal` in the plane at `elevation`.
std::string RegionSat(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation);
// The same records in the binary form, its bytes; `date` is when it was made, as
// "Sun Dec 20 06:44:02 2026".
std::string RegionSab(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation, const std::string& date);

}  // namespace platform::db
