#pragma once
// Plan predicates whose sign is always right: a quick floating-point answer where its error
// bound allows, else an exact evaluation in floating-point expansions. The quick answers are
// inline, as the triangulation asks them for every step of every walk.

#include <cmath>
#include <limits>

namespace dtm {

struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
};

namespace exact {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon() / 2.0;
// Relative error bounds of the plain determinants (Shewchuk's first-stage bounds).
constexpr double kOrientationBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;
constexpr double kInCircleBound = (10.0 + 96.0 * kEpsilon) * kEpsilon;

int Orientation(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c);
int InCircle(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c, const PlanPoint& d);

inline int SignOf(double value) { return (value > 0.0) - (value < 0.0); }

}  // namespace exact

// Positive when a, b, c turn counter-clockwise, negative when clockwise, zero on one line.
inline int OrientationSign(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c) {
    const double left = (a.x - c.x) * (b.y - c.y);
    const double right = (a.y - c.y) * (b.x - c.x);
    const double det = left - right;
    if (std::fabs(det) > exact::kOrientationBound * (std::fabs(left) + std::fabs(right)))
        return exact::SignOf(det);
    return exact::Orientation(a, b, c);
}

// For a, b, c counter-clockwise: positive when d lies inside their circle, zero on it.
inline int InCircleSign(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c,
                        const PlanPoint& d) {
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double bc = bdx * cdy - cdx * bdy, ca = cdx * ady - adx * cdy, ab = adx * bdy - bdx * ady;
    const double aLift = adx * adx + ady * ady;
    const double bLift = bdx * bdx + bdy * bdy;
    const double cLift = cdx * cdx + cdy * cdy;
    const double det = aLift * bc + bLift * ca + cLift * ab;
    const double permanent = aLift * (std::fabs(bdx * cdy) + std::fabs(cdx * bdy)) +
                             bLift * (std::fabs(cdx * ady) + std::fabs(adx * cdy)) +
                             cLift * (std::fabs(adx * bdy) + std::fabs(bdx * ady));
    if (std::fabs(det) > exact::kInCircleBound * permanent) return exact::SignOf(det);
    return exact::InCircle(a, b, c, d);
}

}  // namespace dtm
