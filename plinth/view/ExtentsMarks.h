#pragma once
// Marking a box on screen with temporary vectors, which the next regeneration wipes; all
// points lie at elevation 0 and are drawn highlighted (colour -1 is XOR ink).

#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

// The four sides of the box widened by 2 on every side.
void RectAndPen(AcGePoint3d lower, AcGePoint3d upper, int color);
// The two diagonals of the box inset by 1 on every side.
void CrossByExtents(AcGePoint3d lower, AcGePoint3d upper, int color);

}  // namespace cmnAcadDB
