#pragma once
// The modeler's boundary data of a region made in the drawing, as SAT text: one body of one
// face on the region's plane, bounded by one loop with an edge per segment of the outline
// (a straight curve for a line, a circle for an arc).

#include <string>
#include <vector>

#include "platform/db/entities/imp/PlanSegment.h"
#include "platform/ge/Vector3d.h"

namespace platform::db {

// `outline` runs counter-clockwise about `normal` in the plane at `elevation`.
std::string RegionSat(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation);

}  // namespace platform::db
