/*
 * Classifies a point against a directed segment and applies plane matrices to points. Rotation,
 * mirroring and scaling each build a matrix and go through transformBy, so setToProduct holds the
 * only point-matrix arithmetic.
 */
#include "geometry/core/Point2d.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "geometry/core/Matrix2d.h"

namespace kest::geometry {

static_assert(std::is_trivially_copyable_v<CPoint2d> && sizeof(CPoint2d) == 2 * sizeof(double));

namespace {

bool inside(double value, double band) { return value < band && value > -band; }

}  // namespace

KeGe::KeGeClassifySide CPoint2d::classify(const CPoint2d& a, const CPoint2d& b, const CTol&) const {
    const double f = std::max(std::fabs(x), std::fabs(y)) * 1e-11;
    const CVector2d ab = b - a;
    const CVector2d ap = *this - a;
    // Cross product of the segment direction and the offset from its start: positive to the left,
    // negative to the right. From (0, 0) to (10, 0), the point (3, 2) gives 10 * 2 - 0 * 3 = 20,
    // so kLeft.
    const double e = ab.x * ap.y - ab.y * ap.x;
    if (!inside(e, f)) {
        if (e > 0.0) return KeGe::kLeft;
        if (e < 0.0) return KeGe::kRight;
    }
    if (ap.x * ab.x < -f || ap.y * ab.y < -f) return KeGe::kBehind;
    const double lengthAb = ab.length();
    const double lengthAp = ap.length();
    if (lengthAp > lengthAb && !inside(lengthAb - lengthAp, f)) return KeGe::kBeyond;
    if (inside(ap.x, f) && inside(ap.y, f)) return KeGe::kAtStart;
    if (inside(x - b.x, f) && inside(y - b.y, f)) return KeGe::kAtEnd;
    return KeGe::kBetween;
}

CPoint2d& CPoint2d::setToProduct(const CMatrix2d& m, const CPoint2d& p) {
    // Both coordinates are computed before set stores either, so p may be this very point, as in
    // transformBy.
    return set(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2));
}

CPoint2d& CPoint2d::transformBy(const CMatrix2d& m) { return setToProduct(m, *this); }

CPoint2d& CPoint2d::rotateBy(double angle, const CPoint2d& centre) {
    return transformBy(CMatrix2d::rotation(angle, centre));
}

CPoint2d& CPoint2d::mirror(const CLine2d& line) { return transformBy(CMatrix2d::mirroring(line)); }

CPoint2d& CPoint2d::scaleBy(double factor, const CPoint2d& centre) {
    return transformBy(CMatrix2d::scaling(factor, centre));
}

CPoint2d operator*(const CMatrix2d& m, const CPoint2d& p) {
    CPoint2d result;
    return result.setToProduct(m, p);
}

}  // namespace kest::geometry
