#pragma once
// The data of a CCircArc3d; its point list stays empty. Nothing forces the start angle below
// the end angle, the angles into [0, 2pi) or the reference vector into the arc's plane.

#include <numbers>

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/ImpCurve3d.h"

namespace kest::geometry {

class CImpCircArc3d : public CImpCurve3d {
public:
    CImpCircArc3d() : CImpCurve3d(KeGe::kCircArc3d) {}

    // Takes every field of the other arc, the kind and point list included.
    void assignArc(const CImpCircArc3d& other);
    CPoint3d pointAt(double angle) const;
    CPoint3d startPoint() const { return pointAt(startAngle); }
    CPoint3d endPoint() const { return pointAt(endAngle); }
    CPoint3d middlePoint() const { return pointAt((startAngle + endAngle) / 2.0); }

    // Arcs are neither classified nor compared: both throw.
    bool isKindOf(KeGe::EntityId kind) const override;
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    // Done by the CAD hook; without one the arc stays as it is.
    void transformBy(const CMatrix3d& m) override;
    void translateBy(const CVector3d& v) override;
    void rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) override;
    void mirror(const CPlane& plane) override;
    void scaleBy(double factor, const CPoint3d& centre) override;
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    using CImpCurve3d::isOn;
    std::unique_ptr<CEntity3dImpl> copy() const override;

    // The length along the arc from its start to the point's direction seen from the centre.
    double distanceTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpCurve3d::distanceTo;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpCurve3d::closestPointTo;
    bool isPlanar(CPlane& plane, const CTol& tol) const override;
    bool isLinear(CLine3d& line, const CTol& tol) const override;
    double length() const override;
    using CImpCurve3d::length;
    // Nothing is searched: the outputs stay as they were.
    void getLocalClosestPoints(const CCurve3d& curve, CPointOnCurve3d& pointOnThis,
                               CPointOnCurve3d& pointOnOther, const CInterval* thisInterval,
                               const CInterval* otherInterval, const CTol& tol) const override;
    using CImpCurve3d::getLocalClosestPoints;
    bool hasStartPoint(CPoint3d& start) const override;
    bool hasEndPoint(CPoint3d& end) const override;
    // The point of the arc above the plan position, or the closest to the point of the
    // arc's plane there.
    CPoint3d evalPoint(const CPoint2d& param) const override;
    CPoint3d evalPoint(double param) const override;
    using CImpCurve3d::evalPoint;
    void getSamplePoints(int count, std::vector<CPoint3d>& points) const override;
    using CImpCurve3d::getSamplePoints;
    bool IsPointOnProjectionXY(const CPoint2d& point) const override;
    bool GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const override;
    bool GetDistOnProjectionXY(const CPoint3d& point, double& distance) const override;
    double GetProjectionLength() const override;
    bool GetPointByDist(double distance, CPoint3d& point) const override;

    CPoint3d centre;
    double radius = 1.0;
    double startAngle = 0.0;
    double endAngle = 2.0 * std::numbers::pi;
    CVector3d normal = CVector3d::kZAxis;
    CVector3d refVec = CVector3d::kXAxis;
};

}  // namespace kest::geometry
