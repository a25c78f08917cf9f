// Where two 3D segments meet.
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/imp/SegmentDistance3d.h"

namespace kest::geometry {

// The segments meet when their closest approach is no wider than the equal-point tolerance;
// otherwise the output point is left untouched.
bool IntersectSegmentWithSegmentImpl(const CPoint3d& p1, const CPoint3d& p2, const CPoint3d& p3,
                                     const CPoint3d& p4, CPoint3d& point, const CTol& tol) {
    const double e = tol.equalPoint();
    const SegmentApproach approach = ClosestApproach(p1, p2, p3, p4, e);
    if (approach.gap.lengthSqrd() > e * e) return false;
    // s and t are fractions of each segment, so 0.5 is its middle.
    const CPoint3d onFirst = p1 + (p2 - p1) * approach.s;
    const CPoint3d onSecond = p3 + (p4 - p3) * approach.t;
    // The result is halfway across the remaining gap, favouring neither segment.
    point = (onFirst + onSecond.asVector()) * 0.5;
    return true;
}

}  // namespace kest::geometry
