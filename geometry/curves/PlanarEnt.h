#pragma once
// Public base of the flat surfaces; each operation is handed to the implementation.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Surface.h"

namespace kest::geometry {

class CImpPlanarEnt;
class CLinearEnt3d;

class CPlanarEnt : public CSurface {
public:
    ~CPlanarEnt() override;
    CPlanarEnt& operator=(const CPlanarEnt& other);

    bool intersectWith(const CLinearEnt3d& line, CPoint3d& point,
                       const CTol& tol = CContext::gTol) const;
    CPoint3d closestPointToLinearEnt(const CLinearEnt3d& line, CPoint3d& pointOnLine,
                                     const CTol& tol = CContext::gTol) const;
    CPoint3d closestPointToPlanarEnt(const CPlanarEnt& other, CPoint3d& pointOnOther,
                                     const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CLinearEnt3d& line, const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CPlanarEnt& other, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CLinearEnt3d& line, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CPlanarEnt& other, const CTol& tol = CContext::gTol) const;
    bool isCoplanarTo(const CPlanarEnt& other, const CTol& tol = CContext::gTol) const;
    // The points at the tips of the two axes and the origin between them.
    void get(CPoint3d& pointOnUAxis, CPoint3d& origin, CPoint3d& pointOnVAxis) const;
    // The origin and the unit axes.
    void get(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const;
    CPoint3d pointOnPlane() const;
    // The unit normal.
    CVector3d normal() const;
    // a*x + b*y + c*z + d = 0 with (a, b, c) the unit normal.
    void getCoefficients(double& a, double& b, double& c, double& d) const;
    void getCoordSystem(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const;

protected:
    CPlanarEnt();
    explicit CPlanarEnt(CEntity3dImpl* imp);
    CPlanarEnt(const CPlanarEnt& other);

private:
    const CImpPlanarEnt& planar() const;
};

}  // namespace kest::geometry
