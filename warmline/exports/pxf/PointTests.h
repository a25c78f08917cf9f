#pragma once
// Two points' equality within a tolerance, as `isEqualTo` has it, told in line where the points
// coincide or lie far apart: the builders' searches meet far more of those than of near ones.

#include <algorithm>
#include <cmath>

#include "platform/ge/Point3d.h"

namespace wl {

// Below this a coordinate difference squared could vanish: the quick tests leave it alone.
inline constexpr double kLeastApart = 1e-150;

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

}  // namespace wl
