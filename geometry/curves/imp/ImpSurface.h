/*
 * Declares the operations a surface can be asked for, on top of the general 3D entity interface:
 * parameters and points, closest points and distance, the normal's sense, the parameter envelope
 * and closure. None of them is pure, so a kind may override just those it supports, and a call to
 * another one fails at run time, not at compile time.
 */
#pragma once
// Implementation base of the surfaces. Every operation a surface kind does not override
// refuses with the 3D "not implemented" error, before changing anything.

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/Entity3dImpl.h"

namespace kest::geometry {

// Used by reference alone in this header, so the declarations suffice; code that overrides these
// operations needs the full types.
class CInterval;
class CPointOnSurface;

class CImpSurface : public CEntity3dImpl {
public:
    using CEntity3dImpl::CEntity3dImpl;
    using CEntity3dImpl::isOn;

    virtual CPoint2d paramOf(const CPoint3d& point, const CTol& tol) const;
    // Adds the parameter as an output. Declaring this overload would hide the inherited isOn,
    // which the using-declaration above keeps callable.
    virtual bool isOn(const CPoint3d& point, CPoint2d& param, const CTol& tol) const;
    virtual CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const;
    virtual void getClosestPointTo(const CPoint3d& point, CPointOnSurface& pointOnSurface,
                                   const CTol& tol) const;
    virtual double distanceTo(const CPoint3d& point, const CTol& tol) const;
    virtual bool isNormalReversed() const;
    virtual void reverseNormal();
    virtual void getEnvelope(CInterval& u, CInterval& v) const;
    virtual bool isClosedInU(const CTol& tol) const;
    virtual bool isClosedInV(const CTol& tol) const;
    // A derived class that declares one evalPoint hides the other overloads for calls through its
    // own type, unless it brings them in with a using-declaration.
    virtual CPoint3d evalPoint(const CPoint2d& param, int derivativeCount,
                               std::vector<CVector3d>& derivatives, CVector3d& normal) const;
    virtual CPoint3d evalPoint(const CPoint2d& param, int derivativeCount,
                               std::vector<CVector3d>& derivatives) const;
    virtual CPoint3d evalPoint(const CPoint2d& param) const;
};

}  // namespace kest::geometry
