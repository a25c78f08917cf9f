/*
 * Builds an arc whose reference vector points at its start, so that its angles run from 0 to the
 * sweep, and picks a sample count by length.
 */
#include "geometry/composite/imp/CompositeArcs.h"

#include <cmath>

#include "geometry/core/Tol.h"
#include "geometry/curves/Curve3d.h"

namespace kest::geometry {

std::unique_ptr<CCircArc3d> ArcFromStart(const CPoint3d& start, const CPoint3d& centre,
                                         const CVector3d& normal, double radius, double sweep) {
    CVector3d reference = start - centre;
    reference.normalize(CContext::gTol);
    return std::make_unique<CCircArc3d>(centre, normal, reference, radius, 0.0, sweep);
}

int ArcSampleCount(const CCurve3d& arc) {
    const double length = arc.length();
    // A length short of 10 by less than the point tolerance still gets 20 samples.
    return length > 10.0 || std::fabs(length - 10.0) < CContext::gTol.equalPoint() ? 20 : 8;
}

}  // namespace kest::geometry
