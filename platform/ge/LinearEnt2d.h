#pragma once
// Straight plane curves: the unbounded line and the segment. Both are a base point and a
// vector; the parameter t names the point base + t * vector (a segment runs from 0 to 1).

#include "platform/ge/Curve2d.h"
#include "platform/ge/Vector2d.h"

class AcGeLinearEnt2d : public AcGeCurve2d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(kind);
    }

    AcGePoint2d pointOnLine() const { return m_point; }
    // The unit direction; zero for an entity of no length.
    AcGeVector2d direction() const;

    AcGePoint2d evalPoint(double param) const override { return m_point + m_vector * param; }
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d closestPointTo(const AcGePoint2d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double length(double fromParam, double toParam) const override;

    // Parallel entities, overlapping ones included, do not intersect.
    bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The stretch two collinear entities share, new, for the caller to delete; false when
    // they share none.
    bool overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& overlap,
                 const AcGeTol& tol = AcGeContext::gTol) const;

protected:
    AcGeLinearEnt2d(const AcGePoint2d& point, const AcGeVector2d& vector)
        : m_point(point), m_vector(vector) {}

    // The parameter widened by the point tolerance at both bounded ends.
    bool withinBounds(double param, const AcGeTol& tol) const;

    AcGePoint2d m_point;
    AcGeVector2d m_vector;
};

class AcGeLine2d : public AcGeLinearEnt2d {
public:
    // The X axis.
    AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis) {}
    AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector)
        : AcGeLinearEnt2d(point, vector) {}
    AcGeLine2d(const AcGePoint2d& first, const AcGePoint2d& second)
        : AcGeLinearEnt2d(first, second - first) {}

    AcGe::EntityId type() const override { return AcGe::kLine2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLine2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    AcGeEntity2d* copy() const override { return new AcGeLine2d(*this); }
    void getInterval(double& start, double& end) const override;
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    // From the origin to (1, 0).
    AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis) {}
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end)
        : AcGeLinearEnt2d(start, end - start) {}

    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLineSeg2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    AcGeEntity2d* copy() const override { return new AcGeLineSeg2d(*this); }
    void getInterval(double& start, double& end) const override;

    AcGePoint2d startPoint() const { return m_point; }
    AcGePoint2d endPoint() const { return m_point + m_vector; }
    AcGePoint2d midPoint() const { return m_point + m_vector * 0.5; }
    double length() const { return m_vector.length(); }
    using AcGeLinearEnt2d::length;
};
