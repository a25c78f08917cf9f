// Points and vectors against planes: reflections, projections and plane coordinates.
#include <cmath>
#include <numbers>

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

// The frame of a planar entity as its vector form of get() reports it, with unit axes.
struct Axes {
    CPoint3d origin;
    CVector3d u;
    CVector3d v;
};

Axes axesOf(const CPlanarEnt& plane) {
    Axes axes;
    plane.get(axes.origin, axes.u, axes.v);
    return axes;
}

}  // namespace

CPoint3d::CPoint3d(const CPlanarEnt& plane, const CPoint2d& uv) { set(plane, uv); }

CPoint3d& CPoint3d::set(const CPlanarEnt& plane, const CPoint2d& uv) {
    const Axes axes = axesOf(plane);
    // With origin (1, 1, 0) and axes along x and y, uv = (2, 3) gives (3, 4, 0).
    return *this = axes.origin + axes.u * uv.x + axes.v * uv.y;
}

CPoint3d& CPoint3d::mirror(const CPlane& plane) {
    // One signed distance reaches the plane and the second goes as far beyond it: against z = 5, z
    // = 7 becomes 3. The sign makes this work from both sides.
    return *this -= plane.normal() * (2.0 * plane.signedDistanceTo(*this));
}

CPoint3d CPoint3d::orthoProject(const CPlane& plane) const {
    const CVector3d n = plane.normal();
    return *this - n * (*this - plane.pointOnPlane()).dotProduct(n);
}

CPoint3d CPoint3d::project(const CPlane& plane, const CVector3d& direction) const {
    const double along = plane.normal().dotProduct(direction);
    // A direction almost parallel to the plane would mean dividing by nearly zero, so the point is
    // returned unchanged. The direction is not normalised, so its length counts in this test.
    if (std::fabs(along) < CContext::gTol.equalPoint()) return *this;
    // From (0, 0, 4) along (1, 0, -1) onto z = 0, along is -1 and the factor 4, giving (4, 0, 0).
    // The opposite direction gives the same point.
    return *this + direction * (-plane.signedDistanceTo(*this) / along);
}

CPoint2d CPoint3d::convert2d(const CPlanarEnt& plane) const {
    return plane.paramOf(*this, CContext::gTol);
}

CVector3d::CVector3d(const CPlanarEnt& plane, const CVector2d& uv) {
    const Axes axes = axesOf(plane);
    *this = axes.u * uv.x + axes.v * uv.y;
}

CVector2d CVector3d::convert2d(const CPlanarEnt& plane) const {
    const Axes axes = axesOf(plane);
    // The origin plays no part, because a vector has no position.
    return {dotProduct(axes.u), dotProduct(axes.v)};
}

CVector3d CVector3d::project(const CVector3d& planeNormal, const CVector3d& direction) const {
    KeGe::ErrorCondition ignored = KeGe::kOk;
    // This short form discards the error code and uses a default CTol, not the global tolerance.
    return project(planeNormal, direction, CTol(), ignored);
}

double CVector3d::angleOnPlane(const CPlanarEnt& plane) const {
    const double band = CContext::gTol.equalVector();
    const CVector3d n = plane.normal();
    const CVector3d projected = *this - n * (dotProduct(n) / n.lengthSqrd());
    if (projected.length() < band || length() < band || n.length() < band) {
        // Fixed answer when the vector, its projection or the normal is too short to define an
        // angle.
        return 1.5 * std::numbers::pi;
    }
    const CVector3d u = axesOf(plane).u;
    const CVector3d off = projected - u;
    // A projection equal to u has a zero cross product, which would lead to 2*pi below.
    if (std::fabs(off.x) + std::fabs(off.y) + std::fabs(off.z) < band) return 0.0;
    const double unsignedAngle = projected.angleTo(u);
    // angleTo does not tell the two sides of u apart; the triple product does, counting
    // counterclockwise about n. In the XY plane with u along x, (0, 1, 0) gives pi/2 and (1, -1,
    // 0) gives 7*pi/4.
    return projected.crossProduct(u).dotProduct(n) < 0.0 ? unsignedAngle
                                                         : 2.0 * std::numbers::pi - unsignedAngle;
}

}  // namespace kest::geometry
