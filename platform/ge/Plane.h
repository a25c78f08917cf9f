/*
 * Declares a plane that carries its own 2D coordinate frame, so it serves both as a surface to
 * measure against and as a mapping between space and plane parameters. The frame changes through
 * the `set` overloads, `reverseNormal` and `transformBy`, which keep the cached normal in step
 * with the axes and return the plane for chaining.
 */
#pragma once
// An unbounded plane: an origin and two axes spanning it.

#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Tol.h"
#include "platform/ge/Vector3d.h"

// A declaration is enough, as the matrix is only taken by reference here.
class AcGeMatrix3d;

class AcGePlane {
public:
    // The world XY plane.
    AcGePlane();
    // Axes from the normal by the arbitrary axis algorithm.
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
    // The middle argument is the origin; the outer two give the axis directions and lengths.
    AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& origin, const AcGePoint3d& p2);
    AcGePlane(double a, double b, double c, double d);

    static const AcGePlane kXYPlane;
    static const AcGePlane kYZPlane;
    static const AcGePlane kZXPlane;

    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
    AcGePlane& set(const AcGePoint3d& p1, const AcGePoint3d& origin, const AcGePoint3d& p2);
    AcGePlane& set(double a, double b, double c, double d);

    AcGeVector3d normal() const { return m_normal; }
    AcGePoint3d pointOnPlane() const { return m_origin; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const;
    // a x + b y + c z + d = 0 with (a, b, c) the unit normal.
    void getCoefficients(double& a, double& b, double& c, double& d) const;

    AcGePoint3d evalPoint(const AcGePoint2d& parameter) const;
    // Inverts `evalPoint` for points on the plane, and drops the offset along the normal for
    // others.
    AcGePoint2d paramOf(const AcGePoint3d& point) const;
    // Positive on the side the normal points to.
    double signedDistanceTo(const AcGePoint3d& point) const;
    double distanceTo(const AcGePoint3d& point) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& point) const;
    // The default argument is evaluated at each call, so a changed global tolerance takes effect
    // at once.
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCoplanarTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePlane& reverseNormal();
    AcGePlane& transformBy(const AcGeMatrix3d& matrix);

private:
    AcGePoint3d m_origin;
    // The axes need not be unit length or perpendicular.
    AcGeVector3d m_uAxis = AcGeVector3d::kXAxis;
    AcGeVector3d m_vAxis = AcGeVector3d::kYAxis;
    // Derived from the axes and kept at unit length, which the distance queries rely on. Code that
    // changes an axis must update it too.
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
