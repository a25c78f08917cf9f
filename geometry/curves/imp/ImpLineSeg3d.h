#pragma once
// The data of a CLineSegment3d: the point list holds the start A and the end B; the point of
// parameter t is A + t*(B - A).

#include "geometry/core/Point3d.h"
#include "geometry/curves/imp/ImpLinearEnt3d.h"

namespace kest::geometry {

class CImpLineSeg3d : public CImpLinearEnt3d {
public:
    CImpLineSeg3d(const CPoint3d& start, const CPoint3d& end)
        : CImpLinearEnt3d(KeGe::kLineSeg3d, {start, end}) {}

    const CPoint3d& start() const { return points()[0]; }
    const CPoint3d& end() const { return points()[1]; }
    void set(const CPoint3d& start, const CPoint3d& end) { mutablePoints() = {start, end}; }

    bool isKindOf(KeGe::EntityId kind) const override;
    // A reversed segment is not equal.
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    std::unique_ptr<CEntity3dImpl> copy() const override;

    // From the start point, not from the segment.
    double distanceTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpLinearEnt3d::distanceTo;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpLinearEnt3d::closestPointTo;
    // The distance from the start over the length, whether or not the point is on the segment.
    double paramOf(const CPoint3d& point, const CTol& tol) const override;
    bool isClosed(const CTol& tol) const override;
    bool isPlanar(CPlane& plane, const CTol& tol) const override;
    bool isLinear(CLine3d& line, const CTol& tol) const override;
    bool isPeriodic(double& period) const override;
    double length() const override;
    using CImpLinearEnt3d::length;
    bool area(double startParam, double endParam, double& value, const CTol& tol) const override;
    bool hasStartPoint(CPoint3d& start) const override;
    bool hasEndPoint(CPoint3d& end) const override;
    // At the plan distance of the position from the start, over the plan length.
    CPoint3d evalPoint(const CPoint2d& param) const override;
    // Not clamped to [0, 1]; parameters next to 0 and 1 give the ends exactly.
    CPoint3d evalPoint(double param) const override;
    using CImpLinearEnt3d::evalPoint;
    // Fewer than two points leave the list as it was.
    void getSamplePoints(int count, std::vector<CPoint3d>& points) const override;
    using CImpLinearEnt3d::getSamplePoints;
    bool IsPointOnProjectionXY(const CPoint2d& point) const override;
    bool GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const override;
    bool GetDistOnProjectionXY(const CPoint3d& point, double& distance) const override;
    double GetProjectionLength() const override;
    bool GetPointByDist(double distance, CPoint3d& point) const override;

    bool isParallelTo(const CPlanarEnt& plane, const CTol& tol) const override;
    bool isParallelTo(const CLinearEnt3d& other, const CTol& tol) const override;
    bool isPerpendicularTo(const CPlanarEnt& plane, const CTol& tol) const override;
    bool isPerpendicularTo(const CLinearEnt3d& other, const CTol& tol) const override;
    bool isColinearTo(const CLinearEnt3d& other, const CTol& tol) const override;
    void getPerpPlane(const CPoint3d& point, CPlane& plane) const override;
    CPoint3d pointOnLine() const override;
    // The unit vector from the start to the end.
    CVector3d direction() const override;
    void getLine(CLine3d& line) const override;
};

}  // namespace kest::geometry
