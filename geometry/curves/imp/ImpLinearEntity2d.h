#pragma once
// Implementation base of the 2D linear entities: adds the straight-line operations, each of
// which refuses with the 2D "not implemented" error unless a kind overrides it.

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/imp/ImpCurve2d.h"

namespace kest::geometry {

class CLine2d;
class CLinearEntity2d;

class CImpLinearEntity2d : public CImpCurve2d {
public:
    using CImpCurve2d::CImpCurve2d;

    virtual bool intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                               const CTol& tol) const;
    virtual bool overlap(const CLinearEntity2d& other, CLinearEntity2d*& common,
                         const CTol& tol) const;
    virtual bool isParallelTo(const CLinearEntity2d& other, const CTol& tol) const;
    virtual bool isPerpendicularTo(const CLinearEntity2d& other, const CTol& tol) const;
    virtual bool isColinearTo(const CLinearEntity2d& other, const CTol& tol) const;
    virtual void getPerpLine(const CPoint2d& point, CLine2d& line) const;
    virtual CPoint2d pointOnLine() const;
    virtual CVector2d direction() const;
    virtual void getLine(CLine2d& line) const;

protected:
    // Whether a point of the other entity's carrier line also lies within that entity's own
    // extent: a segment by its point test with `tol`, a ray by its own with the global
    // tolerance; any other kind has no extent to leave.
    static bool isWithinExtent(const CLinearEntity2d& other, const CPoint2d& point,
                               const CTol& tol);
    // Parallel directions under the global tolerance and the other's point on this carrier
    // line within the equal-point value of `tol`.
    static bool sharesCarrier(const CPoint2d& base, const CVector2d& along,
                              const CLinearEntity2d& other, const CTol& tol);
};

}  // namespace kest::geometry
