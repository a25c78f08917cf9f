#include "warmline/profile-objects/notes/PipeDepths.h"

#include <algorithm>
#include <cmath>

#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/notes/ProfileTraces.h"

namespace wl::profile {

namespace {

constexpr double kSide = 0.01;

bool Covers(double a, double b, double station) { return a <= station && station <= b; }

// The depth of the pipe at the station, when the trace covers the station moved by `side`;
// vertical traces give none.
bool PipeDepthOnSide(const CHeatMainSegment& trace, double station, double side, double groundMark,
                     double& depth) {
    const kest::geometry::CPoint2d& start = trace.GetProfStart();
    const kest::geometry::CPoint2d& end = trace.GetProfEnd();
    if (std::abs(start.x - end.x) < 1e-6) return false;
    if (!Covers(std::min(start.x, end.x), std::max(start.x, end.x), station + side)) return false;
    const double mark = start.y + (end.y - start.y) * (station - start.x) / (end.x - start.x);
    depth = groundMark - mark;
    return true;
}

// The deepest pipe on each side so far, taking one more trace.
void TakePipeDepths(const CHeatMainSegment& trace, double station, double groundMark,
                    double& leftDepth, double& rightDepth) {
    double depth = 0.0;
    if (PipeDepthOnSide(trace, station, -kSide, groundMark, depth))
        leftDepth = std::max(leftDepth, depth);
    if (PipeDepthOnSide(trace, station, kSide, groundMark, depth))
        rightDepth = std::max(rightDepth, depth);
}

// Each side through the frame's station index, which hands out only the traces near it. The
// deepest pipe does not depend on the order the traces come in, but for a depth of zero: the
// first of +0 and -0 stays, so that case takes every trace in the collection's order.
bool PipeDepthsNear(CKestObject* frame, double station, double groundMark, double& leftDepth,
                    double& rightDepth) {
    const auto deepestOnSide = [&](double side, double& deepest) {
        return VisitProfileTraceSegmentsNear(
            frame, station + side, [&](const CHeatMainSegment& trace) {
                double depth = 0.0;
                if (PipeDepthOnSide(trace, station, side, groundMark, depth))
                    deepest = std::max(deepest, depth);
            });
    };
    double left = leftDepth, right = rightDepth;
    bool traced = deepestOnSide(-kSide, left);
    traced = deepestOnSide(kSide, right) && traced;
    if (left == 0.0 || right == 0.0) {
        left = leftDepth;
        right = rightDepth;
        traced = VisitProfileTraceSegments(frame, [&](const CHeatMainSegment& trace) {
            TakePipeDepths(trace, station, groundMark, left, right);
        });
    }
    leftDepth = left;
    rightDepth = right;
    return traced;
}

}  // namespace

void PipeDepthsAt(const std::vector<CHeatMainSegment>& traces, double station, double groundMark,
                  double& leftDepth, double& rightDepth) {
    for (const CHeatMainSegment& trace : traces)
        TakePipeDepths(trace, station, groundMark, leftDepth, rightDepth);
}

bool GetPipeDepthsAt(CKestObject* profile, const kest::geometry::CPoint2d& position,
                     double& leftDepth, double& rightDepth) {
    auto* frame = dynamic_cast<CProfObject*>(profile);
    if (frame == nullptr) return false;
    const CProfInfo& info = frame->GetProfView()->GetProfInfo();
    AcGePoint2d ground;
    const bool onGround = info.GetProfEarthPoint(position.x, ground);
    const double groundMark = onGround ? info.GetProfMark(ground) : 0.0;
    double left = leftDepth, right = rightDepth;
    const bool traced = PipeDepthsNear(frame, position.x, groundMark, left, right);
    if (!traced || !onGround) return false;
    leftDepth = left;
    rightDepth = right;
    return true;
}

}  // namespace wl::profile
