/*
 * Implements assignment and tolerance comparisons for 2D and 3D scale factors, using the vector
 * tolerance as an absolute limit on each difference.
 */
#include "platform/ge/Scale.h"

#include <cmath>

const AcGeScale2d AcGeScale2d::kIdentity;
const AcGeScale3d AcGeScale3d::kIdentity;

AcGeScale2d& AcGeScale2d::set(double x, double y) {
    sx = x;
    sy = y;
    return *this;
}

bool AcGeScale2d::isProportional(const AcGeTol& tol) const {
    // Signs count: (1, -1) is not proportional, although both factors have the same size.
    return std::fabs(sx - sy) <= tol.equalVector();
}

bool AcGeScale2d::isEqualTo(const AcGeScale2d& other, const AcGeTol& tol) const {
    return std::fabs(sx - other.sx) <= tol.equalVector() &&
           std::fabs(sy - other.sy) <= tol.equalVector();
}

AcGeScale3d& AcGeScale3d::set(double x, double y, double z) {
    sx = x;
    sy = y;
    sz = z;
    return *this;
}

bool AcGeScale3d::isProportional(const AcGeTol& tol) const {
    // Both others are compared with sx, so sy and sz may differ from each other by up to twice the
    // tolerance.
    return std::fabs(sx - sy) <= tol.equalVector() && std::fabs(sx - sz) <= tol.equalVector();
}

bool AcGeScale3d::isEqualTo(const AcGeScale3d& other, const AcGeTol& tol) const {
    return std::fabs(sx - other.sx) <= tol.equalVector() &&
           std::fabs(sy - other.sy) <= tol.equalVector() &&
           std::fabs(sz - other.sz) <= tol.equalVector();
}
