#pragma once
// The infinite plane: an origin, a normal and two in-plane axes. The normal and the axes are
// kept as they were given (not necessarily of unit length or perpendicular); the operations
// that report them as vectors normalise them.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/PlanarEnt.h"

namespace kest::geometry {

class CBoundedPlane;
class CImpPlane;
class CLine3d;
class CLineSegment3d;

class CPlane : public CPlanarEnt {
public:
    static const CPlane kXYPlane;
    static const CPlane kYZPlane;
    static const CPlane kZXPlane;

    // The XY plane.
    CPlane();
    // The axes are unit vectors perpendicular to the normal, which is kept as passed.
    CPlane(const CPoint3d& origin, const CVector3d& normal);
    // The origin is the middle point; the normal is the cross product of the two axes.
    CPlane(const CPoint3d& pointOnUAxis, const CPoint3d& origin, const CPoint3d& pointOnVAxis);
    CPlane(const CPoint3d& origin, const CVector3d& uAxis, const CVector3d& vAxis);
    // a*x + b*y + c*z + d = 0; the origin is the point of the plane nearest the world origin.
    CPlane(double a, double b, double c, double d);
    CPlane(const CPlane& other);
    CPlane& operator=(const CPlane& other);

    CPlane& set(const CPoint3d& origin, const CVector3d& normal);
    CPlane& set(const CPoint3d& pointOnUAxis, const CPoint3d& origin, const CPoint3d& pointOnVAxis);
    CPlane& set(const CPoint3d& origin, const CVector3d& uAxis, const CVector3d& vAxis);
    CPlane& set(double a, double b, double c, double d);

    // Positive on the side the normal points to.
    double signedDistanceTo(const CPoint3d& point) const;

    using CPlanarEnt::intersectWith;
    // The common line; the CAD hook computes it when one is installed. False for parallel
    // planes, with the line unchanged.
    bool intersectWith(const CPlane& other, CLine3d& line, const CTol& tol = CContext::gTol) const;
    // Not supported: throws std::logic_error.
    bool intersectWith(const CBoundedPlane& other, CLineSegment3d& segment,
                       const CTol& tol = CContext::gTol) const;

private:
    CImpPlane& plane();
};

}  // namespace kest::geometry
