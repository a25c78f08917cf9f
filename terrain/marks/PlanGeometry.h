#pragma once
// The plan predicates of the mark calculation from surface points: exact tests, no tolerance.

#include "platform/ge/Point2d.h"

namespace dtm {

struct PlanSegment {
    // The infinite segment: every coordinate +infinity, it meets nothing.
    PlanSegment();
    PlanSegment(double x1, double y1, double x2, double y2);
    PlanSegment(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGePoint2d start;
    AcGePoint2d end;
};

struct PlanTriangle {
    PlanTriangle(double x0, double y0, double x1, double y1, double x2, double y2);

    // 0 is p0-p1, 1 is p1-p2, 2 is p2-p0; any other index the infinite segment.
    PlanSegment Edge(int i) const;

    AcGePoint2d p0;
    AcGePoint2d p1;
    AcGePoint2d p2;
};

// Edges and corners count as inside, either winding; a zero-area triangle holds its line.
bool PointInTriangle(const double& px, const double& py, const double& x1, const double& y1,
                     const double& x2, const double& y2, const double& x3, const double& y3);
// Closed segments; collinear overlapping segments and touching ends intersect.
bool SegmentsIntersect(const double& ax1, const double& ay1, const double& ax2, const double& ay2,
                       const double& bx1, const double& by1, const double& bx2, const double& by2);
bool SegmentTouchesTriangle(const PlanSegment& s, const PlanTriangle& t);
// The crossing of the unbounded lines; (0, 0) for parallel distinct lines, b's end for one
// line.
AcGePoint2d LineIntersection(const PlanSegment& a, const PlanSegment& b);

}  // namespace dtm
