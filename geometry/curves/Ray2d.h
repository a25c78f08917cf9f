#pragma once
// The 2D ray from a base point along a vector.

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

class CImpRay2d;

class CRay2d : public CLinearEntity2d {
public:
    // From the origin along the X axis.
    CRay2d();
    // The vector is kept as passed: not normalised, and a zero vector is accepted.
    CRay2d(const CPoint2d& point, const CVector2d& vector);
    CRay2d(const CPoint2d& first, const CPoint2d& second);
    CRay2d(const CRay2d& other);
    CRay2d& operator=(const CRay2d& other);

    CRay2d& set(const CPoint2d& point, const CVector2d& vector);
    CRay2d& set(const CPoint2d& first, const CPoint2d& second);

private:
    CImpRay2d& ray();
    const CImpRay2d& ray() const;
};

}  // namespace kest::geometry
