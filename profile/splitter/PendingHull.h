#pragma once
// The convex hull of the points an earth line's simplification holds since its anchor, kept as
// they come along the profile, so that the pending point farthest from a chord is found among
// a few hull vertices instead of all the points. A point that does not come after the last
// along the profile leaves the hull unknown until it is cleared.

#include <vector>

#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

class CPendingHull {
public:
    // The points come in order along `along`, the profile's base line.
    explicit CPendingHull(const AcGeVector2d& along) : m_along(along) {}

    void Clear();
    void Add(const AcGePoint2d& point);
    // Whether every point added lies nearer than `reach` to the line through the two points;
    // false where that is not known, or the line has no direction.
    bool AllWithin(const AcGePoint2d& from, const AcGePoint2d& to, double reach) const;

private:
    AcGeVector2d m_along;
    // The chains' vertices from the first point, which keeps the products small.
    AcGePoint2d m_origin;
    std::vector<AcGeVector2d> m_lower;
    std::vector<AcGeVector2d> m_upper;
    double m_last = 0.0;
    bool m_known = true;
};
