#include "warmline/profile-objects/notes/PipeDepths.h"

#include <algorithm>
#include <cmath>

#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/notes/ProfileTraces.h"

namespace wl::profile {

namespace {

constexpr double kSide = 0.01;

bool Covers(double a, double b, double station) { return a <= station && station <= b; }

// The deepest pipe on each side so far, taking one more trace.
void TakePipeDepths(const CHeatMainSegment& trace, double station, double groundMark,
                    double& leftDepth, double& rightDepth) {
    const kest::geometry::CPoint2d& start = trace.GetProfStart();
    const kest::geometry::CPoint2d& end = trace.GetProfEnd();
    if (std::abs(start.x - end.x) < 1e-6) return;
    const double mark = start.y + (end.y - start.y) * (station - start.x) / (end.x - start.x);
    const double depth = groundMark - mark;
    const double a = std::min(start.x, end.x);
    const double b = std::max(start.x, end.x);
    if (Covers(a, b, station - kSide)) leftDepth = std::max(leftDepth, depth);
    if (Covers(a, b, station + kSide)) rightDepth = std::max(rightDepth, depth);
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
    // The deepest pipe wins on each side, so the traces are taken in any order, uncopied: a
    // plot asks this for every building.
    double left = leftDepth, right = rightDepth;
    const bool traced = VisitProfileTraceSegments(frame, [&](const CHeatMainSegment& trace) {
        TakePipeDepths(trace, position.x, groundMark, left, right);
    });
    if (!traced || !onGround) return false;
    leftDepth = left;
    rightDepth = right;
    return true;
}

}  // namespace wl::profile
