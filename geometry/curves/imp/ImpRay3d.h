#pragma once
// The data of a CRay3d: the point list holds the origin O and the direction D.

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/ImpLinearEnt3d.h"
#include "geometry/curves/imp/PointAndVectors.h"

namespace kest::geometry {

class CImpRay3d : public CPointAndVectors<CImpLinearEnt3d> {
public:
    CImpRay3d(const CPoint3d& origin, const CVector3d& direction)
        : CPointAndVectors(KeGe::kRay3d, {origin, direction.asPoint()}) {}

    const CPoint3d& origin() const { return points()[0]; }
    const CVector3d& stored() const { return points()[1].asVector(); }
    void set(const CPoint3d& origin, const CVector3d& direction) {
        mutablePoints() = {origin, direction.asPoint()};
    }

    bool isKindOf(KeGe::EntityId kind) const override;
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    // Not supported: throws std::logic_error.
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    using CImpLinearEnt3d::isOn;
    std::unique_ptr<CEntity3dImpl> copy() const override;

    bool isClosed(const CTol& tol) const override;
    bool isLinear(CLine3d& line, const CTol& tol) const override;
    bool isPeriodic(double& period) const override;
    // A ray has no length to give: 0.
    double length() const override;
    using CImpLinearEnt3d::length;
    // Any distance, also behind the origin.
    bool GetPointByDist(double distance, CPoint3d& point) const override;
    CPoint3d pointOnLine() const override;
    // As stored, not normalised.
    CVector3d direction() const override;
    void getLine(CLine3d& line) const override;
};

}  // namespace kest::geometry
