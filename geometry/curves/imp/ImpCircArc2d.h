#pragma once
// The data of a 2D circular arc: the point at angle a is centre + radius * (refVec turned by a
// anticlockwise, or clockwise for a clockwise arc); the arc runs from the start to the end
// angle in its own direction.

#include <numbers>

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/imp/ImpCurve2d.h"

namespace kest::geometry {

class CImpCircArc2d : public CImpCurve2d {
public:
    CImpCircArc2d() : CImpCurve2d(KeGe::kCircArc2d) {}

    void assign(const CImpCircArc2d& other);
    // Stores the values, bringing the end angle after the start angle (as turned in the arc's
    // direction) and normalising the reference vector.
    void setNormalised(const CPoint2d& centre, double radius, double startAngle, double endAngle,
                       const CVector2d& refVec, bool isClockWise);

    // The point at the angle from the given reference vector, in the arc's direction.
    CPoint2d pointAt(double angle, const CVector2d& reference) const;
    // The angle of the point seen from the centre, measured from the reference vector in the
    // arc's direction, in [0, 2pi].
    double angleFromRef(const CPoint2d& point, const CTol& tol) const;
    bool isCircle() const;

    bool isKindOf(KeGe::EntityId kind) const override;
    // Arcs are not compared: false against another kind, unsupported between arcs.
    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override;
    // Done by the CAD hook; without one the arc stays as it is.
    void transformBy(const CMatrix2d& m) override;
    void translateBy(const CVector2d& v) override;
    void mirror(const CLine2d& line) override;
    void scaleBy(double factor, const CPoint2d& centre) override;
    bool isOn(const CPoint2d& point, const CTol& tol) const override;
    void getInterval(CInterval& interval, CPoint2d& start, CPoint2d& end) const override;
    void getInterval(CInterval& interval) const override;
    CPoint2d closestPointTo(const CPoint2d& point, const CTol& tol) const override;
    bool isLinear(CLine2d& line, const CTol& tol) const override;
    double length(double fromParam, double toParam, double tol) const override;
    // The library computes no derivatives of arcs: the origin, the list untouched.
    CPoint2d evalPoint(double param, int derivativeCount,
                       std::vector<CVector2d>& derivatives) const override;
    // The parameter is the angle turned from the start point in the arc's direction.
    CPoint2d evalPoint(double param) const override;
    void getSamplePoints(int count, std::vector<CPoint2d>& points) const override;

    CPoint2d centre;
    double radius = 1.0;
    double startAngle = 0.0;
    double endAngle = 2.0 * std::numbers::pi;
    CVector2d refVec = CVector2d::kXAxis;
    bool clockWise = false;
};

}  // namespace kest::geometry
