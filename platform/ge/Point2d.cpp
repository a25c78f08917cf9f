/*
 * Implements the in-place arithmetic and transformations of 2D points. Matrix work, including
 * rotation, passes through `setToProduct`, which treats the point as having a third coordinate of
 * 1, and nearly all results are stored by `set`.
 */
#include "platform/ge/Point2d.h"

#include <cmath>

#include "platform/ge/Matrix2d.h"

const AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};

AcGePoint2d& AcGePoint2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}

AcGePoint2d& AcGePoint2d::setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p) {
    // All three sums are finished before anything is stored, so the source may be this same point.
    const double xx = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2);
    const double yy = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2);
    const double w = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2);
    // A projective matrix needs the divide: sums (4, 6) with w = 2 give (2, 3). At w = 0 the
    // undivided sums are kept.
    if (w != 1.0 && w != 0.0) return set(xx / w, yy / w);
    return set(xx, yy);
}

AcGePoint2d& AcGePoint2d::setToSum(const AcGePoint2d& p, const AcGeVector2d& v) {
    return set(p.x + v.x, p.y + v.y);
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& matrix) {
    const AcGePoint2d copy = *this;
    return setToProduct(matrix, copy);
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
    return transformBy(AcGeMatrix2d::rotation(angle, wrtPoint));
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
    // Scales the offset from the fixed point: (3, 2) by 2 about (1, 1) becomes (5, 3).
    return set(wrtPoint.x + (x - wrtPoint.x) * factor, wrtPoint.y + (y - wrtPoint.y) * factor);
}

AcGePoint2d& AcGePoint2d::operator*=(double scale) { return set(x * scale, y * scale); }
AcGePoint2d& AcGePoint2d::operator/=(double scale) { return set(x / scale, y / scale); }
AcGePoint2d& AcGePoint2d::operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
AcGePoint2d& AcGePoint2d::operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    // The limit is on straight-line distance, not on each coordinate separately.
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d operator*(const AcGeMatrix2d& matrix, const AcGePoint2d& point) {
    AcGePoint2d result;
    return result.setToProduct(matrix, point);
}
