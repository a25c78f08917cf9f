#include "warmline/shell/PointHelpers.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/base/strings/WinFormat.h"

namespace wl {

namespace {

constexpr double kTolerance = 1e-6;

bool Near(double a, double b) { return std::fabs(a - b) < kTolerance; }

// The crossing lies behind the segment's end by at least the segment's length.
bool WouldTurnRound(const CVector2d& segment, const CVector2d& endToCrossing) {
    // A segment clearly longer than the way to the crossing keeps its length's root above
    // that way's root, so the answer is known without the angle; the margin is far above the
    // roots' rounding, and a way too short to scale so is left to the full test.
    const double way = endToCrossing.lengthSqrd();
    if (way >= std::numeric_limits<double>::min() && segment.lengthSqrd() > way * (1.0 + 1e-12))
        return false;
    return segment.angleTo(endToCrossing) >= std::numbers::pi / 2 &&
           segment.length() <= endToCrossing.length();
}

}  // namespace

void ToGeomPoint(const AcGePoint2d& from, CPoint2d& to) { to.set(from.x, from.y); }
void ToAcGePoint(const CPoint2d& from, AcGePoint2d& to) { to.set(from.x, from.y); }
void ToGeomVector(const AcGeVector2d& from, CVector2d& to) { to.set(from.x, from.y); }
void ToAcGeVector(const CVector2d& from, AcGeVector2d& to) { to.set(from.x, from.y); }

bool IsEqualPoint(const AcGePoint2d& a, const AcGePoint2d& b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

bool IsEqualPoint(const CPoint2d& a, const CPoint2d& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

bool IsEqualPoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

bool ExtendToIntersection(CPoint2d& a1, CPoint2d& a2, CPoint2d& b1, CPoint2d& b2) {
    const CVector2d u = a2 - a1;
    const CVector2d v = b2 - b1;
    const double d = u.x * v.y - u.y * v.x;
    if (std::fabs(d) < kTolerance) return true;
    const double p = u.x * a1.y - u.y * a1.x;
    const double q = v.x * b1.y - v.y * b1.x;
    const CPoint2d crossing((v.x * p - u.x * q) / d, (v.y * p - u.y * q) / d);
    if (WouldTurnRound(u, crossing - a2) || WouldTurnRound(v, crossing - b2)) return true;
    a2 = crossing;
    b2 = crossing;
    return true;
}

CString FormatPoint(const CPoint2d& point) {
    return platform::FormatWin(L"{%.6f;%.6f}", point.x, point.y).c_str();
}

}  // namespace wl
