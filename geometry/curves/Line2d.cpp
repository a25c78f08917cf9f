/*
 * Keeps a base point and a vector in a CImpLine, which the constructors install and the setters
 * and assignment then edit in place.
 */
#include "geometry/curves/Line2d.h"

#include <memory>

#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpLine.h"

namespace kest::geometry {

namespace {

// Runs during static initialisation, so that CEntity2d::copy() can find the maker for kLine2d.
[[maybe_unused]] const bool registered =
    registerEntity2dMaker(KeGe::kLine2d, makeDefaultEntity2d<CLine2d>);

}  // namespace

const CLine2d CLine2d::kXAxis(CPoint2d::kOrigin, CVector2d::kXAxis);
const CLine2d CLine2d::kYAxis(CPoint2d::kOrigin, CVector2d::kYAxis);

CLine2d::CLine2d() { replaceImp(std::make_unique<CImpLine>()); }

CLine2d::CLine2d(const CPoint2d& point, const CVector2d& vector) {
    replaceImp(std::make_unique<CImpLine>(point, vector));
}

CLine2d::CLine2d(const CPoint2d& first, const CPoint2d& second) : CLine2d(first, second - first) {}

// The stored vector, not the unit direction: a copy keeps the parameter scale.
CLine2d::CLine2d(const CLine2d& other) : CLinearEntity2d(other) {
    // The base copy leaves a bare CImpEntity2d; the cast in line() is valid only once this
    // replaces it.
    replaceImp(std::make_unique<CImpLine>(other.line().base, other.line().vector));
}

CLine2d& CLine2d::operator=(const CLine2d& other) {
    if (this != &other) line().assign(other.line());
    return *this;
}

CImpLine& CLine2d::line() { return static_cast<CImpLine&>(imp()); }

const CImpLine& CLine2d::line() const { return static_cast<const CImpLine&>(imp()); }

CLine2d& CLine2d::set(const CPoint2d& point, const CVector2d& vector) {
    line().set(point, vector);
    return *this;
}

CLine2d& CLine2d::set(const CPoint2d& first, const CPoint2d& second) {
    return set(first, second - first);
}

}  // namespace kest::geometry
