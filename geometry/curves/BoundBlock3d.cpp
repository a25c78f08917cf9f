/*
 * Stores a parallelepiped as a base point and three edge vectors in a CImpBoundBox3d, and derives
 * its extents from the eight corners on demand. Copying and assignment are left to CEntity3d,
 * since the class adds no fields of its own. Growing the block is unsupported, so a new shape has
 * to come in through set.
 */
#include "geometry/curves/BoundBlock3d.h"

#include <algorithm>

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpBoundBox3d.h"

namespace kest::geometry {

namespace {

[[maybe_unused]] const bool registered =
    registerEntity3dCopier(KeGe::kBoundBlock3d, copyEntity3d<CBoundBlock3d>);

}  // namespace

CBoundBlock3d::CBoundBlock3d()
    : CBoundBlock3d(CPoint3d::kOrigin, CVector3d::kXAxis, CVector3d::kYAxis, CVector3d::kZAxis) {}

CBoundBlock3d::CBoundBlock3d(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
                             const CVector3d& dir3)
    : CEntity3d(new CImpBoundBox3d(base, dir1, dir2, dir3)) {}

CBoundBlock3d::CBoundBlock3d(const CBoundBlock3d& other) = default;

CBoundBlock3d& CBoundBlock3d::operator=(const CBoundBlock3d& other) {
    CEntity3d::operator=(other);
    return *this;
}

// Unchecked cast, valid because the constructors that build a block from values install a
// CImpBoundBox3d.
const CImpBoundBox3d& CBoundBlock3d::box() const {
    return static_cast<const CImpBoundBox3d&>(imp());
}

CBoundBlock3d& CBoundBlock3d::set(const CPoint3d& base, const CVector3d& dir1,
                                  const CVector3d& dir2, const CVector3d& dir3) {
    static_cast<CImpBoundBox3d&>(imp()).set(base, dir1, dir2, dir3);
    return *this;
}

// The base is `first` itself and the spans keep their signs, so edges may point backwards: (2,0,0)
// to (0,1,3) gives dir1 (-2,0,0). Use getMinMaxPoints for ordered corners.
CBoundBlock3d& CBoundBlock3d::set(const CPoint3d& first, const CPoint3d& second) {
    const CVector3d span = second - first;
    return set(first, {span.x, 0.0, 0.0}, {0.0, span.y, 0.0}, {0.0, 0.0, span.z});
}

void CBoundBlock3d::get(CPoint3d& base, CVector3d& dir1, CVector3d& dir2, CVector3d& dir3) const {
    base = box().base();
    dir1 = box().dir(0);
    dir2 = box().dir(1);
    dir3 = box().dir(2);
}

void CBoundBlock3d::getMinMaxPoints(CPoint3d& minPoint, CPoint3d& maxPoint) const {
    minPoint = maxPoint = box().base();
    // Each bit of the number says whether one direction is added: corner 5, binary 101, is base +
    // dir(0) + dir(2). Corner 0 is the base, already taken as the starting value.
    for (int corner = 1; corner < 8; ++corner) {
        CPoint3d p = box().base();
        for (int i = 0; i < 3; ++i) {
            if (corner & (1 << i)) p += box().dir(i);
        }
        minPoint.set(std::min(minPoint.x, p.x), std::min(minPoint.y, p.y),
                     std::min(minPoint.z, p.z));
        maxPoint.set(std::max(maxPoint.x, p.x), std::max(maxPoint.y, p.y),
                     std::max(maxPoint.z, p.z));
    }
}

// Throws before anything is changed, so the block keeps its value.
CBoundBlock3d& CBoundBlock3d::extend(const CPoint3d&) { throwNotImplemented3d(); }

CBoundBlock3d& CBoundBlock3d::swell(double) { throwNotImplemented3d(); }

}  // namespace kest::geometry
