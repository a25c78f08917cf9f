#pragma once
// A chain of plane curves, kept as copies of its own. Its parameter is the index of a piece
// plus the fraction of that piece's interval.

#include <memory>
#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Curve2d.h"

using AcGeVoidPointerArray = AcArray<void*>;

class AcGeCompositeCurve2d : public AcGeCurve2d {
public:
    AcGeCompositeCurve2d() = default;
    // Copies each AcGeCurve2d the array points to; null entries are passed over.
    explicit AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList);
    AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other);
    AcGeCompositeCurve2d& operator=(const AcGeCompositeCurve2d& other);

    // The pieces themselves (AcGeCurve2d pointers), owned by the composite.
    void getCurveList(AcGeVoidPointerArray& curveList) const;
    AcGeCompositeCurve2d& setCurveList(const AcGeVoidPointerArray& curveList);

    AcGe::EntityId type() const override { return AcGe::kCompositeCrv2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCompositeCrv2d || AcGeCurve2d::isKindOf(kind);
    }
    AcGeEntity2d* copy() const override { return new AcGeCompositeCurve2d(*this); }

    void getInterval(double& start, double& end) const override;
    AcGePoint2d evalPoint(double param) const override;
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d closestPointTo(const AcGePoint2d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double length(double fromParam, double toParam) const override;

private:
    // The piece a parameter falls on and the piece's own parameter there.
    const AcGeCurve2d* pieceAt(double param, double& local) const;
    // The piece nearest to the point.
    size_t nearestPiece(const AcGePoint2d& point, const AcGeTol& tol) const;

    std::vector<std::unique_ptr<AcGeCurve2d>> m_pieces;
};
