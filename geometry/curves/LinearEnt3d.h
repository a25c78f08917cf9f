#pragma once
// Public base of the straight 3D curves: lines, segments and rays.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Curve3d.h"

namespace kest::geometry {

class CImpLinearEnt3d;
class CLine3d;
class CPlanarEnt;
class CPlane;

class CLinearEnt3d : public CCurve3d {
public:
    ~CLinearEnt3d() override;
    CLinearEnt3d& operator=(const CLinearEnt3d& other);

    // Only the other entity's line is used: its bounds are not checked.
    bool intersectWith(const CLinearEnt3d& other, CPoint3d& point,
                       const CTol& tol = CContext::gTol) const;
    // The bounds of the planar entity are not checked.
    bool intersectWith(const CPlanarEnt& plane, CPoint3d& point,
                       const CTol& tol = CContext::gTol) const;
    bool projIntersectWith(const CLinearEnt3d& other, const CVector3d& direction,
                           CPoint3d& pointOnThis, CPoint3d& pointOnOther,
                           const CTol& tol = CContext::gTol) const;
    // A new entity, owned by the caller.
    bool overlap(const CLinearEnt3d& other, CLinearEnt3d*& common,
                 const CTol& tol = CContext::gTol) const;

    using CCurve3d::isOn;
    bool isOn(const CPlane& plane, const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CLinearEnt3d& other, const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CPlanarEnt& plane, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CLinearEnt3d& other, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CPlanarEnt& plane, const CTol& tol = CContext::gTol) const;
    // Parallel directions; the positions are not compared.
    bool isColinearTo(const CLinearEnt3d& other, const CTol& tol = CContext::gTol) const;
    // The plane through the point perpendicular to the entity.
    void getPerpPlane(const CPoint3d& point, CPlane& plane) const;
    CPoint3d pointOnLine() const;
    CVector3d direction() const;
    void getLine(CLine3d& line) const;

protected:
    CLinearEnt3d();
    explicit CLinearEnt3d(CEntity3dImpl* imp);
    CLinearEnt3d(const CLinearEnt3d& other);

private:
    const CImpLinearEnt3d& linear() const;
};

}  // namespace kest::geometry
