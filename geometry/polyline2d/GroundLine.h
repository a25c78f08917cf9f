#pragma once
// Ground lines: segment lines whose x is the station along the route and whose y the level.
// Nothing assumes that x grows along the line; segments are walked in vertex order.

#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

// The level on the first segment that covers x (the lower end of a vertical one).
bool GetGroundLineY(const CSegmentLine2d& line, double x, double& y);

// The piece between the stations, its ends interpolated: it starts at the first level at x1
// and ends at the last level at x2. False, `out` empty, when either station is off the line.
bool CutLineByX(double x1, double x2, const CSegmentLine2d& source, CSegmentLine2d& out);
// The whole vertices that cover the stretch from x1 to x2, without interpolation.
bool ExtendedCutLineByX(double x1, double x2, const CSegmentLine2d& source, CSegmentLine2d& out);

// For two lines that cross exactly twice: the stretch of `a` between the crossings (in a's
// direction), that of `b` back from the second to the first, and the closed ring of both.
// When b fails, `pieceA` may already be set.
bool SegmentLineIsetAndJoin(const CSegmentLine2d& a, const CSegmentLine2d& b,
                            CSegmentLine2d& pieceA, CSegmentLine2d& pieceB, CSegmentLine2d& joined);

}  // namespace kest::geometry
