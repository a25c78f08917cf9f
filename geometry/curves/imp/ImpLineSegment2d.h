/*
 * Declares a segment described entirely by its kind and two public end points. Because nothing is
 * derived from the ends and stored, code may write either of them directly and the next query uses
 * the new value. The overrides serve both the general curve interface and the straight-line
 * interface of the base.
 */
#pragma once
// The 2D segment from A (parameter 0) to B (parameter 1); A = B is accepted.

#include "geometry/core/Point2d.h"
#include "geometry/curves/imp/ImpLinearEntity2d.h"

namespace kest::geometry {

class CImpLineSegment2d : public CImpLinearEntity2d {
public:
    // The default is the segment from the origin to (1, 0). Giving only a start leaves the end at
    // (1, 0), and since the constructor is not explicit, a lone point converts to a segment
    // implicitly.
    CImpLineSegment2d(const CPoint2d& start = CPoint2d::kOrigin,
                      const CPoint2d& end = CPoint2d(1.0, 0.0))
        : CImpLinearEntity2d(KeGe::kLineSeg2d), start(start), end(end) {}

    void assign(const CImpLineSegment2d& other);

    bool isKindOf(KeGe::EntityId kind) const override;
    // Same kind and the same ends in the same order.
    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override;
    void transformBy(const CMatrix2d& m) override;
    void translateBy(const CVector2d& v) override;
    void rotateBy(double angle, const CPoint2d& centre) override;
    void mirror(const CLine2d& line) override;
    void scaleBy(double factor, const CPoint2d& centre) override;
    bool isOn(const CPoint2d& point, const CTol& tol) const override;
    void getInterval(CInterval& interval, CPoint2d& start, CPoint2d& end) const override;
    void getInterval(CInterval& interval) const override;
    bool setInterval(const CInterval& interval) override;
    void setInterval() override;
    double distanceTo(const CPoint2d& point, const CTol& tol) const override;
    CPoint2d closestPointTo(const CPoint2d& point, const CTol& tol) const override;
    // Distance from A over the length, never negative; the point is not projected.
    double paramOf(const CPoint2d& point, const CTol& tol) const override;
    bool isClosed(const CTol& tol) const override;
    bool isPeriodic(double& period) const override;
    bool isLinear(CLine2d& line, const CTol& tol) const override;
    // The tolerance argument plays no part in the result.
    double length(double fromParam, double toParam, double tol) const override;
    bool area(double startParam, double endParam, double& value, const CTol& tol) const override;
    void boundBlock(CBoundBlock2d& block) const override;
    bool hasStartPoint(CPoint2d& point) const override;
    bool hasEndPoint(CPoint2d& point) const override;
    CPoint2d evalPoint(double param) const override;

    // Accepts a line or another segment; a ray raises an error, and any other kind gives false
    // with the point left unwritten.
    bool intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                       const CTol& tol) const override;
    bool isParallelTo(const CLinearEntity2d& other, const CTol& tol) const override;
    bool isPerpendicularTo(const CLinearEntity2d& other, const CTol& tol) const override;
    bool isColinearTo(const CLinearEntity2d& other, const CTol& tol) const override;
    void getPerpLine(const CPoint2d& point, CLine2d& line) const override;
    CPoint2d pointOnLine() const override;
    CVector2d direction() const override;
    void getLine(CLine2d& line) const override;

    // The order of the ends matters: it fixes where parameter 0 lies and the sense of direction(),
    // and two segments with exchanged ends do not compare equal.
    CPoint2d start;
    CPoint2d end;
};

}  // namespace kest::geometry
