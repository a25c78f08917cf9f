#pragma once
// Parallelogram b + s*d1 + t*d2, s and t in [0, 1]: the bounding block of 2D curves.

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/Entity2d.h"

namespace kest::geometry {

class CImpBoundBox2d;

class CBoundBlock2d : public CEntity2d {
public:
    // All zero.
    CBoundBlock2d();
    // The axis-aligned box of the two points.
    CBoundBlock2d(const CPoint2d& first, const CPoint2d& second);
    CBoundBlock2d(const CPoint2d& base, const CVector2d& dir1, const CVector2d& dir2);
    CBoundBlock2d(const CBoundBlock2d& other);
    CBoundBlock2d& operator=(const CBoundBlock2d& other);

    CBoundBlock2d& set(const CPoint2d& first, const CPoint2d& second);
    CBoundBlock2d& set(const CPoint2d& base, const CVector2d& dir1, const CVector2d& dir2);
    void get(CPoint2d& base, CVector2d& dir1, CVector2d& dir2) const;
    // Per coordinate the least and greatest over the four corners.
    void getMinMaxPoints(CPoint2d& minPoint, CPoint2d& maxPoint) const;

    // Grows the box of the corners to take in the point (a rotated block becomes
    // axis-aligned); the all-zero default block becomes the point itself.
    CBoundBlock2d& extend(const CPoint2d& point);
    // Lengthens each direction by the distance; the base stays.
    CBoundBlock2d& swell(double distance);
    // The corner angles seen from the point sum to a full turn; edges count as inside.
    bool contains(const CPoint2d& point) const;
    // The two min-max boxes have no point in common (touching is not disjoint).
    bool isDisjoint(const CBoundBlock2d& other) const;
    // Axis-aligned: d1 along +X and perpendicular to d2.
    bool isBox() const;
    // Becomes the axis-aligned box of its corners; the flag is not consulted.
    CBoundBlock2d& setToBox(bool toBox);

private:
    CImpBoundBox2d& box();
    const CImpBoundBox2d& box() const;
};

}  // namespace kest::geometry
