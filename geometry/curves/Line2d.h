#pragma once
// The infinite 2D line through a base point along a vector; the vector also sets the
// parameter scale (the point of parameter t is base + t*vector).

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

class CImpLine;

class CLine2d : public CLinearEntity2d {
public:
    static const CLine2d kXAxis;
    static const CLine2d kYAxis;

    // Through the origin along the X axis.
    CLine2d();
    // The vector is kept as passed: not normalised, and a zero vector is accepted.
    CLine2d(const CPoint2d& point, const CVector2d& vector);
    CLine2d(const CPoint2d& first, const CPoint2d& second);
    CLine2d(const CLine2d& other);
    CLine2d& operator=(const CLine2d& other);

    CLine2d& set(const CPoint2d& point, const CVector2d& vector);
    CLine2d& set(const CPoint2d& first, const CPoint2d& second);

private:
    CImpLine& line();
    const CImpLine& line() const;
};

}  // namespace kest::geometry
