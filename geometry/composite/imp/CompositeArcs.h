#pragma once
// Arc pieces of composite curves: built from a start point, a centre and a turning axis, and
// sampled into points.

#include <memory>

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/CircArc3d.h"

namespace kest::geometry {

class CCurve3d;

// Sample points of a fourth-order piece (it answers with its own vertices whatever the count).
constexpr int kFourOrderSampleCount = 20;

// The sample points taken of an arc piece: 20 from a length of 10 on, else 8.
int ArcSampleCount(const CCurve3d& arc);

// The arc from `start` turning by `sweep` about `normal` round `centre`. The axis is passed
// rather than derived from a second point, so that arcs of a half turn or more keep their
// sense of turning.
std::unique_ptr<CCircArc3d> ArcFromStart(const CPoint3d& start, const CPoint3d& centre,
                                         const CVector3d& normal, double radius, double sweep);

}  // namespace kest::geometry
