#pragma once
// The zone a trace segment keeps clear: the rectangle D wide on both sides of the segment
// and D beyond each end.

#include "platform/ge/Point2d.h"

namespace wl {

class CHeatMainSegment;

// The points of a polyline offset by D to the side of the turn angle (+pi/2 left, -pi/2
// right), mitred at the corners; false for fewer than two points or a point repeated.
bool OffsetPolyline(double angle, double distance, const AcGePoint2dArray& points,
                    AcGePoint2dArray& offset);

// The ring of eight points (start cap, left side, end cap, right side); false for a segment
// of no length, whose zone has no direction.
bool BuildCollisionZone(double distance, const CHeatMainSegment& segment, AcGePoint2dArray& ring);

}  // namespace wl
