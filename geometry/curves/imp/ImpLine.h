#pragma once
// The infinite 2D line.

#include "geometry/curves/imp/ImpVectorLine2d.h"

namespace kest::geometry {

class CImpLine : public CImpVectorLine2d {
public:
    explicit CImpLine(const CPoint2d& base = CPoint2d::kOrigin,
                      const CVector2d& vector = CVector2d::kXAxis)
        : CImpVectorLine2d(KeGe::kLine2d, base, vector) {}

    bool isKindOf(KeGe::EntityId kind) const override;
    // The cross product with the unnormalised vector: the distance that passes shrinks as the
    // vector grows.
    bool isOn(const CPoint2d& point, const CTol& tol) const override;
    bool isOn(double param, const CTol& tol) const override;
    bool isOn(const CPoint2d& point, double& param, const CTol& tol) const override;
    void reverseParam() override;
    bool setInterval(const CInterval& interval) override;
    void setInterval() override;
    // Signed distance from the base point in units of the vector; the point is not projected.
    double paramOf(const CPoint2d& point, const CTol& tol) const override;
    double length(double fromParam, double toParam, double tol) const override;
    void boundBlock(const CInterval& range, CBoundBlock2d& block) const override;
    void boundBlock(CBoundBlock2d& block) const override;
    void orthoBoundBlock(const CInterval& range, CBoundBlock2d& block) const override;
    void orthoBoundBlock(CBoundBlock2d& block) const override;
    bool hasStartPoint(CPoint2d& start) const override;
    bool hasEndPoint(CPoint2d& end) const override;
    CPoint2d evalPoint(double param, int derivativeCount,
                       std::vector<CVector2d>& derivatives) const override;
    CPoint2d evalPoint(double param) const override;
    // n points one vector apart, ending at the base point.
    void getSamplePoints(int count, std::vector<CPoint2d>& points) const override;
    bool intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                       const CTol& tol) const override;
};

}  // namespace kest::geometry
