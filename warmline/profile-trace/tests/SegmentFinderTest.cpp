// The segment a stretch of the arranged pipe lies on: found by binary search among segments
// that follow one another, by a scan among any others, always the one a plain scan finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "warmline/profile-trace/arranger/SegmentFinder.h"

namespace {

using wl::CHeatMainSegment;
using wl::profile::SegmentFinder;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The same ends go in as plan and as profile points, but the plain scan below reads the profile
// ones. From may exceed to, which gives a reversed segment.
CHeatMainSegment Segment(double from, double to) {
    CHeatMainSegment segment(wl::HeatingMainType::kChannelless, {from, 0}, {to, 0});
    segment.GetProfStart4M() = kest::geometry::CPoint2d(from, 0);
    segment.GetProfEnd4M() = kest::geometry::CPoint2d(to, 0);
    return segment;
}

// The plain form: the first segment enclosing the station, its ends in either order.
int PlainAt(const std::vector<CHeatMainSegment>& segments, double station) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const double a = segments[i].GetProfStart().x, b = segments[i].GetProfEnd().x;
        // Both ends belong to the segment, so at a shared end the earlier index wins: station 5
        // between 0..5 and 5..10 gives 0. A NaN station fails both comparisons everywhere and ends
        // at -1.
        if (std::min(a, b) <= station && station <= std::max(a, b)) return static_cast<int>(i);
    }
    return -1;
}

// The pointer is turned into an index by its distance from the vector's first element, so the
// finder must return an element of the caller's vector and not a copy. A new finder for each call
// keeps changes to the vector between calls from mattering.
int FoundAt(std::vector<CHeatMainSegment>& segments, double station) {
    const CHeatMainSegment* found = SegmentFinder(segments).At(station);
    return found == nullptr ? -1 : static_cast<int>(found - segments.data());
}

TEST(SegmentFinder, FindsTheFirstEnclosingSegmentInOrderOrNot) {
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> ends;
        double station;
        int expected;
    } cases[] = {
        {"inside the second", {{0, 5}, {5, 10}}, 7, 1},
        {"on a shared end: the first", {{0, 5}, {5, 10}}, 5, 0},
        {"in a gap", {{0, 5}, {6, 10}}, 5.5, -1},
        {"a zero-length one between", {{0, 5}, {5, 5}, {5, 10}}, 5, 0},
        {"after a zero-length one", {{0, 5}, {5, 5}, {5, 10}}, 5.5, 2},
        {"before all", {{0, 5}, {5, 10}}, -1, -1},
        {"after all", {{0, 5}, {5, 10}}, 10.5, -1},
        {"the last end", {{0, 5}, {5, 10}}, 10, 1},
        {"a NaN station", {{0, 5}, {5, 10}}, kNaN, -1},
        {"a reversed one", {{0, 5}, {10, 5}}, 7, 1},
        {"overlapping: the first given", {{5, 10}, {0, 8}}, 6, 0},
        {"out of order", {{5, 10}, {0, 5}}, 2, 1},
        {"none at all", {}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CHeatMainSegment> segments;
        for (const auto& [from, to] : c.ends) segments.push_back(Segment(from, to));
        EXPECT_EQ(FoundAt(segments, c.station), c.expected);
        // The plain form is held to the same written answers, since the random test below trusts
        // it as the reference.
        EXPECT_EQ(PlainAt(segments, c.station), c.expected);
    }
}

TEST(SegmentFinder, NearTakesAStationARoundingPastAnEnd) {
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> ends;
        double station;
        int expected;
    } cases[] = {
        {"inside", {{0, 5}, {5, 10}}, 7, 1},
        {"a rounding past the last end", {{0, 5}, {5, 10}}, 10 + 1e-12, 1},
        {"a rounding before the first", {{0, 5}, {5, 10}}, -1e-12, 0},
        {"past the slack", {{0, 5}, {5, 10}}, 10 + 2e-6, -1},
        {"in a gap narrower than the slack: the one before",
         {{0, 5}, {5.0000015, 10}},
         5.0000007,
         0},
        {"in a wide gap", {{0, 5}, {6, 10}}, 5.5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CHeatMainSegment> segments;
        for (const auto& [from, to] : c.ends) segments.push_back(Segment(from, to));
        // The slack is 1e-6. Station 5.0000007 is 7e-7 past the end of the first segment and 8e-7
        // short of the second, within reach of both, and the earlier one is taken.
        const CHeatMainSegment* found = SegmentFinder(segments).Near(c.station, 1e-6);
        EXPECT_EQ(found == nullptr ? -1 : static_cast<int>(found - segments.data()), c.expected);
    }
}

TEST(SegmentFinder, RandomSegmentsAndStationsFindWhatAPlainScanFinds) {
    std::mt19937 random(3112026);
    const double lengths[] = {0, 1e-9, 0.5, 5};
    // Three gaps in five are zero, so most neighbours share an end exactly, where the choice of
    // the first segment matters.
    const double gaps[] = {0, 0, 0, 1e-9, 2};
    const double offsets[] = {0, 1e-9, -1e-9, 0.25};
    std::uniform_int_distribution<int> count(0, 30), pick(0, 3), gap(0, 4), disorder(0, 5),
        kind(0, 9);
    int inOrder = 0;
    for (int round = 0; round < 500; ++round) {
        std::vector<CHeatMainSegment> segments;
        std::vector<double> ends;
        double at = static_cast<double>(pick(random)) - 1.5;
        for (int i = count(random); i > 0; --i) {
            at += gaps[gap(random)];
            const double to = at + lengths[pick(random)];
            segments.push_back(Segment(at, to));
            // These are the ends as first laid out. The disorder below does not change them, so
            // stations are still drawn around places where segments met.
            ends.insert(ends.end(), {at, to});
            at = to;
        }
        // Segments given in any order, some reversed or overlapping.
        const int mess = disorder(random);
        if (mess == 1) std::shuffle(segments.begin(), segments.end(), random);
        // The middle segment becomes a reversed one from 1 past the end of the run back to its
        // start, so it overlaps the whole run.
        if (mess == 2 && !segments.empty())
            segments[segments.size() / 2] = Segment(at + 1, segments.front().GetProfStart().x);
        // Only the profile ends are swapped, which reverses the first segment without moving it.
        if (mess == 3 && !segments.empty())
            std::swap(segments.front().GetProfStart4M(), segments.front().GetProfEnd4M());
        // Disorder 0, 4 and 5 leave the segments as laid, about 250 rounds of 500. The bound of
        // 200 at the end shows that enough rounds had segments in order.
        inOrder += mess == 0 || mess > 3 ? 1 : 0;
        for (int probe = 0; probe < 40; ++probe) {
            const int k = kind(random);
            // Kind 0 is NaN and kind 1 alternates between the two infinities. At + 3 lies past
            // everything, even the overlapping segment that reaches at + 1, and it stays the
            // station for kind 2 or when there are no segments.
            double station = k == 0 ? kNaN : k == 1 ? (probe % 2 == 0 ? kInf : -kInf) : at + 3;
            if (k > 2 && !ends.empty())
                station =
                    ends[std::uniform_int_distribution<std::size_t>(0, ends.size() - 1)(random)] +
                    offsets[pick(random)];
            ASSERT_EQ(FoundAt(segments, station), PlainAt(segments, station))
                << "round " << round << ", station " << station;
        }
    }
    EXPECT_GT(inOrder, 200);
}

}  // namespace
