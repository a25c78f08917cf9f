/*
 * Stores a parallelogram as a base point and two direction vectors in a CImpBoundBox2d, reached
 * through box(). Questions about extent go through getMinMaxPoints, which reduces the four corners
 * to an axis-aligned box. extend and setToBox write such a box back through the two-point set, so
 * a slanted shape does not survive them.
 */
#include "geometry/curves/BoundBlock2d.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpBoundBox2d.h"

namespace kest::geometry {

namespace {

// Initialised for its side effect of registering the maker under kBoundBlock2d; the bool itself is
// not read.
[[maybe_unused]] const bool registered =
    registerEntity2dMaker(KeGe::kBoundBlock2d, makeDefaultEntity2d<CBoundBlock2d>);

}  // namespace

CBoundBlock2d::CBoundBlock2d() : CEntity2d(new CImpBoundBox2d()) {}

CBoundBlock2d::CBoundBlock2d(const CPoint2d& first, const CPoint2d& second) : CBoundBlock2d() {
    set(first, second);
}

CBoundBlock2d::CBoundBlock2d(const CPoint2d& base, const CVector2d& dir1, const CVector2d& dir2)
    : CEntity2d(new CImpBoundBox2d(base, dir1, dir2)) {}

CBoundBlock2d::CBoundBlock2d(const CBoundBlock2d& other) : CEntity2d(other) {
    CPoint2d base;
    CVector2d dir1;
    CVector2d dir2;
    other.get(base, dir1, dir2);
    replaceImp(std::make_unique<CImpBoundBox2d>(base, dir1, dir2));
}

CBoundBlock2d& CBoundBlock2d::operator=(const CBoundBlock2d& other) {
    if (this != &other) box().assign(other.box());
    return *this;
}

// The cast is unchecked: it relies on each constructor having installed a CImpBoundBox2d.
CImpBoundBox2d& CBoundBlock2d::box() { return static_cast<CImpBoundBox2d&>(imp()); }

const CImpBoundBox2d& CBoundBlock2d::box() const {
    return static_cast<const CImpBoundBox2d&>(imp());
}

// The corners may come in any order, because the base takes the smaller coordinates and the
// extents are absolute. (3,1) and (1,4) give base (1,1), dir1 (2,0) and dir2 (0,3).
CBoundBlock2d& CBoundBlock2d::set(const CPoint2d& first, const CPoint2d& second) {
    return set(CPoint2d(std::min(first.x, second.x), std::min(first.y, second.y)),
               CVector2d(std::fabs(first.x - second.x), 0.0),
               CVector2d(0.0, std::fabs(first.y - second.y)));
}

CBoundBlock2d& CBoundBlock2d::set(const CPoint2d& base, const CVector2d& dir1,
                                  const CVector2d& dir2) {
    box().base = base;
    box().dir1 = dir1;
    box().dir2 = dir2;
    return *this;
}

void CBoundBlock2d::get(CPoint2d& base, CVector2d& dir1, CVector2d& dir2) const {
    base = box().base;
    dir1 = box().dir1;
    dir2 = box().dir2;
}

void CBoundBlock2d::getMinMaxPoints(CPoint2d& minPoint, CPoint2d& maxPoint) const {
    const CImpBoundBox2d& b = box();
    minPoint = maxPoint = b.base;
    // Directions may point any way, so the base need not be the minimum. Base (0,0) with dir1
    // (2,1) and dir2 (-1,2) gives (-1,0) and (2,3).
    for (const CPoint2d& corner : {b.base + b.dir1, b.base + b.dir1 + b.dir2, b.base + b.dir2}) {
        minPoint.set(std::min(minPoint.x, corner.x), std::min(minPoint.y, corner.y));
        maxPoint.set(std::max(maxPoint.x, corner.x), std::max(maxPoint.y, corner.y));
    }
}

CBoundBlock2d& CBoundBlock2d::extend(const CPoint2d& point) {
    CPoint2d minPoint;
    CPoint2d maxPoint;
    getMinMaxPoints(minPoint, maxPoint);
    // A block collapsed onto the origin counts as empty; without this test the origin would stay
    // inside every block grown from the default one.
    if (minPoint == maxPoint && maxPoint == CPoint2d::kOrigin) return set(point, point);
    minPoint.set(std::min(minPoint.x, point.x), std::min(minPoint.y, point.y));
    maxPoint.set(std::max(maxPoint.x, point.x), std::max(maxPoint.y, point.y));
    return set(minPoint, maxPoint);
}

CBoundBlock2d& CBoundBlock2d::swell(double distance) {
    // Only the length changes, not the heading: (3,0) swollen by 2 becomes (5,0).
    for (CVector2d* dir : {&box().dir1, &box().dir2}) {
        *dir = dir->normal(CContext::gTol) * (dir->length() + distance);
    }
    return *this;
}

bool CBoundBlock2d::contains(const CPoint2d& point) const { return box().contains(point); }

bool CBoundBlock2d::isDisjoint(const CBoundBlock2d& other) const {
    CPoint2d thisMin;
    CPoint2d thisMax;
    CPoint2d otherMin;
    CPoint2d otherMax;
    getMinMaxPoints(thisMin, thisMax);
    other.getMinMaxPoints(otherMin, otherMax);
    // Strict comparisons make shared edges count as contact. Slanted blocks whose min-max boxes
    // overlap are not disjoint here, even if the parallelograms themselves stay apart.
    return otherMax.x < thisMin.x || otherMin.x > thisMax.x || otherMax.y < thisMin.y ||
           otherMin.y > thisMax.y;
}

// The test is on direction, not just on parallel sides: a rectangle whose dir1 runs along -X or Y
// is refused.
bool CBoundBlock2d::isBox() const {
    return box().dir1.isPerpendicularTo(box().dir2, CContext::gTol) &&
           box().dir1.isCodirectionalTo(CVector2d::kXAxis, CContext::gTol);
}

CBoundBlock2d& CBoundBlock2d::setToBox(bool) {
    CPoint2d minPoint;
    CPoint2d maxPoint;
    getMinMaxPoints(minPoint, maxPoint);
    return set(minPoint, maxPoint);
}

}  // namespace kest::geometry
