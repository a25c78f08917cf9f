/*
 * Forwards the public surface operations to the CImpSurface held by the entity base. Arguments,
 * including the tolerance, pass through unchanged, and results come back either as return values
 * or through the caller's reference parameters. The geometry itself is therefore decided by the
 * implementation's own overrides, and a change of behaviour belongs there.
 */
#include "geometry/curves/Surface.h"

#include "geometry/curves/imp/ImpSurface.h"

namespace kest::geometry {

CSurface::CSurface() = default;

// Lets a derived class supply its implementation at construction. It has to be a CImpSurface,
// because the accessors below cast without checking.
CSurface::CSurface(CEntity3dImpl* imp) : CEntity3d(imp) {}

CSurface::CSurface(const CSurface& other) = default;

CSurface::~CSurface() = default;

CSurface& CSurface::operator=(const CSurface& other) = default;

// Every surface class installs a CImpSurface (or a class derived from it).
CImpSurface& CSurface::surface() { return static_cast<CImpSurface&>(imp()); }

const CImpSurface& CSurface::surface() const { return static_cast<const CImpSurface&>(imp()); }

CPoint2d CSurface::paramOf(const CPoint3d& point, const CTol& tol) const {
    return surface().paramOf(point, tol);
}

// The answer is the return value, while the parameters of the point come back through param.
bool CSurface::isOn(const CPoint3d& point, CPoint2d& param, const CTol& tol) const {
    return surface().isOn(point, param, tol);
}

CPoint3d CSurface::closestPointTo(const CPoint3d& point, const CTol& tol) const {
    return surface().closestPointTo(point, tol);
}

void CSurface::getClosestPointTo(const CPoint3d& point, CPointOnSurface& pointOnSurface,
                                 const CTol& tol) const {
    surface().getClosestPointTo(point, pointOnSurface, tol);
}

double CSurface::distanceTo(const CPoint3d& point, const CTol& tol) const {
    return surface().distanceTo(point, tol);
}

bool CSurface::isNormalReversed() const { return surface().isNormalReversed(); }

// Changes the implementation in place and returns this surface, so calls can be chained.
CSurface& CSurface::reverseNormal() {
    surface().reverseNormal();
    return *this;
}

void CSurface::getEnvelope(CInterval& u, CInterval& v) const { surface().getEnvelope(u, v); }

bool CSurface::isClosedInU(const CTol& tol) const { return surface().isClosedInU(tol); }

bool CSurface::isClosedInV(const CTol& tol) const { return surface().isClosedInV(tol); }

// The three overloads go to matching overloads of the implementation, so a caller that needs no
// normal or derivatives does not have to supply storage for them.
CPoint3d CSurface::evalPoint(const CPoint2d& param, int derivativeCount,
                             std::vector<CVector3d>& derivatives, CVector3d& normal) const {
    return surface().evalPoint(param, derivativeCount, derivatives, normal);
}

CPoint3d CSurface::evalPoint(const CPoint2d& param, int derivativeCount,
                             std::vector<CVector3d>& derivatives) const {
    return surface().evalPoint(param, derivativeCount, derivatives);
}

CPoint3d CSurface::evalPoint(const CPoint2d& param) const { return surface().evalPoint(param); }

}  // namespace kest::geometry
