#include "geometry/polyline3d/imp/ProfileCrossingSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <tuple>

#include "geometry/polyline3d/imp/SegmentBoxGrid.h"

namespace kest::geometry {
namespace {

// Below this many segments one thread is faster than a team (measured: a team of 15 loses at
// 3 x 10^4 segments and wins by half at 10^5).
constexpr std::size_t kThreadedFrom = 50000;
// Bounds stay within this, so that the grid's arithmetic stays finite.
constexpr double kFar = 1e300;

struct SegmentRef {
    std::int32_t profile;
    std::int32_t index;
};

// A segment of the first profile whose box meets segment `theirs` of the second.
struct Candidate {
    std::int32_t second;
    std::int32_t mine;
    std::int32_t theirs;

    bool operator<(const Candidate& other) const {
        return std::tie(second, mine, theirs) < std::tie(other.second, other.mine, other.theirs);
    }
    bool operator==(const Candidate&) const = default;
};

// A segment whose distance range is not a number meets nothing.
bool Searchable(const ProfileSegment& s) { return !std::isnan(s.low) && !std::isnan(s.high); }

// The segment's box widened by the margin. A height that is not a number opens the box to the
// whole height axis, so the box never misses a segment that the exact test takes.
PlanBox BoxOf(const ProfileSegment& s, double margin) {
    const auto bound = [](double v) { return std::clamp(v, -kFar, kFar); };
    const bool heightsKnown = !std::isnan(s.start.y) && !std::isnan(s.end.y);
    const double yLow = heightsKnown ? std::min(s.start.y, s.end.y) : -kFar;
    const double yHigh = heightsKnown ? std::max(s.start.y, s.end.y) : kFar;
    return {bound(s.low) - margin, bound(s.high) + margin, bound(yLow) - margin,
            bound(yHigh) + margin};
}

std::size_t SegmentCount(const CommonLineProfile* p) {
    return p && p->points.size() > 1 ? p->points.size() - 1 : 0;
}

class CrossingSearch {
public:
    CrossingSearch(const std::vector<const CommonLineProfile*>& profiles, const ILineServices& line)
        : m_profiles(profiles), m_line(line), m_grid(Collect()) {}

    std::size_t segments() const { return m_refs.size(); }

    // The crossings of profile `first` with every later profile, in their order.
    std::vector<IntersectionPair> crossingsOf(std::int32_t first) const {
        const CommonLineProfile* mine = m_profiles[static_cast<std::size_t>(first)];
        std::vector<Candidate> candidates;
        const auto from = static_cast<std::size_t>(m_profileStart[static_cast<std::size_t>(first)]);
        const auto to =
            static_cast<std::size_t>(m_profileStart[static_cast<std::size_t>(first) + 1]);
        for (std::size_t k = from; k < to; ++k) {
            const auto id = static_cast<std::uint32_t>(k);
            const std::int32_t i = m_refs[id].index;
            m_grid.visitMeeting(id, [&](std::uint32_t other) {
                const SegmentRef& ref = m_refs[other];
                if (ref.profile > first) candidates.push_back({ref.profile, i, ref.index});
            });
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        std::vector<IntersectionPair> found;
        std::vector<CPoint2d> scratch;
        for (auto from = candidates.begin(); from != candidates.end();) {
            const auto to = std::find_if(from, candidates.end(), [&](const Candidate& c) {
                return c.second != from->second;
            });
            const CommonLineProfile& theirs = *m_profiles[static_cast<std::size_t>(from->second)];
            IntersectionPair pair{first, from->second, {}};
            if (CommonLineProfilesMeet(*mine, theirs)) {
                for (auto c = from; c != to; ++c) {
                    const ProfileSegment r =
                        ProfileSegmentAt(*mine, static_cast<std::size_t>(c->mine));
                    const ProfileSegment s =
                        ProfileSegmentAt(theirs, static_cast<std::size_t>(c->theirs));
                    if (SegmentMeetsProfile(r, theirs) && SegmentMeetsProfile(s, *mine) &&
                        SegmentsCouldMeet(r, s)) {
                        AppendCommonLineMeetings(r, s, m_line, scratch, pair.points);
                    }
                }
                SortAndThinPoints(pair.points);
            }
            if (!pair.points.empty()) found.push_back(std::move(pair));
            from = to;
        }
        return found;
    }

private:
    // The boxes of all searchable segments, profile after profile, each profile's in order.
    std::vector<PlanBox> Collect() {
        std::vector<PlanBox> boxes;
        m_profileStart.assign(m_profiles.size() + 1, 0);
        for (std::size_t p = 0; p < m_profiles.size(); ++p) {
            for (std::size_t i = 0; i < SegmentCount(m_profiles[p]); ++i) {
                const ProfileSegment s = ProfileSegmentAt(*m_profiles[p], i);
                if (!Searchable(s)) continue;
                // Half the reach on each box: boxes meet within the margin of the exact test.
                boxes.push_back(BoxOf(s, kMeetingMargin));
                m_refs.push_back({static_cast<std::int32_t>(p), static_cast<std::int32_t>(i)});
            }
            m_profileStart[p + 1] = static_cast<std::uint32_t>(boxes.size());
        }
        return boxes;
    }

    const std::vector<const CommonLineProfile*>& m_profiles;
    const ILineServices& m_line;
    std::vector<SegmentRef> m_refs;
    // Profile p's segments are numbered from m_profileStart[p] on.
    std::vector<std::uint32_t> m_profileStart;
    SegmentBoxGrid m_grid;
};

}  // namespace

std::vector<IntersectionPair> CrossAllCommonLineProfiles(
    const std::vector<const CommonLineProfile*>& profiles, const ILineServices& line) {
    const CrossingSearch search(profiles, line);
    std::vector<std::vector<IntersectionPair>> perProfile(profiles.size());
    const auto n = static_cast<std::int64_t>(profiles.size());
#pragma omp parallel for schedule(dynamic, 8) if (search.segments() >= kThreadedFrom)
    for (std::int64_t p = 0; p < n; ++p) {
        perProfile[static_cast<std::size_t>(p)] = search.crossingsOf(static_cast<std::int32_t>(p));
    }
    std::vector<IntersectionPair> all;
    for (std::vector<IntersectionPair>& found : perProfile) {
        std::move(found.begin(), found.end(), std::back_inserter(all));
    }
    return all;
}

}  // namespace kest::geometry
