#pragma once
// Operations on a plain list of points taken as an open line of straight segments.

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"

namespace kest::geometry {

// Thins the list by distance from the chord; the threshold is `factor` times the largest
// deviation. False, list unchanged, for a factor outside [0, 1] or fewer than two points.
bool SimplifyPnts(std::vector<CPoint2d>& points, double factor, const CTol& tol);
// As above; points equal to one of `keep` are never removed.
bool SimplifyPnts(std::vector<CPoint2d>& points, const std::vector<CPoint2d>& keep, double factor,
                  const CTol& tol);

// Of each run of neighbouring equal points the first stays. False for fewer than two points
// and when every point equals its neighbour (list unchanged).
bool RemoveDuplicatePnts(std::vector<CPoint2d>& points, const CTol& tol);

// Centroid of the ring; the list repeats its first point at its end (no closing edge is
// added). The origin for a zero area or fewer than two points.
CPoint2d centroid(const std::vector<CPoint2d>& points);

// Some segment between neighbouring points holds the point (ends included); false for fewer
// than two points.
bool IsOnArray(const std::vector<CPoint2d>& points, const CPoint2d& point, const CTol& tol);

// Smoothing belongs to the CAD hook: mode 0 and 1 forward to it, any other mode leaves `out`;
// without a hook `out` is a copy of the points.
void SmoothLine(const std::vector<CPoint2d>& points, int mode, double a, double b, double c,
                std::vector<CPoint2d>& out);

}  // namespace kest::geometry
