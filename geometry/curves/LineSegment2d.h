#pragma once
// The 2D segment from a start point (parameter 0) to an end point (parameter 1).

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

class CImpLineSegment2d;

class CLineSegment2d : public CLinearEntity2d {
public:
    // From (0, 0) to (1, 0).
    CLineSegment2d();
    CLineSegment2d(const CPoint2d& start, const CPoint2d& end);
    // From the point to the point plus the vector.
    CLineSegment2d(const CPoint2d& point, const CVector2d& vector);
    CLineSegment2d(const CLineSegment2d& other);
    CLineSegment2d& operator=(const CLineSegment2d& other);

    CLineSegment2d& set(const CPoint2d& start, const CPoint2d& end);
    CLineSegment2d& set(const CPoint2d& point, const CVector2d& vector);
    // Segments tangent to curves are not supported: both throw.
    CLineSegment2d& set(const CCurve2d& first, const CCurve2d& second, double& firstParam,
                        double& secondParam, bool& success);
    CLineSegment2d& set(const CCurve2d& curve, const CPoint2d& point, double& param, bool& success);

    CPoint2d startPoint() const;
    CPoint2d endPoint() const;
    CPoint2d midPoint() const;
    // The stored ends, valid as long as the segment lives.
    const CPoint2d& startPointRef() const;
    const CPoint2d& endPointRef() const;
    // start + t * (end - start), for any t.
    CPoint2d baryComb(double t) const;

    using CCurve2d::length;
    double length() const;
    // The distance from the start point, not from the segment; the curve forms with a
    // tolerance give the distance from the segment.
    double distanceTo(const CPoint2d& point) const;
    double distanceTo(const CPoint2d& point, const CTol& tol) const;
    double distanceTo(const CCurve2d& curve, const CTol& tol = CContext::gTol) const;
    // The perpendicular bisector.
    void getBisector(CLine2d& line) const;
    // Appends the y at x when x lies in the segment's x range (both ends of a vertical
    // segment); false, with the list unchanged, outside it.
    bool GetY(double x, std::vector<double>& values) const;

private:
    CImpLineSegment2d& segment();
    const CImpLineSegment2d& segment() const;
};

}  // namespace kest::geometry
