// Matrices built from planes and lines: reflections and plane coordinate systems.
#include <cmath>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

// The upper-left 3x3 part set to a*I + b*k*k^T.
void setLinearPart(CMatrix3d& m, double a, double b, const CVector3d& k) {
    // Writes only the nine linear entries, so the caller has to set the others first. With k of
    // unit length, a = 1 and b = -2 reverse the component along k: k = (0, 0, 1) gives the
    // diagonal 1, 1, -1.
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) m(r, c) = (r == c ? a : 0.0) + b * k[r] * k[c];
    }
}

// A point that stays fixed: the translation that keeps `fixed` where it is.
CMatrix3d& keepFixed(CMatrix3d& m, const CPoint3d& fixed) {
    // Solves M*p + t = p for t, so the linear part must be complete before this runs. For the
    // mirror plane z = 5, p = (0, 0, 5) maps to (0, 0, -5) and t becomes (0, 0, 10), which sends z
    // = 1 to 9.
    return m.setTranslation(fixed.asVector() - CVector3d().setToProduct(m, fixed.asVector()));
}

}  // namespace

CMatrix2d& CMatrix2d::setToMirroring(const CLine2d& line) {
    const CPoint2d p = line.pointOnLine();
    const CVector2d d = line.direction();
    setToIdentity();
    // A vertical line has no finite slope form: reflect x about it directly.
    if (std::fabs(d.x) < CContext::gTol.equalPoint()) {
        // The identity already leaves y alone, so only x' = 2 * p.x - x is needed: about x = 3,
        // the point x = 1 goes to 5.
        m_[0] = -1.0;
        m_[2] = 2.0 * p.x;
        return *this;
    }
    const CVector2d u = d / d.length();
    // The same for each point p of the line, so the choice of p does not affect the matrix. For y
    // = x + 2 with p = (0, 2), c is -sqrt(2) and (x, y) goes to (y - 2, x + 2).
    const double c = u.y * p.x - u.x * p.y;
    m_[0] = 2.0 * u.x * u.x - 1.0;
    m_[1] = 2.0 * u.x * u.y;
    m_[2] = 2.0 * u.y * c;
    m_[3] = 2.0 * u.x * u.y;
    // Equal to 2 * u.y * u.y - 1 only because u has unit length.
    m_[4] = 1.0 - 2.0 * u.x * u.x;
    m_[5] = -2.0 * u.x * c;
    return *this;
}

CMatrix2d CMatrix2d::mirroring(const CLine2d& line) { return CMatrix2d().setToMirroring(line); }

CMatrix3d& CMatrix3d::setToMirroring(const CPlane& plane) {
    setToIdentity();
    setLinearPart(*this, 1.0, -2.0, plane.normal());
    return keepFixed(*this, plane.pointOnPlane());
}

CMatrix3d& CMatrix3d::setToMirroring(const CLine3d& line) {
    setToIdentity();
    // Keeps the component along the line and reverses the rest, which is a half turn: about the z
    // axis (1, 2, 3) becomes (-1, -2, 3).
    setLinearPart(*this, -1.0, 2.0, line.direction());
    return keepFixed(*this, line.pointOnLine());
}

CMatrix3d& CMatrix3d::setToPlaneToWorld(const CPlane& plane) {
    CPoint3d origin;
    CVector3d uAxis;
    CVector3d vAxis;
    plane.get(origin, uAxis, vAxis);
    return setCoordSystem(origin, uAxis, vAxis, plane.normal());
}

CMatrix3d& CMatrix3d::setToPlaneToWorld(const CVector3d& normal) {
    // The temporary plane passes through the world origin, and its constructor derives the
    // in-plane axes from the normal alone.
    return setToPlaneToWorld(CPlane(CPoint3d::kOrigin, normal));
}

CMatrix3d& CMatrix3d::setToWorldToPlane(const CPlane& plane) {
    return setToPlaneToWorld(plane).invert();
}

CMatrix3d& CMatrix3d::setToWorldToPlane(const CVector3d& normal) {
    return setToPlaneToWorld(normal).invert();
}

CMatrix3d CMatrix3d::mirroring(const CPlane& plane) { return CMatrix3d().setToMirroring(plane); }

CMatrix3d CMatrix3d::mirroring(const CLine3d& line) { return CMatrix3d().setToMirroring(line); }

CMatrix3d CMatrix3d::planeToWorld(const CPlane& plane) {
    return CMatrix3d().setToPlaneToWorld(plane);
}

CMatrix3d CMatrix3d::planeToWorld(const CVector3d& normal) {
    return CMatrix3d().setToPlaneToWorld(normal);
}

CMatrix3d CMatrix3d::worldToPlane(const CPlane& plane) {
    return CMatrix3d().setToWorldToPlane(plane);
}

CMatrix3d CMatrix3d::worldToPlane(const CVector3d& normal) {
    return CMatrix3d().setToWorldToPlane(normal);
}

}  // namespace kest::geometry
