#pragma once
// Meeting points of 3D arcs with arcs and segments, computed by the CAD hook: the first point
// found goes to `first`, the second to `second`; an output that gets no point keeps its value.
// False without a hook (outputs and count untouched) or when the hook fails (the count as the
// hook left it); a count other than 1 or 2 copies no point.

#include "geometry/core/Point3d.h"

namespace kest::geometry {

class CCircArc3d;
class CLineSegment3d;

bool IntersectArcWithArcImpl(const CCircArc3d& firstArc, const CCircArc3d& secondArc,
                             CPoint3d& first, CPoint3d& second, int& count, double tolerance);
bool IntersectArcWithSegmentImpl(const CCircArc3d& arc, const CLineSegment3d& segment,
                                 CPoint3d& first, CPoint3d& second, int& count, double tolerance);

}  // namespace kest::geometry
