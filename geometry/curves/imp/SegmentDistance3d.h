#pragma once
// Closest points of two 3D segments (the clamped method of Sunday, with a second segment of
// no length treated as the point it is), shared by the segment intersection and the
// self-intersection test of segment lines.

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

struct SegmentApproach {
    double s = 0.0;  // parameter on the first segment, 0 at its start, 1 at its end
    double t = 0.0;  // parameter on the second segment
    CVector3d gap;   // from the point on the second segment to the point on the first
};

// `small` is the threshold below which the denominator counts as parallel and a parameter's
// numerator as 0.
SegmentApproach ClosestApproach(const CPoint3d& p0, const CPoint3d& p1, const CPoint3d& q0,
                                const CPoint3d& q1, double small);

}  // namespace kest::geometry
