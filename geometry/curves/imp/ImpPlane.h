#pragma once
// The data of a CPlane: the point list holds the origin, the normal, the U axis and the V axis.

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/ImpPlanarEnt.h"
#include "geometry/curves/imp/PointAndVectors.h"

namespace kest::geometry {

class CImpPlane : public CPointAndVectors<CImpPlanarEnt> {
public:
    CImpPlane(const CPoint3d& origin, const CVector3d& normal, const CVector3d& uAxis,
              const CVector3d& vAxis);

    const CPoint3d& origin() const { return points()[0]; }
    const CVector3d& storedNormal() const { return points()[1].asVector(); }
    const CVector3d& storedU() const { return points()[2].asVector(); }
    const CVector3d& storedV() const { return points()[3].asVector(); }
    void set(const CPoint3d& origin, const CVector3d& normal, const CVector3d& uAxis,
             const CVector3d& vAxis);
    double signedDistanceTo(const CPoint3d& point) const;

    bool isKindOf(KeGe::EntityId kind) const override;
    // The same origin, normal and axes as stored: two descriptions of one plane differ.
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    // The normal is not normalised first, so the band scales with its length.
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    std::unique_ptr<CEntity3dImpl> copy() const override;

    CPoint2d paramOf(const CPoint3d& point, const CTol& tol) const override;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const override;
    double distanceTo(const CPoint3d& point, const CTol& tol) const override;
    // The normal points against the cross product of the U and V axes.
    bool isNormalReversed() const override;
    void reverseNormal() override;
    void getEnvelope(CInterval& u, CInterval& v) const override;
    bool isClosedInU(const CTol& tol) const override;
    bool isClosedInV(const CTol& tol) const override;
    // The point of the plane above the plan position; height 0 for a vertical plane.
    CPoint3d evalPoint(const CPoint2d& param) const override;
    using CImpSurface::evalPoint;

    // The meeting point with the line of the entity; the answer is the entity's own point test
    // of it (the point is written either way).
    bool intersectWith(const CLinearEnt3d& line, CPoint3d& point, const CTol& tol) const override;
    bool isParallelTo(const CPlanarEnt& other, const CTol& tol) const override;
    bool isParallelTo(const CLinearEnt3d& line, const CTol& tol) const override;
    bool isPerpendicularTo(const CPlanarEnt& other, const CTol& tol) const override;
    bool isPerpendicularTo(const CLinearEnt3d& line, const CTol& tol) const override;
    // The same unit normal and the same origin.
    bool isCoplanarTo(const CPlanarEnt& other, const CTol& tol) const override;
    void get(CPoint3d& pointOnUAxis, CPoint3d& origin, CPoint3d& pointOnVAxis) const override;
    void get(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const override;
    CPoint3d pointOnPlane() const override;
    CVector3d normal() const override;
    void getCoefficients(double& a, double& b, double& c, double& d) const override;
    void getCoordSystem(CPoint3d& origin, CVector3d& uAxis, CVector3d& vAxis) const override;
};

}  // namespace kest::geometry
