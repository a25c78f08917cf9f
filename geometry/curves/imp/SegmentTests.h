#pragma once
// Segment tests shared by the segment class and the free helpers. Internal to the library.

#include "geometry/core/Point2d.h"

namespace kest::geometry {

// Q on the segment A-B within e: nearly collinear (a threshold that grows with Q's
// coordinates), then at A, not behind A (a dot product below -behind), at B, or short of B.
bool isPointOnSegment(const CPoint2d& a, const CPoint2d& b, const CPoint2d& q, double e,
                      double behind);

// Segment crossing that reports a shared end point first, so that collinear segments meeting
// end to end still give their common point.
bool IntersectSegmentWithSegmentEndsFirst(const CPoint2d& p1, const CPoint2d& p2,
                                          const CPoint2d& p3, const CPoint2d& p4, CPoint2d& point,
                                          const double& tolerance);

}  // namespace kest::geometry
