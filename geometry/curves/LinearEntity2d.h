#pragma once
// Public base of the straight 2D curves: lines, rays and segments.

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/Curve2d.h"

namespace kest::geometry {

class CImpLinearEntity2d;
class CLine2d;

class CLinearEntity2d : public CCurve2d {
public:
    ~CLinearEntity2d() override;

    // Copies only the kind, as the curve base does.
    CLinearEntity2d& operator=(const CLinearEntity2d& other);

    bool intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                       const CTol& tol = CContext::gTol) const;
    bool overlap(const CLinearEntity2d& other, CLinearEntity2d*& common,
                 const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CLinearEntity2d& other, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CLinearEntity2d& other, const CTol& tol = CContext::gTol) const;
    // On one carrier line: parallel, and the other's point on this entity's carrier line.
    bool isColinearTo(const CLinearEntity2d& other, const CTol& tol = CContext::gTol) const;
    // The line through the point, perpendicular to this entity.
    void getPerpLine(const CPoint2d& point, CLine2d& line) const;
    CPoint2d pointOnLine() const;
    // The unit direction.
    CVector2d direction() const;
    void getLine(CLine2d& line) const;

protected:
    CLinearEntity2d();
    CLinearEntity2d(const CLinearEntity2d& other);

private:
    const CImpLinearEntity2d& linear() const;
};

}  // namespace kest::geometry
