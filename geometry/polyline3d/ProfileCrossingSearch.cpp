#include "geometry/polyline3d/imp/ProfileCrossingSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <tuple>

namespace kest::geometry {
namespace {

// Below this many segments one thread is faster than a team (measured: a team of 15 loses at
// 3 x 10^4 segments and wins by half at 10^5).
constexpr std::size_t kThreadedFrom = 50000;
// Bounds stay within this, so that the boxes' arithmetic stays finite.
constexpr double kFar = 1e300;

// The plan extent of one segment.
struct PlanBox {
    double xLow;
    double xHigh;
    double yLow;
    double yHigh;
};

// A segment of the first profile whose box meets segment `theirs` of the second.
struct Candidate {
    std::int32_t mine;
    std::int32_t theirs;

    bool operator<(const Candidate& other) const {
        return std::tie(mine, theirs) < std::tie(other.mine, other.theirs);
    }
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

// Two boxes that meet on both axes.
bool Meet(const PlanBox& a, const PlanBox& b) {
    return a.xLow <= b.xHigh && b.xLow <= a.xHigh && a.yLow <= b.yHigh && b.yLow <= a.yHigh;
}

PlanBox Union(const PlanBox& a, const PlanBox& b) {
    return {std::min(a.xLow, b.xLow), std::max(a.xHigh, b.xHigh), std::min(a.yLow, b.yLow),
            std::max(a.yHigh, b.yHigh)};
}

// Consecutive segments of a run, few enough that their box stays close about them: pieces of
// two runs far apart in height are passed over without looking at their segments.
constexpr std::uint32_t kSegmentsPerPiece = 8;

// Segments from..to of a run, with their box.
struct Piece {
    std::uint32_t from;
    std::uint32_t to;
    PlanBox box;
};

// A run of one profile's segments along which neither end of the distance range goes back,
// kept in that order (a profile that turns back along the line gives its run reversed), in
// pieces: the segments of two runs whose boxes meet are found in one forward walk over the
// pieces of both, and over the segments of the pieces that meet.
struct Chain {
    std::uint32_t from;
    std::uint32_t to;
    PlanBox box;
    bool reversed;
    std::uint32_t firstPiece = 0;
    std::uint32_t lastPiece = 0;
};

class CrossingSearch {
public:
    CrossingSearch(const std::vector<const CommonLineProfile*>& profiles, const ILineServices& line)
        : m_profiles(profiles), m_line(line) {
        Collect();
    }

    std::size_t segments() const { return m_boxes.size(); }

    // The crossings of profile `first` with every later profile, in their order.
    std::vector<IntersectionPair> crossingsOf(std::int32_t first) const {
        const auto p = static_cast<std::size_t>(first);
        const CommonLineProfile* mine = m_profiles[p];
        std::vector<IntersectionPair> found;
        if (m_chainStart[p] == m_chainStart[p + 1]) return found;
        std::vector<Candidate> candidates;
        std::vector<CPoint2d> scratch;
        std::vector<std::uint32_t> near;
        for (const std::int32_t second : laterMeeting(first)) {
            const auto q = static_cast<std::size_t>(second);
            const CommonLineProfile& theirs = *m_profiles[q];
            if (!CommonLineProfilesMeet(*mine, theirs)) continue;
            candidates.clear();
            bool inOrder = m_chainStart[p + 1] - m_chainStart[p] == 1 &&
                           m_chainStart[q + 1] - m_chainStart[q] == 1;
            for (std::uint32_t c = m_chainStart[p]; c < m_chainStart[p + 1]; ++c) {
                for (std::uint32_t d = m_chainStart[q]; d < m_chainStart[q + 1]; ++d) {
                    if (Meet(m_chains[c].box, m_chains[d].box))
                        inOrder = walk(m_chains[c], m_chains[d], near, candidates) && inOrder;
                }
            }
            // A walk over two forward runs gives the pairs in segment order.
            if (!inOrder) std::sort(candidates.begin(), candidates.end());
            IntersectionPair pair{first, second, {}};
            for (const Candidate& c : candidates) {
                const ProfileSegment r = ProfileSegmentAt(*mine, static_cast<std::size_t>(c.mine));
                const ProfileSegment s =
                    ProfileSegmentAt(theirs, static_cast<std::size_t>(c.theirs));
                if (SegmentMeetsProfile(r, theirs) && SegmentMeetsProfile(s, *mine) &&
                    SegmentsCouldMeet(r, s)) {
                    AppendCommonLineMeetings(r, s, m_line, scratch, pair.points);
                }
            }
            SortAndThinPoints(pair.points);
            if (!pair.points.empty()) found.push_back(std::move(pair));
        }
        return found;
    }

private:
    // Every pair of segments of the two runs whose boxes meet, added in segment order when
    // both runs go forward; whether they did.
    bool walk(const Chain& a, const Chain& b, std::vector<std::uint32_t>& near,
              std::vector<Candidate>& candidates) const {
        std::uint32_t low = b.firstPiece;
        for (std::uint32_t i = a.firstPiece; i < a.lastPiece; ++i) {
            const PlanBox& box = m_pieces[i].box;
            while (low < b.lastPiece && m_pieces[low].box.xHigh < box.xLow) ++low;
            near.clear();
            for (std::uint32_t k = low; k < b.lastPiece && m_pieces[k].box.xLow <= box.xHigh; ++k) {
                if (!Meet(box, m_pieces[k].box)) continue;
                for (std::uint32_t theirs = m_pieces[k].from; theirs < m_pieces[k].to; ++theirs)
                    near.push_back(theirs);
            }
            // The segments of the pieces near this one go forward as the run's do: one walk
            // gives each segment of the piece its meetings in order.
            std::size_t first = 0;
            for (std::uint32_t mine = m_pieces[i].from; mine < m_pieces[i].to; ++mine) {
                const PlanBox& segment = m_boxes[mine];
                while (first < near.size() && m_boxes[near[first]].xHigh < segment.xLow) ++first;
                for (std::size_t t = first;
                     t < near.size() && m_boxes[near[t]].xLow <= segment.xHigh; ++t) {
                    if (Meet(segment, m_boxes[near[t]]))
                        candidates.push_back({m_segment[mine], m_segment[near[t]]});
                }
            }
        }
        return !a.reversed && !b.reversed;
    }

    // The later profiles whose runs' extent meets that of profile `first`, in their order.
    std::vector<std::int32_t> laterMeeting(std::int32_t first) const {
        const PlanBox& extent = m_extent[static_cast<std::size_t>(first)];
        std::vector<std::int32_t> later;
        // No profile starting further back than the longest one can reach this one.
        const auto from =
            std::lower_bound(m_byStart.begin(), m_byStart.end(), extent.xLow - m_longest,
                             [&](std::int32_t q, double x) {
                                 return m_extent[static_cast<std::size_t>(q)].xLow < x;
                             });
        for (auto it = from; it != m_byStart.end(); ++it) {
            const PlanBox& other = m_extent[static_cast<std::size_t>(*it)];
            if (other.xLow > extent.xHigh) break;
            if (*it > first && Meet(extent, other)) later.push_back(*it);
        }
        std::sort(later.begin(), later.end());
        return later;
    }

    // The boxes of all searchable segments in runs, profile after profile, and each profile's
    // extent.
    void Collect() {
        m_chainStart.assign(m_profiles.size() + 1, 0);
        m_extent.resize(m_profiles.size());
        for (std::size_t p = 0; p < m_profiles.size(); ++p) {
            for (std::size_t i = 0; i < SegmentCount(m_profiles[p]); ++i) {
                const ProfileSegment s = ProfileSegmentAt(*m_profiles[p], i);
                if (!Searchable(s)) continue;
                // Half the reach on each box: boxes meet within the margin of the exact test.
                take(BoxOf(s, kMeetingMargin), static_cast<std::int32_t>(i));
            }
            if (m_open) close();
            m_chainStart[p + 1] = static_cast<std::uint32_t>(m_chains.size());
            if (m_chainStart[p] == m_chainStart[p + 1]) continue;
            PlanBox extent = m_chains[m_chainStart[p]].box;
            for (std::uint32_t c = m_chainStart[p] + 1; c < m_chainStart[p + 1]; ++c)
                extent = Union(extent, m_chains[c].box);
            m_extent[p] = extent;
            m_byStart.push_back(static_cast<std::int32_t>(p));
            m_longest = std::max(m_longest, extent.xHigh - extent.xLow);
        }
        std::sort(m_byStart.begin(), m_byStart.end(), [&](std::int32_t a, std::int32_t b) {
            return m_extent[static_cast<std::size_t>(a)].xLow <
                   m_extent[static_cast<std::size_t>(b)].xLow;
        });
    }

    // The segment's box goes on the open run when the run can take it, else starts another.
    void take(const PlanBox& box, std::int32_t segment) {
        if (m_open) {
            const PlanBox& last = m_boxes.back();
            const bool forward = box.xLow >= last.xLow && box.xHigh >= last.xHigh;
            const bool back = box.xLow <= last.xLow && box.xHigh <= last.xHigh;
            Chain& chain = m_chains.back();
            const bool single = chain.to - chain.from == 1;
            if ((forward && (single || !chain.reversed)) || (back && (single || chain.reversed))) {
                if (single) chain.reversed = !forward;
                m_boxes.push_back(box);
                m_segment.push_back(segment);
                chain.to = static_cast<std::uint32_t>(m_boxes.size());
                chain.box = Union(chain.box, box);
                return;
            }
            close();
        }
        const auto at = static_cast<std::uint32_t>(m_boxes.size());
        m_boxes.push_back(box);
        m_segment.push_back(segment);
        m_chains.push_back({at, at + 1, box, false});
        m_open = true;
    }

    // A run that went back is turned to go forward, then cut into pieces.
    void close() {
        Chain& chain = m_chains.back();
        if (chain.reversed) {
            std::reverse(m_boxes.begin() + chain.from, m_boxes.begin() + chain.to);
            std::reverse(m_segment.begin() + chain.from, m_segment.begin() + chain.to);
        }
        chain.firstPiece = static_cast<std::uint32_t>(m_pieces.size());
        for (std::uint32_t from = chain.from; from < chain.to; from += kSegmentsPerPiece) {
            const std::uint32_t to = std::min(chain.to, from + kSegmentsPerPiece);
            PlanBox box = m_boxes[from];
            for (std::uint32_t i = from + 1; i < to; ++i) box = Union(box, m_boxes[i]);
            m_pieces.push_back({from, to, box});
        }
        chain.lastPiece = static_cast<std::uint32_t>(m_pieces.size());
        m_open = false;
    }

    const std::vector<const CommonLineProfile*>& m_profiles;
    const ILineServices& m_line;
    // By run, each run's segments in its order: the box and the segment's number in its profile.
    std::vector<PlanBox> m_boxes;
    std::vector<std::int32_t> m_segment;
    std::vector<Chain> m_chains;
    std::vector<Piece> m_pieces;
    bool m_open = false;
    // Profile p's runs are m_chains[m_chainStart[p]] .. m_chains[m_chainStart[p + 1]].
    std::vector<std::uint32_t> m_chainStart;
    std::vector<PlanBox> m_extent;
    // The profiles with runs, by the start of their extent, and the longest extent.
    std::vector<std::int32_t> m_byStart;
    double m_longest = 0.0;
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
