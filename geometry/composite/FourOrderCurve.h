#pragma once
// A 3D curve between two points whose profile over the chord is a polynomial of the fourth
// degree in the distance along it, shaped by a radius, an angle and a concave flag (below the
// chord when concave, above it otherwise). It is represented by a polyline of 21 vertices,
// recomputed from those values whenever they change; the polyline answers nearly every query.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Curve3d.h"

namespace kest::geometry {

class CImp4orderCurve;
class CSegmentLine3d;

class CFourOrderCurve : public CCurve3d {
public:
    // Radius -1, angle 0, concave, both ends at the origin, no vertices.
    CFourOrderCurve();
    CFourOrderCurve(const CPoint3d& start, const CPoint3d& finish, double radius, double angle,
                    bool concave);
    // A curve whose vertices are given rather than computed, as a cut piece of a curve has
    // them; the ends are the first and the last vertex. Transforms move such vertices as they
    // are instead of recomputing them.
    CFourOrderCurve(const CSegmentLine3d& vertices, double radius, double angle, bool concave);
    CFourOrderCurve(const CFourOrderCurve& other);
    // Copies every field of the curve, its vertices included.
    CFourOrderCurve& operator=(const CFourOrderCurve& other);

    CFourOrderCurve& set(const CPoint3d& start, const CPoint3d& finish, double radius, double angle,
                         bool concave);

    using CCurve3d::isOn;
    bool isOn(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    double radius() const;
    double angle() const;
    bool isConcave() const;
    const CPoint3d& start() const;
    const CPoint3d& finish() const;
    const CSegmentLine3d& vertices() const;
    // Whether the vertices were given (a cut piece) rather than computed.
    bool hasGivenVertices() const;
    // The point at half the length along the vertices, not the middle vertex.
    CPoint3d middle() const;
    // The vector of the vertex segment that holds the point, not normalised.
    CVector3d direction(const CPoint3d& point) const;
    // The piece between the two points into `piece`, which keeps this curve's radius, angle
    // and flag and whose vertices are the cut ones; `piece` stays as it was when a point is
    // not on the curve.
    bool cutByPoints(const CPoint3d& first, const CPoint3d& second, CFourOrderCurve& piece,
                     const CTol& tol = CContext::gTol) const;

private:
    CImp4orderCurve& curve4();
    const CImp4orderCurve& curve4() const;
};

}  // namespace kest::geometry
