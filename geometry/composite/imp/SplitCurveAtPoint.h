#pragma once
// Splitting of one piece of a composite curve (an arc or a segment) at the point above a plan
// point, for the insertion of points into the curve.

#include "geometry/core/Point2d.h"

namespace kest::geometry {

class CCurve3d;

// The piece before the point goes to `before` and the piece after it to `after`, both new and
// owned by the caller; a piece is made only where the point lies farther than the global
// tolerance from that end, and an output that gets no piece is left alone. A fourth-order
// curve makes no piece. False, with nothing made, for any other kind of curve.
bool SplitCurveAtPoint(const CCurve3d& curve, const CPoint2d& point, CCurve3d*& before,
                       CCurve3d*& after);

}  // namespace kest::geometry
