#pragma once
// The 2D ray from its base point along its vector.

#include "geometry/curves/imp/ImpVectorLine2d.h"

namespace kest::geometry {

class CImpRay2d : public CImpVectorLine2d {
public:
    explicit CImpRay2d(const CPoint2d& base = CPoint2d::kOrigin,
                       const CVector2d& vector = CVector2d::kXAxis)
        : CImpVectorLine2d(KeGe::kRay2d, base, vector) {}

    bool isKindOf(KeGe::EntityId kind) const override;
    // The base point, or a point in the ray's direction from it.
    bool isOn(const CPoint2d& point, const CTol& tol) const override;
    void getInterval(CInterval& interval, CPoint2d& start, CPoint2d& end) const override;
    void getInterval(CInterval& interval) const override;
    double length(double fromParam, double toParam, double tol) const override;
    // A ray never degenerates; the outputs stay as they were.
    bool isDegenerate(CEntity2d*& entity, const CTol& tol) const override;
    bool isDegenerate(KeGe::EntityId& kind, const CTol& tol) const override;
    // Both write a point and answer false: a ray has no end points of its own.
    bool hasStartPoint(CPoint2d& start) const override;
    bool hasEndPoint(CPoint2d& end) const override;
    CPoint2d evalPoint(double param, int derivativeCount,
                       std::vector<CVector2d>& derivatives) const override;
    // Writes the meeting point of the carrier lines even when it lies off the ray.
    bool intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                       const CTol& tol) const override;
};

}  // namespace kest::geometry
