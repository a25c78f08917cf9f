/*
 * Decides whether pieces of pipe form one unbroken run. They are split into vertical and sloping
 * ones; the sloping ones are sorted by station and walked pairwise, and each step in mark between
 * neighbours uses up one vertical piece. Vertical pieces left over must touch an end of the run.
 */
#include "warmline/profile-sync/ContinuousPipe.h"

#include <algorithm>
#include <cmath>

namespace wl::sync {

namespace {

// Stations and marks are compared with this tolerance, as computed values rarely match exactly.
constexpr double kSame = 1e-6;

bool Same(double a, double b) { return std::abs(a - b) < kSame; }

bool SamePoint(const kest::geometry::CPoint2d& a, const kest::geometry::CPoint2d& b) {
    return Same(a.x, b.x) && Same(a.y, b.y);
}

bool IsVertical(const CHeatMainSegment& piece) {
    return Same(piece.GetProfStart().x, piece.GetProfEnd().x);
}

// The vertical piece spans the two marks at its station, in either direction.
bool Spans(const CHeatMainSegment& piece, const kest::geometry::CPoint2d& a,
           const kest::geometry::CPoint2d& b) {
    return (SamePoint(piece.GetProfStart(), a) && SamePoint(piece.GetProfEnd(), b)) ||
           (SamePoint(piece.GetProfStart(), b) && SamePoint(piece.GetProfEnd(), a));
}

bool Touches(const CHeatMainSegment& piece, const kest::geometry::CPoint2d& point) {
    return SamePoint(piece.GetProfStart(), point) || SamePoint(piece.GetProfEnd(), point);
}

}  // namespace

bool IsContinuousPipe(const std::vector<CHeatMainSegment>& pieces, double length) {
    std::vector<const CHeatMainSegment*> sloping, vertical;
    for (const CHeatMainSegment& piece : pieces)
        (IsVertical(piece) ? vertical : sloping).push_back(&piece);
    if (sloping.empty()) return false;
    // Sorted by the lower station of each piece, since a piece may be recorded in either
    // direction.
    std::sort(sloping.begin(), sloping.end(), [](const auto* a, const auto* b) {
        return std::min(a->GetProfStart().x, a->GetProfEnd().x) <
               std::min(b->GetProfStart().x, b->GetProfEnd().x);
    });
    // Each piece as it runs towards the profile's end.
    const auto start = [](const CHeatMainSegment* piece) {
        return piece->GetProfStart().x <= piece->GetProfEnd().x ? piece->GetProfStart()
                                                                : piece->GetProfEnd();
    };
    const auto end = [](const CHeatMainSegment* piece) {
        return piece->GetProfStart().x <= piece->GetProfEnd().x ? piece->GetProfEnd()
                                                                : piece->GetProfStart();
    };
    const kest::geometry::CPoint2d first = start(sloping.front()), last = end(sloping.back());
    if (!Same(first.x, 0.0) || !Same(last.x, length)) return false;
    std::vector<bool> joined(vertical.size(), false);
    const auto join = [&](const kest::geometry::CPoint2d& a, const kest::geometry::CPoint2d& b) {
        for (std::size_t i = 0; i < vertical.size(); ++i) {
            // A vertical piece serves one step only, so a duplicate of it stays unjoined and fails
            // the last check unless it touches an end.
            if (!joined[i] && Spans(*vertical[i], a, b)) {
                joined[i] = true;
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 1; i < sloping.size(); ++i) {
        const kest::geometry::CPoint2d a = end(sloping[i - 1]), b = start(sloping[i]);
        // Catches gaps and overlaps alike: a piece ending at 40 needs the next to start at 40, not
        // at 39 or 41.
        if (!Same(a.x, b.x)) return false;
        // Ending at mark 101.0 and going on at 100.5 needs a vertical piece between those two
        // marks at that station.
        if (!Same(a.y, b.y) && !join(a, b)) return false;
    }
    for (std::size_t i = 0; i < vertical.size(); ++i)
        if (!joined[i] && !Touches(*vertical[i], first) && !Touches(*vertical[i], last))
            return false;
    return true;
}

}  // namespace wl::sync
