/*
 * Extends the general surface interface with what a flat surface can answer: its normal, axes and
 * coefficients, and its relations to lines and other planes. Calls are virtual, and other entities
 * are taken by their public types and not by their implementation classes.
 */
#pragma once
// Implementation base of the flat surfaces: adds the operations of planes, each of which
// refuses with the 3D "not implemented" error unless a kind overrides it.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/ImpSurface.h"

namespace kest::geometry {

class CLinearEnt3d;
class CPlanarEnt;

class CImpPlanarEnt : public CImpSurface {
public:
    using CImpSurface::CImpSurface;

    virtual bool intersectWith(const CLinearEnt3d& line, CPoint3d& point, const CTol& tol) const;
    virtual CPoint3d closestPointToLinearEnt(const CLinearEnt3d& line, CPoint3d& pointOnLine,
                                             const CTol& tol) const;
    virtual CPoint3d closestPointToPlanarEnt(const CPlanarEnt& other, CPoint3d& pointOnOther,
                                             const CTol& tol) const;
    // This name and several others are overloaded. A derived class that overrides one overload
    // hides the other from calls made through that class, unless it overrides both or adds a using
    // declaration.
    virtual bool isParallelTo(const CPlanarEnt& other, const CTol& tol) const;
    virtual bool isParallelTo(const CLinearEnt3d& line, const CTol& tol) const;
    virtual bool isPerpendicularTo(const CPlanarEnt& other, const CTol& tol) const;
    virtual bool isPerpendicularTo(const CLinearEnt3d& line, const CTol& tol) const;
    virtual bool isCoplanarTo(const CPlanarEnt& other, const CTol& tol) const;
    // The two forms are told apart by their argument types, and the origin comes second here but
    // first in the form with vectors.
    virtual void get(CPoint3d& pointOnUAxis, CPoint3d& origin, CPoint3d& pointOnVAxis) const;
    virtual void get(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const;
    virtual CPoint3d pointOnPlane() const;
    virtual CVector3d normal() const;
    virtual void getCoefficients(double& a, double& b, double& c, double& d) const;
    virtual void getCoordSystem(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const;
};

}  // namespace kest::geometry
