// Division of two plan lines into coincident and differing ranges.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/DiffPolyHelper.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {
namespace {

// A range given by distances along its line. The defaulted comparison is exact, so the test lines
// use coordinates whose distances come out as whole numbers.
struct Piece {
    double from;
    double to;
    bool coincident;
    bool operator==(const Piece&) const = default;
};

// Turns the ranges into plain values and inverts the flag, from difference to coincident. On the
// way it checks that each interval carries the global point tolerance.
std::vector<Piece> pieces(const std::vector<CDiffPolyHelper::Range>& ranges) {
    std::vector<Piece> result;
    for (const auto& range : ranges) {
        const CInterval interval = range.GetInterval();
        EXPECT_EQ(interval.tolerance(), CContext::gTol.equalPoint());
        result.push_back({interval.lowerBound(), interval.upperBound(), !range.IsDifference()});
    }
    return result;
}

struct Compared {
    std::vector<Piece> first;
    std::vector<Piece> second;
};

// The lines have to be matched before the ranges can be built. The result holds copies, so it
// remains valid after the helper is gone. The first list is measured along a, the second along b.
Compared compare(const CSegmentLine2d& a, const CSegmentLine2d& b) {
    CDiffPolyHelper helper(a, b);
    EXPECT_TRUE(helper.MatchLines());
    EXPECT_TRUE(helper.BuildRanges());
    return {pieces(helper.GetFirstRanges()), pieces(helper.GetSecondRanges())};
}

TEST(DiffPolyHelper, IdenticalLinesCoincideWhole) {
    const CSegmentLine2d line({{0, 0}, {10, 0}, {10, 10}});
    const Compared c = compare(line, line);
    // 10 + 10 = 20 in one piece: the corner at distance 10 does not split the range.
    EXPECT_EQ(c.first, (std::vector<Piece>{{0, 20, true}}));
    EXPECT_EQ(c.second, (std::vector<Piece>{{0, 20, true}}));
}

TEST(DiffPolyHelper, OverlappingLinesSplitWhereTheOtherStarts) {
    const Compared c =
        compare(CSegmentLine2d({{0, 0}, {10, 0}}), CSegmentLine2d({{5, 0}, {15, 0}}));
    // The common part from x = 5 to x = 10 is [5, 10] on the first line but [0, 5] on the second,
    // which starts at x = 5.
    EXPECT_EQ(c.first, (std::vector<Piece>{{0, 5, false}, {5, 10, true}}));
    EXPECT_EQ(c.second, (std::vector<Piece>{{0, 5, true}, {5, 10, false}}));
}

TEST(DiffPolyHelper, MeetingAtOneVertexIsNoOverlap) {
    // The second line leaves (5,0) at a right angle. A single common point gives no range of
    // length zero and does not split the first line at 5 either.
    const Compared c = compare(CSegmentLine2d({{0, 0}, {10, 0}}), CSegmentLine2d({{5, 0}, {5, 5}}));
    EXPECT_EQ(c.first, (std::vector<Piece>{{0, 10, false}}));
    EXPECT_EQ(c.second, (std::vector<Piece>{{0, 5, false}}));
}

TEST(DiffPolyHelper, ANearbyForeignVertexReplacesTheOwnOne) {
    const CSegmentLine2d first({{0, 0}, {5, 0}, {10, 0}});
    // The vertices at x = 5 differ by 1e-10, close enough to count as one.
    const CSegmentLine2d second({{5 + 1e-10, 0}, {10, 0}});
    CDiffPolyHelper helper(first, second);
    ASSERT_TRUE(helper.MatchLines());
    ASSERT_TRUE(helper.BuildRanges());
    const auto& ranges = helper.GetFirstRanges();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_TRUE(ranges[0].IsDifference());
    EXPECT_FALSE(ranges[1].IsDifference());
    // One record where the two vertices meet: the second line's.
    EXPECT_EQ(ranges[0].to, ranges[1].from);
    EXPECT_EQ(ranges[1].from->source, CDiffPolyHelper::CDiffPolyHelperVertex::kSecond);
    EXPECT_EQ(*ranges[1].from->point, CPoint2d(5 + 1e-10, 0));
}

TEST(DiffPolyHelper, RunsOfOneKindAreJoined) {
    // The second line follows the first over [2, 4] and [6, 8] and leaves it in between.
    const CSegmentLine2d first({{0, 0}, {10, 0}});
    // The detour over (5,3) has two segments that must be joined into one differing range, which
    // leaves three ranges on this line. Only their kinds are checked, as the detour's length,
    // twice the root of 10, is not a round number.
    const CSegmentLine2d second({{2, 0}, {4, 0}, {5, 3}, {6, 0}, {8, 0}});
    const Compared c = compare(first, second);
    EXPECT_EQ(c.first,
              (std::vector<Piece>{
                  {0, 2, false}, {2, 4, true}, {4, 6, false}, {6, 8, true}, {8, 10, false}}));
    ASSERT_EQ(c.second.size(), 3u);
    EXPECT_TRUE(c.second[0].coincident);
    EXPECT_FALSE(c.second[1].coincident);
    EXPECT_TRUE(c.second[2].coincident);
}

// A single point has no segment, and matching fails whichever of the two lines it is.
TEST(DiffPolyHelper, ALineWithoutSegmentsCannotBeMatched) {
    const CSegmentLine2d line({{0, 0}, {10, 0}});
    const CSegmentLine2d single({{5, 0}});
    CDiffPolyHelper first(single, line);
    EXPECT_FALSE(first.MatchLines());
    CDiffPolyHelper second(line, single);
    EXPECT_FALSE(second.MatchLines());
}

}  // namespace
}  // namespace kest::geometry
