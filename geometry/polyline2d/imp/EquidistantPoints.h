#pragma once
// The pairs of points at a distance on either side of a vertex of a polyline, for the offset
// lines of composite curves. Only x and y take part; both outputs keep the vertex's z. The
// left side is the left of travel from the first vertex towards the last.

#include "geometry/core/Point3d.h"

namespace kest::geometry {

// With `vertical` the offset runs along the Y axis, by d over the cosine of the edge's angle
// to the X axis (so that it lies d from the edge); a vertical edge is offset square to it, as
// without the flag. Otherwise the offset is perpendicular to the edge and `left` is on the
// left side at |d| whatever the sign of d.
void EquidistantPointsAtStart(const CPoint3d& first, const CPoint3d& next, double distance,
                              CPoint3d& left, CPoint3d& right, bool vertical);
void EquidistantPointsAtEnd(const CPoint3d& last, const CPoint3d& previous, double distance,
                            CPoint3d& left, CPoint3d& right, bool vertical);
// The mitre points at a distance d from both edges at a corner; on a straight run (or where
// the polyline turns back on itself) the points perpendicular to the incoming edge. For d >= 0
// `first` is on the left side, for d < 0 on the right side.
void EquidistantPointsAtVertex(const CPoint3d& previous, const CPoint3d& vertex,
                               const CPoint3d& next, double distance, CPoint3d& first,
                               CPoint3d& second);

}  // namespace kest::geometry
