#pragma once
// Where the decoration's dimensions go, as plain geometry: the chain of leader points along
// one segment, and the angle notes where segments meet.

#include <vector>

#include "model/network/HeatMainSegment.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

namespace wl::plan {

// Two points between which one aligned dimension is drawn.
struct LeaderPair {
    AcGePoint2d from;
    AcGePoint2d to;
};

// An angle note at a vertex: a point one unit along each segment and along the bisector, and
// the angle between the segments (0 to pi).
struct AngleNote {
    AcGePoint2d vertex;
    AcGePoint2d first;
    AcGePoint2d second;
    AcGePoint2d bisector;
    double angle;
};

// From the first point on, each step goes to the nearest point not yet reached (the later
// one of equal distances): the steps as pairs.
std::vector<LeaderPair> ChainByNearest(std::vector<AcGePoint2d> points);

// A note for every pair of the segments meeting at the vertex whose angle is neither within
// half a degree of 0, a right angle nor a straight one.
std::vector<AngleNote> AngleNotesAt(const AcGePoint2d& vertex,
                                    const std::vector<CHeatMainSegment>& segments);

}  // namespace wl::plan
