#pragma once
// The data of a CLine3d: the point list holds a point P of the line and its vector D, kept
// as given. The line is P + t*D.

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/ImpLinearEnt3d.h"
#include "geometry/curves/imp/PointAndVectors.h"

namespace kest::geometry {

class CImpLine3d : public CPointAndVectors<CImpLinearEnt3d> {
public:
    CImpLine3d(const CPoint3d& point, const CVector3d& vector);

    const CPoint3d& base() const { return points()[0]; }
    const CVector3d& vector() const { return points()[1].asVector(); }
    void set(const CPoint3d& point, const CVector3d& vector);

    bool isKindOf(KeGe::EntityId kind) const override;
    // The stored point and vector are compared: two descriptions of one line differ.
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    // The cross product with the unnormalised vector: the distance that passes shrinks as the
    // vector grows.
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    std::unique_ptr<CEntity3dImpl> copy() const override;

    void getInterval(CInterval& interval, CPoint3d& start, CPoint3d& end) const override;
    void getInterval(CInterval& interval) const override;
    void reverseParam() override;
    bool setInterval(const CInterval& interval) override;
    void setInterval() override;
    // -1 for a curve that is not a line.
    double distanceTo(const CCurve3d& curve, const CTol& tol) const override;
    double distanceTo(const CPoint3d& point, const CTol& tol) const override;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpLinearEnt3d::closestPointTo;
    bool isOn(double param, const CTol& tol) const override;
    bool isOn(const CPoint3d& point, double& param, const CTol& tol) const override;
    using CImpLinearEnt3d::isOn;
    // The distance from the base point in units of the vector, negative behind it; the point
    // is not projected.
    double paramOf(const CPoint3d& point, const CTol& tol) const override;
    bool isClosed(const CTol& tol) const override;
    bool isPlanar(CPlane& plane, const CTol& tol) const override;
    bool isLinear(CLine3d& line, const CTol& tol) const override;
    bool isCoplanarWith(const CCurve3d& curve, CPlane& plane, const CTol& tol) const override;
    bool isPeriodic(double& period) const override;
    double length(double fromParam, double toParam, double tol) const override;
    // An infinite line has no length to give: 0.
    double length() const override;
    double paramAtLength(double datumParam, double length, bool forward, double tol) const override;
    bool area(double startParam, double endParam, double& value, const CTol& tol) const override;
    bool hasStartPoint(CPoint3d& start) const override;
    bool hasEndPoint(CPoint3d& end) const override;
    // The point of the line above the plan position.
    CPoint3d evalPoint(const CPoint2d& param) const override;
    // No derivatives are computed: the list is left alone.
    CPoint3d evalPoint(double param, int derivativeCount,
                       std::vector<CVector3d>& derivatives) const override;
    CPoint3d evalPoint(double param) const override;
    bool GetPointByDist(double distance, CPoint3d& point) const override;

    bool intersectWith(const CPlanarEnt& plane, CPoint3d& point, const CTol& tol) const override;
    bool intersectWith(const CLinearEnt3d& other, CPoint3d& point, const CTol& tol) const override;
    bool isOn(const CPlane& plane, const CTol& tol) const override;
    bool isParallelTo(const CPlanarEnt& plane, const CTol& tol) const override;
    bool isParallelTo(const CLinearEnt3d& other, const CTol& tol) const override;
    bool isPerpendicularTo(const CPlanarEnt& plane, const CTol& tol) const override;
    bool isPerpendicularTo(const CLinearEnt3d& other, const CTol& tol) const override;
    bool isColinearTo(const CLinearEnt3d& other, const CTol& tol) const override;
    void getPerpPlane(const CPoint3d& point, CPlane& plane) const override;
    CPoint3d pointOnLine() const override;
    // The unit vector.
    CVector3d direction() const override;
    void getLine(CLine3d& line) const override;
};

}  // namespace kest::geometry
