/*
 * Declares the implementation behind a 2D block, with public fields that its methods and its owner
 * read and write directly. Movements change those fields in place.
 */
#pragma once
// The data of a CBoundBlock2d: base point and two directions.

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/imp/ImpEntity2d.h"

namespace kest::geometry {

class CImpBoundBox2d : public CImpEntity2d {
public:
    CImpBoundBox2d() : CImpEntity2d(KeGe::kBoundBlock2d) {}
    // In each initialiser the name outside the brackets is the member and the one inside is the
    // parameter.
    CImpBoundBox2d(const CPoint2d& base, const CVector2d& dir1, const CVector2d& dir2)
        : CImpEntity2d(KeGe::kBoundBlock2d), base(base), dir1(dir1), dir2(dir2) {}

    bool isKindOf(KeGe::EntityId kind) const override;
    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override;
    void transformBy(const CMatrix2d& m) override;
    void translateBy(const CVector2d& v) override;
    void rotateBy(double angle, const CPoint2d& centre) override;
    void mirror(const CLine2d& line) override;
    void scaleBy(double factor, const CPoint2d& centre) override;
    // Containment; the tolerance is not used.
    bool isOn(const CPoint2d& point, const CTol& tol) const override;

    // Replaces the kind along with the geometry.
    void assign(const CImpBoundBox2d& other);
    bool contains(const CPoint2d& point) const;

    // The corners are base, base + dir1, base + dir1 + dir2 and base + dir2. The directions are
    // whole edges, so their lengths matter, and they need not be perpendicular.
    CPoint2d base;
    CVector2d dir1;
    CVector2d dir2;
};

}  // namespace kest::geometry
