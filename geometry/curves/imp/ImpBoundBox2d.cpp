/*
 * Implements a 2D block as a parallelogram spanned by two edge vectors from a base point.
 * Movements treat the base as a position and the edges as vectors, and the containment test
 * rebuilds the four corners from them.
 */
#include "geometry/curves/imp/ImpBoundBox2d.h"

#include <cmath>
#include <numbers>

#include "geometry/curves/Line2d.h"

namespace kest::geometry {

bool CImpBoundBox2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kBoundBlock2d || kind == KeGe::kEntity2d;
}

bool CImpBoundBox2d::isEqualTo(const CImpEntity2d* other, const CTol& tol) const {
    // The cast yields null both for a null argument and for another class. Fields are compared in
    // order, so the same block with dir1 and dir2 swapped is unequal.
    const auto* block = dynamic_cast<const CImpBoundBox2d*>(other);
    return block != nullptr && block->kind() == kind() && base.isEqualTo(block->base, tol) &&
           dir1.isEqualTo(block->dir1, tol) && dir2.isEqualTo(block->dir2, tol);
}

void CImpBoundBox2d::transformBy(const CMatrix2d& m) {
    base.transformBy(m);
    dir1.transformBy(m);
    dir2.transformBy(m);
}

// Edge vectors have no position, so a shift leaves them alone.
void CImpBoundBox2d::translateBy(const CVector2d& v) { base += v; }

void CImpBoundBox2d::rotateBy(double angle, const CPoint2d& centre) {
    base.rotateBy(angle, centre);
    dir1.rotateBy(angle);
    dir2.rotateBy(angle);
}

void CImpBoundBox2d::mirror(const CLine2d& line) {
    base.mirror(line);
    const CVector2d axis = line.direction();
    dir1.mirror(axis);
    dir2.mirror(axis);
}

void CImpBoundBox2d::scaleBy(double factor, const CPoint2d& centre) {
    base.scaleBy(factor, centre);
    dir1 *= factor;
    dir2 *= factor;
}

bool CImpBoundBox2d::isOn(const CPoint2d& point, const CTol&) const { return contains(point); }

void CImpBoundBox2d::assign(const CImpBoundBox2d& other) {
    setKind(other.kind());
    base = other.base;
    dir1 = other.dir1;
    dir2 = other.dir2;
}

// Adds up the angles under which the edges are seen. From the centre of a square that is four
// quarter turns, a full turn; from an outside point it is less. On an edge, that edge alone gives
// half a turn and the others the rest.
bool CImpBoundBox2d::contains(const CPoint2d& point) const {
    const CPoint2d corners[] = {base, base + dir1, base + dir1 + dir2, base + dir2};
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        const CVector2d toCorner = corners[i] - point;
        // A corner itself subtends no angle; it belongs to the block as the edges do.
        if (toCorner.x == 0.0 && toCorner.y == 0.0) return true;
        // The modulo closes the outline from the last corner back to the first.
        sum += toCorner.angleTo(corners[(i + 1) % 4] - point);
    }
    return std::fabs(2.0 * std::numbers::pi - sum) < CContext::gTol.equalAngle();
}

}  // namespace kest::geometry
