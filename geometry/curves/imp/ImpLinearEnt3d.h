#pragma once
// Implementation base of the straight 3D curves: adds the straight-line operations, each of
// which refuses with the 3D "not implemented" error unless a kind overrides it.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/ImpCurve3d.h"

namespace kest::geometry {

class CLine3d;
class CLinearEnt3d;
class CPlanarEnt;
class CPlane;

class CImpLinearEnt3d : public CImpCurve3d {
public:
    using CImpCurve3d::CImpCurve3d;
    using CImpCurve3d::isOn;

    virtual bool intersectWith(const CPlanarEnt& plane, CPoint3d& point, const CTol& tol) const;
    virtual bool intersectWith(const CLinearEnt3d& other, CPoint3d& point, const CTol& tol) const;
    virtual bool projIntersectWith(const CLinearEnt3d& other, const CVector3d& direction,
                                   CPoint3d& pointOnThis, CPoint3d& pointOnOther,
                                   const CTol& tol) const;
    virtual bool overlap(const CLinearEnt3d& other, CLinearEnt3d*& common, const CTol& tol) const;
    virtual bool isOn(const CPlane& plane, const CTol& tol) const;
    virtual bool isParallelTo(const CPlanarEnt& plane, const CTol& tol) const;
    virtual bool isParallelTo(const CLinearEnt3d& other, const CTol& tol) const;
    virtual bool isPerpendicularTo(const CPlanarEnt& plane, const CTol& tol) const;
    virtual bool isPerpendicularTo(const CLinearEnt3d& other, const CTol& tol) const;
    virtual bool isColinearTo(const CLinearEnt3d& other, const CTol& tol) const;
    virtual void getPerpPlane(const CPoint3d& point, CPlane& plane) const;
    virtual CPoint3d pointOnLine() const;
    virtual CVector3d direction() const;
    virtual void getLine(CLine3d& line) const;

protected:
    // The direction tests shared by the line and the segment; the tolerance is the default
    // one whatever the caller passes, except where a kind says otherwise.
    bool directionParallelToPlane(const CPlanarEnt& plane) const;
    bool directionPerpendicularToPlane(const CPlanarEnt& plane) const;
};

}  // namespace kest::geometry
