#pragma once
// The two lines at a distance on either side of an open line of straight segments, and the
// pair of offset points at one point of such a line. Offsets are taken in plan; a point of a
// 3D chain keeps the height of the vertex it belongs to.
//
// The first output is the left-hand side, seen from the first point towards the last, for a
// distance d >= 0; a negative distance swaps the sides (the first output is then the
// right-hand line at |d|), so that the two outputs never mix sides.
//
// End mode: 0 both ends square to their segments; 1 vertical at the start; 2 vertical at the
// end; 3 vertical at both ends; any other value acts as 0. A vertical end runs along the Y
// axis through the end point, so the offset line ends at the end point's x; at a vertical
// segment, which an offset along Y cannot leave, the end is square instead.

#include <cstddef>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"

namespace kest::geometry {

bool IsVerticalStart(int endMode);
bool IsVerticalEnd(int endMode);

// The pair at the vertex `index` of a chain of at least two points, by the start, end or
// corner rule. False, outputs untouched, for an index past the chain or a shorter chain.
bool EquidistantPointsAtChainVertex(const std::vector<CPoint3d>& chain, std::size_t index,
                                    double distance, int endMode, CPoint3d& left, CPoint3d& right);

// The left and right runs of a chain, replacing the runs' contents. An end point whose offset
// segment would run against the chain (the mitre of the neighbouring corner has passed it) is
// left out. Repeated points are not removed here. False, runs untouched, for fewer than two
// points.
bool EquidistantChain(const std::vector<CPoint3d>& chain, double distance, int endMode,
                      std::vector<CPoint3d>& left, std::vector<CPoint3d>& right);

// Offset lines of a plan line; repeated points are removed first. False, outputs untouched,
// for fewer than two distinct points (a line whose points all coincide has no direction).
bool GetEqidistancePoints(const std::vector<CPoint2d>& points, double distance,
                          std::vector<CPoint2d>& left, std::vector<CPoint2d>& right, int endMode);

// The pair at the point `point` of a plan line: the vertex rules at a vertex, else the points
// square to the first segment that holds it. False, outputs untouched, when the line has fewer
// than two distinct points or no segment holds the point.
bool GetEqidistancePoint(const std::vector<CPoint2d>& points, double distance,
                         const CPoint2d& point, CPoint2d& left, CPoint2d& right, int endMode);

}  // namespace kest::geometry
