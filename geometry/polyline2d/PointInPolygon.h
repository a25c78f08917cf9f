#pragma once
// Whether a plan point lies in a polygon given by its vertices, and whether one polygon lies
// in another. The outline joins the last vertex back to the first; with `closed` the list
// repeats its first vertex at the end and that repetition is left out. Points on the outline
// count as inside.

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"

namespace kest::geometry {

// The angles under which the point sees the edges add up to a full turn; meant for convex
// outlines.
bool IsPointInConvexPolygon(const std::vector<CPoint2d>& vertices, const CPoint2d& point,
                            bool closed);
// Crossing number of a ray from the point; for any simple outline.
bool IsPointInConcavePolygon(const std::vector<CPoint2d>& vertices, const CPoint2d& point,
                             bool closed);
// Every vertex of the inner outline is inside the outer one and the two outlines neither cross
// nor touch.
bool IsInBoundary(const std::vector<CPoint2d>& outer, const std::vector<CPoint2d>& inner,
                  bool closed, const CTol& tol);

}  // namespace kest::geometry
