#pragma once
// Operations on a plain list of points taken as an open line of straight segments.

#include <vector>

#include "geometry/Point2d.h"
#include "geometry/Tol.h"

namespace kest::geometry {

// Some segment between neighbouring points holds the point (ends included); false for fewer
// than two points.
bool IsOnArray(const std::vector<CPoint2d>& points, const CPoint2d& point, const CTol& tol);

}  // namespace kest::geometry
