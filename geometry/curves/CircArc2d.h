#pragma once
// The 2D circular arc: centre, radius, a reference direction, start and end angles measured
// from it, and a running direction.

#include <vector>

#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/Curve2d.h"

namespace kest::geometry {

class CImpCircArc2d;
class CLine2d;
class CLinearEntity2d;

class CCircArc2d : public CCurve2d {
public:
    // The unit circle about the origin.
    CCircArc2d();
    // The full anticlockwise circle.
    CCircArc2d(const CPoint2d& centre, double radius);
    // The end angle is brought after the start angle and the reference vector normalised.
    CCircArc2d(const CPoint2d& centre, double radius, double startAngle, double endAngle,
               const CVector2d& refVec, bool isClockWise);
    // From the start through the second point to the end; collinear points give radius -1.
    CCircArc2d(const CPoint2d& start, const CPoint2d& onArc, const CPoint2d& end);
    // From the chord and its bulge (flag false) or its height (flag true); a bulge or height
    // of 0 describes no arc and gives radius -1.
    CCircArc2d(const CPoint2d& start, const CPoint2d& end, double value, bool isHeight);
    // Through the normalising constructor.
    CCircArc2d(const CCircArc2d& other);
    // Copies every field unchanged.
    CCircArc2d& operator=(const CCircArc2d& other);

    CPoint2d center() const;
    double radius() const;
    double startAng() const;
    double endAng() const;
    double totalAngle() const;
    double lengthArc() const;
    bool isClockWise() const;
    CVector2d refVec() const;
    CPoint2d startPoint() const;
    CPoint2d endPoint() const;
    bool isCircle() const;
    // Tangent of a quarter of the included angle, negative for a clockwise arc.
    double bulge() const;
    // The length along the arc from its start to the point's direction seen from the centre;
    // the point itself is not tested for lying on the arc.
    double distanceByPoint(const CPoint2d& point, const CTol& tol = CContext::gTol) const;
    // Appends the y values of the arc at x; false when there are none.
    bool GetY(double x, std::vector<double>& values) const;
    // A copy of this arc that runs from the first point to the second when both lie on it;
    // otherwise an unchanged copy.
    CCircArc2d cutArcByPoint(const CPoint2d& first, const CPoint2d& second) const;

    // Up to two meeting points: the first found in `first`, the next in `second`; an output
    // that gets no point keeps its value.
    bool intersectWith(const CLinearEntity2d& line, int& count, CPoint2d& first, CPoint2d& second,
                       const CTol& tol = CContext::gTol) const;
    bool intersectWith(const CCircArc2d& other, int& count, CPoint2d& first, CPoint2d& second,
                       const CTol& tol = CContext::gTol) const;

    CCircArc2d& setCenter(const CPoint2d& centre);
    CCircArc2d& setRadius(double radius);
    // Stored as passed, not normalised.
    CCircArc2d& setRefVec(const CVector2d& refVec);
    CCircArc2d& setAngles(double startAngle, double endAngle);
    CCircArc2d& setToComplement();
    CCircArc2d& set(const CPoint2d& centre, double radius);
    CCircArc2d& set(const CPoint2d& centre, double radius, double startAngle, double endAngle,
                    const CVector2d& refVec, bool isClockWise);
    CCircArc2d& set(const CPoint2d& start, const CPoint2d& end, double value, bool isHeight);

    // Not supported: these throw.
    CCircArc2d& set(const CPoint2d& start, const CPoint2d& onArc, const CPoint2d& end);
    CCircArc2d& set(const CPoint2d& start, const CPoint2d& onArc, const CPoint2d& end,
                    KeGe::ErrorCondition& error);
    CCircArc2d& set(const CCurve2d& first, const CCurve2d& second, double radius,
                    double& firstParam, double& secondParam, bool& success);
    CCircArc2d& set(const CCurve2d& first, const CCurve2d& second, const CCurve2d& third,
                    double& firstParam, double& secondParam, double& thirdParam, bool& success);
    bool tangent(const CPoint2d& point, CLine2d& line, const CTol& tol = CContext::gTol) const;
    bool tangent(const CPoint2d& point, CLine2d& line, const CTol& tol,
                 KeGe::ErrorCondition& error) const;
    bool isInside(const CPoint2d& point, const CTol& tol = CContext::gTol) const;

private:
    CImpCircArc2d& arc();
    const CImpCircArc2d& arc() const;
};

}  // namespace kest::geometry
