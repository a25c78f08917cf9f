/*
 * Compares marks field by field within a tolerance read from CContext::gTol at call time, so
 * changing that global changes the results.
 */
#include "geometry/core/DistMark.h"

#include <cmath>

#include "geometry/core/Tol.h"

namespace kest::geometry {

bool operator==(const DistMark& a, const DistMark& b) {
    const double e = CContext::gTol.equalPoint();
    return std::fabs(a.dist - b.dist) < e && std::fabs(a.value - b.value) < e;
}

bool operator!=(const DistMark& a, const DistMark& b) { return !(a == b); }

}  // namespace kest::geometry
