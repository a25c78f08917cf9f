#pragma once
// Tests of straight segments and point chains against each other.

#include "platform/ge/Point2d.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace geometry {

// Whether segment p0-p1 touches or crosses segment q0-q1. End points lying on the other
// segment are reported (so collinear overlaps give their ends), else the crossing point.
bool intersect(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& q0,
               const AcGePoint2d& q1, AcGePoint2dArray& points);
// Whether the two polylines have a common point.
bool intersect(const polyline2d& first, const polyline2d& second);
// An end of segment 2 on segment 1 counts as an intersection, an end of segment 1 on
// segment 2 does not; collinear segments never intersect.
bool isSegmentAndSegmentIntersect(const double& x1, const double& y1, const double& x2,
                                  const double& y2, const double& x3, const double& y3,
                                  const double& x4, const double& y4);
// Two consecutive points closer than the tolerance.
bool HasOverlapedVertex(const AcGePoint2dArray& points, double tol);
// A stretch longer than the tolerance that a segment of each chain shares; `start` and
// `end` hold the ends of the last shared stretch looked at.
bool HasOverlapedSegment(const AcGePoint2dArray& first, const AcGePoint2dArray& second,
                         AcGePoint2d& start, AcGePoint2d& end, double tol);

// Draws the polyline self-test into model space and reports discrepancies on the
// command line; a sound polyline prints nothing.
void polyline2d_test();

}  // namespace geometry
