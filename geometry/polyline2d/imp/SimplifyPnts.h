#pragma once
// Douglas-Peucker thinning of 2D point lists: an interior point is dropped when it lies no
// farther than the threshold from the chord of the stretch it belongs to.

#include <vector>

#include "geometry/core/Point2d.h"

namespace kest::geometry {

// The first and last points always stay. A closed list (first point equal to the last)
// measures from that common point, so a ring keeps its shape.
void SimplifyPntsImpl(std::vector<CPoint2d>& points, const double& threshold);
// As above; points equal (global tolerance) to one of `keep` are never dropped.
void SimplifyPntsImpl(std::vector<CPoint2d>& points, const std::vector<CPoint2d>& keep,
                      const double& threshold);

// The largest distance of any point from the chord through the first and last points; 0 for
// fewer than three points.
double GetChordDeviation(const std::vector<CPoint2d>& points);

double PointDistance2d(double x1, double y1, double x2, double y2);
// Foot of the perpendicular from (x, y) on the line through (x1, y1) and (x2, y2); the first
// point itself when the two coincide (global tolerance).
void PerpendicularFoot2d(double x1, double y1, double x2, double y2, double x, double y,
                         double& footX, double& footY);
double PointToLineDistance2d(double x1, double y1, double x2, double y2, double x, double y);
// a > b, or a and b within e.
bool GreaterOrEqualTol(double a, double b, double e);

}  // namespace kest::geometry
