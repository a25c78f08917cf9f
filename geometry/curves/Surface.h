/*
 * Declares the interface shared by the surfaces, with queries that are const and a normal
 * direction that can be reversed. Objects come from derived classes, since the constructors are
 * protected, and the private accessors give the typed view of the implementation that the
 * operations go through.
 */
#pragma once
// Public base of the surfaces; each operation is handed to the surface's implementation.

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Entity3d.h"

namespace kest::geometry {

// Forward declarations are enough here because these types appear only in references.
class CImpSurface;
class CInterval;
class CPointOnSurface;

class CSurface : public CEntity3d {
public:
    ~CSurface() override;
    CSurface& operator=(const CSurface& other);

    // The surface parameters (u, v) of the point.
    CPoint2d paramOf(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    using CEntity3d::isOn;
    // An overload declared here would hide the isOn of the base class; the using declaration keeps
    // both callable.
    bool isOn(const CPoint3d& point, CPoint2d& param, const CTol& tol = CContext::gTol) const;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    void getClosestPointTo(const CPoint3d& point, CPointOnSurface& pointOnSurface,
                           const CTol& tol = CContext::gTol) const;
    double distanceTo(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    bool isNormalReversed() const;
    CSurface& reverseNormal();
    void getEnvelope(CInterval& u, CInterval& v) const;
    bool isClosedInU(const CTol& tol = CContext::gTol) const;
    bool isClosedInV(const CTol& tol = CContext::gTol) const;
    CPoint3d evalPoint(const CPoint2d& param, int derivativeCount,
                       std::vector<CVector3d>& derivatives, CVector3d& normal) const;
    CPoint3d evalPoint(const CPoint2d& param, int derivativeCount,
                       std::vector<CVector3d>& derivatives) const;
    CPoint3d evalPoint(const CPoint2d& param) const;

protected:
    // Protected, so a surface cannot be created or copied as a bare CSurface, which would lose its
    // concrete class.
    CSurface();
    explicit CSurface(CEntity3dImpl* imp);
    CSurface(const CSurface& other);

private:
    CImpSurface& surface();
    const CImpSurface& surface() const;
};

}  // namespace kest::geometry
