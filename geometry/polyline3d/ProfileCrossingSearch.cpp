#include "geometry/polyline3d/imp/ProfileCrossingSearch.h"

#include <algorithm>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <tuple>

namespace kest::geometry {
namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Box = bg::model::box<bg::model::point<double, 2, bg::cs::cartesian>>;
// A segment's box and its place in the segment list.
using Entry = std::pair<Box, std::uint32_t>;
using Tree = bgi::rtree<Entry, bgi::quadratic<16>>;

// Below this many segments one thread is faster than a team.
constexpr std::size_t kThreadedFrom = 50000;
// Bounds stay within this, so that the tree's arithmetic stays finite.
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
};

// A segment whose distance range is not a number meets nothing.
bool Searchable(const ProfileSegment& s) { return !std::isnan(s.low) && !std::isnan(s.high); }

// The segment's box widened by the margin. A height that is not a number opens the box to the
// whole height axis, so the box never misses a segment that the exact test takes.
Box BoxOf(const ProfileSegment& s, double margin) {
    const auto bound = [](double v) { return std::clamp(v, -kFar, kFar); };
    const bool heightsKnown = !std::isnan(s.start.y) && !std::isnan(s.end.y);
    const double yLow = heightsKnown ? std::min(s.start.y, s.end.y) : -kFar;
    const double yHigh = heightsKnown ? std::max(s.start.y, s.end.y) : kFar;
    return Box({bound(s.low) - margin, bound(yLow) - margin},
               {bound(s.high) + margin, bound(yHigh) + margin});
}

std::size_t SegmentCount(const CommonLineProfile* p) {
    return p && p->points.size() > 1 ? p->points.size() - 1 : 0;
}

class CrossingSearch {
public:
    CrossingSearch(const std::vector<const CommonLineProfile*>& profiles, const ILineServices& line)
        : m_profiles(profiles), m_line(line) {
        std::vector<Entry> entries;
        for (std::size_t p = 0; p < profiles.size(); ++p) {
            for (std::size_t i = 0; i < SegmentCount(profiles[p]); ++i) {
                const ProfileSegment s = ProfileSegmentAt(*profiles[p], i);
                if (!Searchable(s)) continue;
                entries.emplace_back(BoxOf(s, 0.0), static_cast<std::uint32_t>(m_refs.size()));
                m_refs.push_back({static_cast<std::int32_t>(p), static_cast<std::int32_t>(i)});
            }
        }
        // Built from the whole range, the tree is packed: boxes of neighbours share nodes.
        m_tree = Tree(entries.begin(), entries.end());
    }

    std::size_t segments() const { return m_refs.size(); }

    // The crossings of profile `first` with every later profile, in their order.
    std::vector<IntersectionPair> crossingsOf(std::int32_t first) const {
        const CommonLineProfile* mine = m_profiles[static_cast<std::size_t>(first)];
        std::vector<Candidate> candidates;
        for (std::size_t i = 0; i < SegmentCount(mine); ++i) {
            const ProfileSegment s = ProfileSegmentAt(*mine, i);
            if (!Searchable(s)) continue;
            // Twice the margin: the tree compares widened bounds, the exact test sums.
            m_tree.query(bgi::intersects(BoxOf(s, 2.0 * kMeetingMargin)),
                         boost::iterators::make_function_output_iterator([&](const Entry& e) {
                             const SegmentRef& ref = m_refs[e.second];
                             if (ref.profile > first) {
                                 candidates.push_back(
                                     {ref.profile, static_cast<std::int32_t>(i), ref.index});
                             }
                         }));
        }
        std::sort(candidates.begin(), candidates.end());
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
    const std::vector<const CommonLineProfile*>& m_profiles;
    const ILineServices& m_line;
    std::vector<SegmentRef> m_refs;
    Tree m_tree;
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
