#pragma once
// Crossings of two chains of straight segments. Internal to the library.

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"

namespace kest::geometry {

// Appends every crossing of a segment of `first` with a segment of `second` that `out` does
// not hold yet (global tolerance), in the order of the first chain's segments and then of the
// second's; true when `out` holds a point afterwards. Parallel segments give no point. Large
// chains are split over threads with the same result.
bool IntersectVertexChains(const std::vector<CPoint2d>& first, const std::vector<CPoint2d>& second,
                           std::vector<CPoint2d>& out, const CTol& tol);

}  // namespace kest::geometry
