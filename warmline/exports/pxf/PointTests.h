#pragma once
// Two points' equality within a tolerance, as `isEqualTo` has it, told in line where the points
// coincide or lie far apart: the builders' searches meet far more of those than of near ones.
// A plan point's lying on a plan segment, as `AcGeLineSeg2d::isOn` has it, told without making
// the segment, and its distance's exceeding the reach told from the squares where they settle it.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "platform/ge/Point3d.h"

namespace wl {

// A point stands on a pipe under it in plan within this of it, and at its end within that of the
// end, in drawing units: the supports stand on the pipes' axes, the pipes at the runs' heights
// below them, and a node at a pipe's end lies on the run there.
inline constexpr double kOnPipe = 0.1;
inline constexpr double kAtEnd = 0.01;

// Below this a coordinate difference squared could vanish: the quick tests leave it alone.
inline constexpr double kLeastApart = 1e-150;

// Whether `std::hypot(dx, dy)` exceeds the reach. The sum of the squares tells it where it lies
// clear of the reach's square by far more than the roundings of either, even of squares that
// vanish or overflow, once the reach's own square does neither; only near the reach is the
// distance itself worked out.
inline bool FartherThan(double dx, double dy, double reach) {
    if (kLeastApart <= reach && reach <= 1.0 / kLeastApart) {
        const double squared = dx * dx + dy * dy;
        const double bound = reach * reach;
        if (squared < bound * (1.0 - 1e-9)) return false;
        if (squared > bound * (1.0 + 1e-9)) return true;
    }
    return std::hypot(dx, dy) > reach;
}

// Whether the points differ by more than twice the tolerance on some axis, so that their
// distance, however it rounds, exceeds the tolerance.
inline bool FarApart(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
    const double apart = std::max(2.0 * tol, kLeastApart);
    return std::fabs(a.x - b.x) > apart || std::fabs(a.y - b.y) > apart ||
           std::fabs(a.z - b.z) > apart;
}

// Whether the points lie within `tol` of each other, exactly as `isEqualTo` with that point
// tolerance tells it.
inline bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
    if (a.x - b.x == 0.0 && a.y - b.y == 0.0 && a.z - b.z == 0.0) return 0.0 <= tol;
    return !FarApart(a, b, tol) && a.distanceTo(b) <= tol;
}

// Whether the plan point lies within `tol` of the plan segment from `a` to `b`, exactly as
// `AcGeLineSeg2d(a, b).isOn(point, tol)` tells it: the same closest point, distance and
// tolerance, the curves' few units in the last place of the point's coordinates included.
inline bool OnPlanSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point,
                          double tol) {
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double squared = vx * vx + vy * vy;
    // std::clamp and std::max spelt out on values, which stay in registers; a parameter that
    // is not a number stays so, as there.
    double param = 0.0;
    if (squared != 0.0) {
        const double along = ((point.x - a.x) * vx + (point.y - a.y) * vy) / squared;
        param = along < 0.0 ? 0.0 : 1.0 < along ? 1.0 : along;
    }
    const double x = std::fabs(point.x);
    const double y = std::fabs(point.y);
    const double least = 16.0 * DBL_EPSILON * (x < y ? y : x);
    const double reach = tol < least ? least : tol;
    return !FartherThan(a.x + vx * param - point.x, a.y + vy * param - point.y, reach);
}

// The point of the segment from `a` to `b` at the plan position of a point over it: the plan
// is in drawing units and the heights in metres, so a point nearest in space would move along a
// sloping pipe with the drawing's scale and leave the station it is drawn at.
inline AcGePoint3d PointInPlanOn(const AcGePoint3d& a, const AcGePoint3d& b,
                                 const AcGePoint3d& point) {
    const AcGeVector3d along = b - a;
    const double planSquared = along.x * along.x + along.y * along.y;
    if (planSquared == 0.0) return a;
    const double share = ((point.x - a.x) * along.x + (point.y - a.y) * along.y) / planSquared;
    return a + along * std::clamp(share, 0.0, 1.0);
}

// The end of the segment from `a` to `b` within `kAtEnd` of the point's foot on it in plan: a
// point past an end, as on the bend the pipe ends at, or just short of it, stands at the end, for
// a piece split off there would have no length. The nearer in height where both are (a vertical
// step), the start on a tie.
struct PlanEndUnder {
    bool atStart = false;
    double height = 0.0;  // how far the end lies from the point in height
};

inline std::optional<PlanEndUnder> FindPlanEnd(const AcGePoint3d& a, const AcGePoint3d& b,
                                               const AcGePoint3d& point) {
    const AcGePoint3d foot = PointInPlanOn(a, b, point);
    const auto height = [&](const AcGePoint3d& end) {
        return FartherThan(end.x - foot.x, end.y - foot.y, kAtEnd) ? DBL_MAX
                                                                   : std::fabs(end.z - point.z);
    };
    const double start = height(a);
    const double end = height(b);
    if (start == DBL_MAX && end == DBL_MAX) return std::nullopt;
    return PlanEndUnder{start <= end, std::min(start, end)};
}

}  // namespace wl
