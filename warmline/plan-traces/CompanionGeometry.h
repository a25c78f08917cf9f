#pragma once
// Where a trace segment's companions lie, from the segment's ends alone: the corners of a
// channel's walls, its outline, and the drainage line.

#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

namespace wl::plan {

// The wall corner at an outline vertex between the outline's two directions there, on
// their bisector at the wall offset from both. When they run opposite, swap picks the side.
AcGePoint2d CanalWallCorner(const AcGePoint2d& vertex, const AcGeVector2d& first,
                            const AcGeVector2d& second, double offset, bool swap);

// The direction in which a segment from a to b leaves `end`; false when neither end is there.
bool LeavingDirection(const AcGePoint2d& end, const AcGePoint2d& a, const AcGePoint2d& b,
                      AcGeVector2d& direction);

// The corners at one end of a channel segment, given the direction into the segment and
// the directions of the channel segments leaving the same end: an open end gets its two
// wall ends, one neighbour a mitre, several the end itself between the outermost walls.
void AppendEndCorners(const AcGePoint2d& end, const AcGeVector2d& inward,
                      const std::vector<AcGeVector2d>& neighbours, double offset,
                      AcGePoint2dArray& corners);

// The corners by ascending polar angle about the segment's middle; of two at the same angle
// the later stays.
void AppendOrderedAboutMiddle(const AcGePoint2dArray& corners, const AcGePoint2d& start,
                              const AcGePoint2d& end, AcGePoint2dArray& outline);

// The line parallel to the segment at the offset, on the left of its direction for side 0
// and on the right for any other; the start's side first.
void AppendDrainageLine(const AcGePoint2d& start, const AcGePoint2d& end, int side, double offset,
                        AcGePoint2dArray& points);

// Every point equals some point of `among`.
bool AllPointsAmong(const AcGePoint2dArray& points, const AcGePoint2dArray& among);

}  // namespace wl::plan
