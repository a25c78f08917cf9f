/*
 * Builds and changes a ray held as a base point and a vector in a CImpRay2d. Each constructor
 * installs that implementation, and the private accessors cast to it without a check.
 */
#include "geometry/curves/Ray2d.h"

#include <memory>

#include "geometry/curves/imp/ImpRay2d.h"

namespace kest::geometry {

CRay2d::CRay2d() { replaceImp(std::make_unique<CImpRay2d>()); }

CRay2d::CRay2d(const CPoint2d& point, const CVector2d& vector) {
    replaceImp(std::make_unique<CImpRay2d>(point, vector));
}

// The vector runs the full way between the points: (1, 1) and (4, 5) give (3, 4), whose length 5
// is kept.
CRay2d::CRay2d(const CPoint2d& first, const CPoint2d& second) : CRay2d(first, second - first) {}

// The stored vector, not the unit direction: a copy keeps the parameter scale.
CRay2d::CRay2d(const CRay2d& other) : CLinearEntity2d(other) {
    replaceImp(std::make_unique<CImpRay2d>(other.ray().base, other.ray().vector));
}

CRay2d& CRay2d::operator=(const CRay2d& other) {
    // Assignment writes into the implementation this ray already has instead of installing a new
    // one.
    if (this != &other) ray().assign(other.ray());
    return *this;
}

CImpRay2d& CRay2d::ray() { return static_cast<CImpRay2d&>(imp()); }

const CImpRay2d& CRay2d::ray() const { return static_cast<const CImpRay2d&>(imp()); }

CRay2d& CRay2d::set(const CPoint2d& point, const CVector2d& vector) {
    ray().set(point, vector);
    return *this;
}

CRay2d& CRay2d::set(const CPoint2d& first, const CPoint2d& second) {
    return set(first, second - first);
}

}  // namespace kest::geometry
