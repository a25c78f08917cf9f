#pragma once
// One segment of a plan polyline, measured as the kernel builds it from its bulge.

#include <optional>

#include "platform/ge/CircArc2d.h"
#include "platform/ge/LinearEnt2d.h"

namespace geometry::detail {

class PlanSegment2d {
public:
    // A segment shorter than this is a point: it is passed over where a fraction of it
    // would be taken.
    static constexpr double kDegenerate = 1e-9;

    PlanSegment2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    bool isBulged() const { return m_bulged; }
    const AcGePoint2d& start() const { return m_start; }
    const AcGePoint2d& end() const { return m_end; }
    const AcGeCircArc2d& arc() const { return m_arc; }
    AcGeLineSeg2d chord() const { return AcGeLineSeg2d(m_start, m_end); }
    const AcGeCurve2d& curve() const;

    double length() const;
    // The point after the fraction of the length (of the sweep for an arc).
    AcGePoint2d pointAt(double fraction) const;
    // The length from the start to a point of the arc.
    double arcLengthTo(double param) const { return m_arc.length(m_arc.startAng(), param); }
    // |chord - (to start + to end)|: how far a point lies off the straight segment.
    double chordDefect(const AcGePoint2d& point) const;
    // The length from the start to a point on the segment (within 1e-9 of the chord's
    // defect when straight); none for a point off it.
    std::optional<double> lengthTo(const AcGePoint2d& point) const;
    // The part of the length from the start to a point on the segment (within 1e-8 of the
    // chord's defect when straight); none for a point off it or a segment of no length.
    std::optional<double> fractionTo(const AcGePoint2d& point) const;
    // fractionTo of the straight segment between two points, without building it.
    static std::optional<double> straightFractionTo(const AcGePoint2d& start,
                                                    const AcGePoint2d& end,
                                                    const AcGePoint2d& point);
    // The same with the chord, start.distanceTo(end), taken once for many points.
    static std::optional<double> straightFractionTo(const AcGePoint2d& start,
                                                    const AcGePoint2d& end, double chord,
                                                    const AcGePoint2d& point);
    AcGePoint2d closestPointTo(const AcGePoint2d& point) const;

private:
    AcGePoint2d m_start;
    AcGePoint2d m_end;
    bool m_bulged;
    AcGeCircArc2d m_arc;
    AcGeLineSeg2d m_line;
};

}  // namespace geometry::detail
