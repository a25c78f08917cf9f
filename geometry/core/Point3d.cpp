/*
 * Orders points of space and moves them by matrix, rotation or scaling. Rotation and scaling work
 * on the offset from the centre and then add the centre back, without building a matrix.
 */
#include "geometry/core/Point3d.h"

#include <type_traits>

#include "geometry/core/Matrix3d.h"

namespace kest::geometry {

static_assert(std::is_trivially_copyable_v<CPoint3d> && sizeof(CPoint3d) == 3 * sizeof(double));

namespace {

bool inside(double value, double band) { return value < band && value > -band; }

}  // namespace

bool CPoint3d::operator<(const CPoint3d& p) const {
    const double e = CContext::gTol.equalPoint();
    // A later coordinate decides only when the earlier ones agree within the tolerance; z is
    // compared exactly.
    if (!inside(x - p.x, e)) return x < p.x;
    if (!inside(y - p.y, e)) return y < p.y;
    return z < p.z;
}

CPoint3d& CPoint3d::setToProduct(const CMatrix3d& m, const CPoint3d& p) {
    // All three sums are finished before set runs, which lets transformBy pass the point itself as
    // p.
    return set(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
               m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
               m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3));
}

CPoint3d& CPoint3d::transformBy(const CMatrix3d& m) { return setToProduct(m, *this); }

CPoint3d& CPoint3d::rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) {
    CVector3d offset = *this - centre;
    offset.rotateBy(angle, axis.normal(CContext::gTol));
    return *this = centre + offset;
}

CPoint3d& CPoint3d::scaleBy(double factor, const CPoint3d& centre) {
    return *this = centre + (*this - centre) * factor;
}

}  // namespace kest::geometry
