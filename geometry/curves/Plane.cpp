/*
 * Builds planes from a normal, three points, two axes or equation coefficients, and intersects
 * them. The constructors first install a default CImpPlane and then let the matching set() replace
 * its origin, normal and axes. Where only a normal is known, axesAbout supplies the in-plane axes.
 * Intersection of two planes goes to the CAD interface if there is one and is otherwise computed
 * here from the normals.
 */
#include "geometry/curves/Plane.h"

#include "geometry/core/CadInterface.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/imp/ImpPlane.h"

namespace kest::geometry {

namespace {

// Works on a copy because normalize changes the vector it is called on.
CVector3d unit(const CVector3d& v) { return CVector3d(v).normalize(CContext::gTol); }

// The axes of a plane known by its normal alone.
void axesAbout(const CVector3d& normal, CVector3d& uAxis, CVector3d& vAxis) {
    // The order of the cross product makes u, v and the normal right-handed: a normal along z with
    // u along x gives v along y.
    uAxis = unit(normal.perpVector());
    vAxis = unit(normal.crossProduct(uAxis));
}

}  // namespace

// The in-plane axes of these three planes come from axesAbout, while the default constructor names
// X and Y explicitly.
const CPlane CPlane::kXYPlane(CPoint3d::kOrigin, CVector3d::kZAxis);
const CPlane CPlane::kYZPlane(CPoint3d::kOrigin, CVector3d::kXAxis);
const CPlane CPlane::kZXPlane(CPoint3d::kOrigin, CVector3d::kYAxis);

CPlane::CPlane()
    : CPlanarEnt(new CImpPlane(CPoint3d::kOrigin, CVector3d::kZAxis, CVector3d::kXAxis,
                               CVector3d::kYAxis)) {}

// Delegating to CPlane() comes first because set() writes into an existing CImpPlane.
CPlane::CPlane(const CPoint3d& origin, const CVector3d& normal) : CPlane() { set(origin, normal); }

CPlane::CPlane(const CPoint3d& pointOnUAxis, const CPoint3d& origin, const CPoint3d& pointOnVAxis)
    : CPlane() {
    set(pointOnUAxis, origin, pointOnVAxis);
}

CPlane::CPlane(const CPoint3d& origin, const CVector3d& uAxis, const CVector3d& vAxis) : CPlane() {
    set(origin, uAxis, vAxis);
}

CPlane::CPlane(double a, double b, double c, double d) : CPlane() { set(a, b, c, d); }

CPlane::CPlane(const CPlane& other) = default;

CPlane& CPlane::operator=(const CPlane& other) {
    CPlanarEnt::operator=(other);
    return *this;
}

CImpPlane& CPlane::plane() { return static_cast<CImpPlane&>(imp()); }

CPlane& CPlane::set(const CPoint3d& origin, const CVector3d& normal) {
    CVector3d uAxis;
    CVector3d vAxis;
    axesAbout(normal, uAxis, vAxis);
    plane().set(origin, normal, uAxis, vAxis);
    return *this;
}

CPlane& CPlane::set(const CPoint3d& pointOnUAxis, const CPoint3d& origin,
                    const CPoint3d& pointOnVAxis) {
    // The differences are not normalised, so the distances of the points become the axis lengths.
    // Swapping the two axis points reverses the normal.
    return set(origin, pointOnUAxis - origin, pointOnVAxis - origin);
}

CPlane& CPlane::set(const CPoint3d& origin, const CVector3d& uAxis, const CVector3d& vAxis) {
    // Axes (2, 0, 0) and (0, 3, 0) store the normal (0, 0, 6). The axes must not be parallel, as
    // their cross product would be zero.
    plane().set(origin, uAxis.crossProduct(vAxis), uAxis, vAxis);
    return *this;
}

CPlane& CPlane::set(double a, double b, double c, double d) {
    const CVector3d coefficients(a, b, c);
    const CVector3d normal = unit(coefficients);
    // Uses the raw coefficients because d is scaled along with them; a, b and c must not all be
    // zero. For 2z - 10 = 0 the factor is 10 / 4 = 2.5, and (0, 0, 2) * 2.5 gives (0, 0, 5).
    const CPoint3d origin = (coefficients * (-d / coefficients.lengthSqrd())).asPoint();
    CVector3d uAxis;
    CVector3d vAxis;
    axesAbout(normal, uAxis, vAxis);
    plane().set(origin, normal, uAxis, vAxis);
    return *this;
}

double CPlane::signedDistanceTo(const CPoint3d& point) const {
    return static_cast<const CImpPlane&>(imp()).signedDistanceTo(point);
}

bool CPlane::intersectWith(const CPlane& other, CLine3d& line, const CTol&) const {
    if (ICadInterface* cad = GetCADInterface()) {
        CPoint3d linePoint;
        CVector3d lineDirection;
        // The results go into locals, so a failed call leaves the caller's line as it was.
        if (!cad->IntersectPlanes(pointOnPlane(), normal(), other.pointOnPlane(), other.normal(),
                                  linePoint, lineDirection)) {
            return false;
        }
        line.set(linePoint, lineDirection);
        return true;
    }
    // Must come before the cross product, which vanishes for parallel normals and would give no
    // direction.
    if (isParallelTo(other)) return false;
    const CVector3d direction = normal().crossProduct(other.normal());
    // The origin is carried onto the other plane within this one; the U axis cannot carry it
    // when it runs parallel to the other plane, the in-plane perpendicular of the line can.
    CVector3d across = static_cast<const CImpPlane&>(imp()).storedU();
    if (across.isPerpendicularTo(other.normal(), CContext::gTol)) {
        // Take the XY plane with U along x, and the plane y = 5 with its normal along +y. The
        // direction is -x, so across becomes -y, and the origin is carried to (0, 5, 0).
        across = normal().crossProduct(direction);
    }
    line.set(pointOnPlane().project(other, across), direction);
    return true;
}

bool CPlane::intersectWith(const CBoundedPlane&, CLineSegment3d&, const CTol&) const {
    throwNotImplemented3d();
}

}  // namespace kest::geometry
