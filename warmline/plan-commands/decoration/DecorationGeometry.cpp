/*
 * Works out where dimensions go without touching the drawing: points are chained into consecutive
 * pairs, and segments meeting at a vertex are compared two by two for angles worth a note.
 */
#include "warmline/plan-commands/decoration/DecorationGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plinth/module/GeConversions.h"

namespace wl::plan {

namespace {

// The angles that need no note: a return, a right angle and a straight continuation.
constexpr double kPlainAngles[] = {0.0, std::numbers::pi / 2, std::numbers::pi};

// The unit vector from the vertex along the segment.
AcGeVector2d AwayFrom(const AcGePoint2d& vertex, const CHeatMainSegment& segment) {
    const AcGePoint2d start = kest::cad::ToAcGe(segment.GetStart());
    const AcGePoint2d end = kest::cad::ToAcGe(segment.GetEnd());
    // Any vertex farther than 1e-6 from the start is taken to be the end, and the vector then
    // points back to the start.
    const AcGeVector2d along = vertex.distanceTo(start) < 1e-6 ? end - start : start - end;
    return along.normal();
}

}  // namespace

// Works on its own copy of the points and uses it up. Points at 0, 10, 4 and 7 on a line give the
// pairs 0-4, 4-7 and 7-10.
std::vector<LeaderPair> ChainByNearest(std::vector<AcGePoint2d> points) {
    std::vector<LeaderPair> pairs;
    if (points.empty()) return pairs;
    AcGePoint2d current = points.front();
    for (std::size_t step = 0, count = points.size(); step < count; ++step) {
        const auto reached = std::find_if(points.begin(), points.end(), [&](const AcGePoint2d& p) {
            return p.isEqualTo(current);
        });
        // Removes one entry only: a second point at the same place stays, is the nearest next and
        // gives a pair of zero length.
        if (reached != points.end()) points.erase(reached);
        if (points.empty()) break;
        auto nearest = points.begin();
        for (auto it = points.begin(); it != points.end(); ++it)
            if (it->distanceTo(current) <= nearest->distanceTo(current)) nearest = it;
        pairs.push_back({current, *nearest});
        current = *nearest;
    }
    return pairs;
}

std::vector<AngleNote> AngleNotesAt(const AcGePoint2d& vertex,
                                    const std::vector<CHeatMainSegment>& segments) {
    const double tolerance = 0.5 * std::numbers::pi / 180.0;
    std::vector<AngleNote> notes;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const AcGeVector2d u = AwayFrom(vertex, segments[i]);
            const AcGeVector2d w = AwayFrom(vertex, segments[j]);
            const double angle = u.angleTo(w);
            const bool plain =
                std::any_of(std::begin(kPlainAngles), std::end(kPlainAngles),
                            [&](double target) { return std::abs(angle - target) <= tolerance; });
            // With the half degree tolerance 90.3 degrees is plain, while 91 degrees gets a note.
            // Skipping straight angles also keeps u + w away from zero, so its normal below has a
            // direction.
            if (plain) continue;
            notes.push_back({vertex, vertex + u, vertex + w, vertex + (u + w).normal(), angle});
        }
    return notes;
}

}  // namespace wl::plan
