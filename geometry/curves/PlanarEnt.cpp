/*
 * Hands the queries on flat surfaces to the implementation object held by the surface base.
 * planar() views that object as a CImpPlanarEnt, and each method passes its arguments on through
 * it, so the geometry is worked out there. Lines and other planar entities have separate
 * overloads, chosen by the argument type. No state is kept at this level.
 */
#include "geometry/curves/PlanarEnt.h"

#include "geometry/curves/imp/ImpPlanarEnt.h"

namespace kest::geometry {

CPlanarEnt::CPlanarEnt() = default;

// The object passed in must be a CImpPlanarEnt or derived from it, since planar() casts without
// checking.
CPlanarEnt::CPlanarEnt(CEntity3dImpl* imp) : CSurface(imp) {}

CPlanarEnt::CPlanarEnt(const CPlanarEnt& other) = default;

CPlanarEnt::~CPlanarEnt() = default;

CPlanarEnt& CPlanarEnt::operator=(const CPlanarEnt& other) = default;

// Every planar class installs a CImpPlanarEnt (or a class derived from it).
const CImpPlanarEnt& CPlanarEnt::planar() const { return static_cast<const CImpPlanarEnt&>(imp()); }

bool CPlanarEnt::intersectWith(const CLinearEnt3d& line, CPoint3d& point, const CTol& tol) const {
    return planar().intersectWith(line, point, tol);
}

CPoint3d CPlanarEnt::closestPointToLinearEnt(const CLinearEnt3d& line, CPoint3d& pointOnLine,
                                             const CTol& tol) const {
    return planar().closestPointToLinearEnt(line, pointOnLine, tol);
}

CPoint3d CPlanarEnt::closestPointToPlanarEnt(const CPlanarEnt& other, CPoint3d& pointOnOther,
                                             const CTol& tol) const {
    return planar().closestPointToPlanarEnt(other, pointOnOther, tol);
}

bool CPlanarEnt::isParallelTo(const CLinearEnt3d& line, const CTol& tol) const {
    return planar().isParallelTo(line, tol);
}

bool CPlanarEnt::isParallelTo(const CPlanarEnt& other, const CTol& tol) const {
    return planar().isParallelTo(other, tol);
}

bool CPlanarEnt::isPerpendicularTo(const CLinearEnt3d& line, const CTol& tol) const {
    return planar().isPerpendicularTo(line, tol);
}

bool CPlanarEnt::isPerpendicularTo(const CPlanarEnt& other, const CTol& tol) const {
    return planar().isPerpendicularTo(other, tol);
}

bool CPlanarEnt::isCoplanarTo(const CPlanarEnt& other, const CTol& tol) const {
    return planar().isCoplanarTo(other, tol);
}

// Here the origin is the second argument, between the two axis points; in the overload with
// vectors it comes first.
void CPlanarEnt::get(CPoint3d& pointOnUAxis, CPoint3d& origin, CPoint3d& pointOnVAxis) const {
    planar().get(pointOnUAxis, origin, pointOnVAxis);
}

void CPlanarEnt::get(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const {
    planar().get(origin, uAxis, vAxis);
}

CPoint3d CPlanarEnt::pointOnPlane() const { return planar().pointOnPlane(); }

CVector3d CPlanarEnt::normal() const { return planar().normal(); }

// The four values describe a normalised equation, so a*x + b*y + c*z + d is a signed distance: the
// plane z = 5 with its normal along +z has (0, 0, 1, -5).
void CPlanarEnt::getCoefficients(double& a, double& b, double& c, double& d) const {
    planar().getCoefficients(a, b, c, d);
}

void CPlanarEnt::getCoordSystem(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const {
    planar().getCoordSystem(origin, uAxis, vAxis);
}

}  // namespace kest::geometry
