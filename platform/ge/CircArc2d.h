#pragma once
// A circular arc in the plane: centre, radius, a unit reference vector and start and end
// angles measured from it, anticlockwise, or clockwise for a clockwise arc
// (0 <= start < end <= start + 2 pi). The parameter is that angle. An arc of no radius is a
// point of no length.

#include "platform/ge/LinearEnt2d.h"

class AcGeCircArc2d : public AcGeCurve2d {
public:
    // The unit circle about the origin.
    AcGeCircArc2d();
    AcGeCircArc2d(const AcGePoint2d& center, double radius);
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                  const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    // From `start` to `end`. With `bulgeFlag` the bulge is the arc's height over its chord,
    // otherwise the tangent of a quarter of its included angle; positive anticlockwise.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                  bool bulgeFlag = true);

    // From `start` through `point` to `end`; collinear points make an arc of no radius at
    // the start.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& point, const AcGePoint2d& end);

    AcGeCircArc2d& set(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                       bool bulgeFlag = true);
    AcGeCircArc2d& set(const AcGePoint2d& start, const AcGePoint2d& point, const AcGePoint2d& end);

    AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCircArc2d || AcGeCurve2d::isKindOf(kind);
    }
    AcGeEntity2d* copy() const override { return new AcGeCircArc2d(*this); }

    AcGePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }
    AcGeVector2d refVec() const { return m_refVec; }
    bool isClockWise() const { return m_clockwise; }
    AcGePoint2d startPoint() const { return evalPoint(m_startAngle); }
    AcGePoint2d endPoint() const { return evalPoint(m_endAngle); }

    void getInterval(double& start, double& end) const override;
    AcGePoint2d evalPoint(double param) const override;
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d closestPointTo(const AcGePoint2d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double length(double fromParam, double toParam) const override;
    // Within the full circle, its rim included within the tolerance.
    bool isInside(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;

    // True when there is at least one point; `count` is 0, 1 or 2, a tangent giving one.
    // Coincident circles share no point here.
    bool intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& first,
                       AcGePoint2d& second, const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc2d& other, int& count, AcGePoint2d& first,
                       AcGePoint2d& second, const AcGeTol& tol = AcGeContext::gTol) const;

private:
    // The angle of a point about the centre in the arc's sense, in [start, start + 2 pi).
    double angleOf(const AcGePoint2d& point) const;
    // The point lies on the arc's span of angles, or at one of its ends.
    bool spans(const AcGePoint2d& point, const AcGeTol& tol) const;

    AcGePoint2d m_center;
    double m_radius = 1.0;
    AcGeVector2d m_refVec = AcGeVector2d::kXAxis;
    bool m_clockwise = false;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
