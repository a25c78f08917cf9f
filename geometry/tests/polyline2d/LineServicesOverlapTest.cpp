// Overlap and difference of two plan lines through the line interface.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {
namespace {

// The line starts at the origin and follows the X axis, so a distance along it equals x.
const CSegmentLine2d kLine({{0, 0}, {10, 0}});

// Returns void because the ASSERT macro leaves the function with a plain return. It ends this
// helper and not the calling test, and keeps the loop from indexing past a shorter list.
void ExpectIntervals(const std::vector<CInterval>& intervals,
                     const std::vector<std::pair<double, double>>& expected) {
    ASSERT_EQ(intervals.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(intervals[i].lowerBound(), expected[i].first, 1e-12);
        EXPECT_NEAR(intervals[i].upperBound(), expected[i].second, 1e-12);
    }
}

std::vector<CPoint2d> Vertices(const ILineServices& line) {
    std::vector<CPoint2d> points;
    line.GetPoints(points);
    return points;
}

TEST(LineServicesOverlap, IdenticalLines) {
    std::vector<CInterval> overlap, difference;
    ASSERT_TRUE(kLine.GetOverlapIntervals(kLine, overlap));
    ExpectIntervals(overlap, {{0, 10}});
    // True means the comparison could be made, not that a difference exists; here the list comes
    // back empty.
    ASSERT_TRUE(kLine.GetDifferenceIntervals(kLine, difference));
    EXPECT_TRUE(difference.empty());
    // Two default ranges go in to show that the call clears the list even when it has nothing to
    // report.
    std::vector<LineRange2d> ranges(2);
    EXPECT_EQ(kLine.GetDifferenceRanges(kLine, ranges), DifferenceResult::kDiffNone);
    EXPECT_TRUE(ranges.empty());
    CSegmentLine2d common;
    ASSERT_TRUE(kLine.FindOverlap(kLine, common));
    EXPECT_EQ(Vertices(common), std::vector<CPoint2d>({{0, 0}, {10, 0}}));
}

TEST(LineServicesOverlap, PartlySharedLines) {
    // The other line measures from its own start at x = 4. The shared stretch from x = 4 to 10 is
    // therefore 4 to 10 on kLine but 0 to 6 on the other, whose remaining part is 6 to 16.
    const CSegmentLine2d other({{4, 0}, {20, 0}});
    std::vector<CInterval> mine, theirs;
    ASSERT_TRUE(kLine.GetOverlapIntervalsEx(other, mine, theirs));
    ExpectIntervals(mine, {{4, 10}});
    ExpectIntervals(theirs, {{0, 6}});
    // Emptied first, so the checks below hold whether the call replaces the lists or adds to them.
    mine.clear();
    theirs.clear();
    ASSERT_TRUE(kLine.GetDifferenceIntervalsEx(other, mine, theirs));
    ExpectIntervals(mine, {{0, 4}});
    ExpectIntervals(theirs, {{6, 16}});
    std::vector<LineRange2d> ranges;
    EXPECT_EQ(kLine.GetDifferenceRanges(other, ranges), DifferenceResult::kDiffPartial);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_TRUE(ranges[0] == LineRange2d({0, 0}, {4, 0}));
    CSegmentLine2d common;
    ASSERT_TRUE(kLine.FindOverlap(other, common));
    EXPECT_EQ(Vertices(common), std::vector<CPoint2d>({{4, 0}, {10, 0}}));
}

TEST(LineServicesOverlap, ApartTouchingAndReversed) {
    std::vector<LineRange2d> ranges;
    CSegmentLine2d common;
    const CSegmentLine2d apart({{0, 5}, {10, 5}});
    EXPECT_EQ(kLine.GetDifferenceRanges(apart, ranges), DifferenceResult::kDiffWhole);
    EXPECT_FALSE(kLine.FindOverlap(apart, common));
    EXPECT_EQ(common.GetVertexCount(), 0u);

    // The lines share just the point (10, 0). That is no overlap interval and leaves the whole
    // line different, yet FindOverlap succeeds with the point given twice, so its true does not
    // promise a stretch with length.
    const CSegmentLine2d following({{10, 0}, {20, 0}});
    std::vector<CInterval> overlap;
    ASSERT_TRUE(kLine.GetOverlapIntervals(following, overlap));
    EXPECT_TRUE(overlap.empty());
    EXPECT_EQ(kLine.GetDifferenceRanges(following, ranges), DifferenceResult::kDiffWhole);
    ASSERT_TRUE(kLine.FindOverlap(following, common));
    EXPECT_EQ(Vertices(common), std::vector<CPoint2d>({{10, 0}, {10, 0}}));

    const CSegmentLine2d reversed({{10, 0}, {0, 0}});
    std::vector<CInterval> mine, theirs;
    ASSERT_TRUE(kLine.GetOverlapIntervalsEx(reversed, mine, theirs));
    // Both intervals come out ascending although the lines run against each other, and the common
    // line below follows the direction of kLine.
    ExpectIntervals(mine, {{0, 10}});
    ExpectIntervals(theirs, {{0, 10}});
    CSegmentLine2d back;
    ASSERT_TRUE(kLine.FindOverlap(reversed, back));
    EXPECT_EQ(Vertices(back), std::vector<CPoint2d>({{0, 0}, {10, 0}}));
}

TEST(LineServicesOverlap, CrossingsAreNoSharedStretch) {
    CSegmentLine2d common;
    // A vertex of the other line on kLine is reported as a doubled point. The same crossing
    // without a vertex there, checked next, is not found at all.
    const CSegmentLine2d crossingAtVertex({{5, -5}, {5, 0}, {5, 5}});
    ASSERT_TRUE(kLine.FindOverlap(crossingAtVertex, common));
    EXPECT_EQ(Vertices(common), std::vector<CPoint2d>({{5, 0}, {5, 0}}));
    CSegmentLine2d none;
    EXPECT_FALSE(kLine.FindOverlap(CSegmentLine2d({{5, -5}, {5, 5}}), none));
    // Touching the line at two points only is no common stretch between them.
    const CSegmentLine2d zigzag({{2, 0}, {5, 5}, {8, 0}});
    EXPECT_FALSE(kLine.FindOverlap(zigzag, none));
    EXPECT_EQ(none.GetVertexCount(), 0u);
}

TEST(LineServicesOverlap, ShortLinesAndRanges) {
    const CSegmentLine2d single({{3, 0}});
    std::vector<CInterval> intervals;
    // A line of one vertex makes the call fail on either side, as the other line here and as the
    // line asked below; the difference ranges have kDiffFailed for it.
    EXPECT_FALSE(kLine.GetOverlapIntervals(single, intervals));
    EXPECT_FALSE(single.GetDifferenceIntervals(kLine, intervals));
    std::vector<LineRange2d> ranges;
    EXPECT_EQ(single.GetDifferenceRanges(kLine, ranges), DifferenceResult::kDiffFailed);
    // The interval keeps the order of the range's ends, so its lower bound of 10 exceeds its upper
    // bound of 0. No point counts as on such a range, not even (5, 0) between the ends.
    const LineRange2d against({10, 0}, {0, 0});
    CInterval interval;
    ASSERT_TRUE(GetDistInterval(kLine, against, interval));
    EXPECT_EQ(interval.lowerBound(), 10.0);
    EXPECT_EQ(interval.upperBound(), 0.0);
    EXPECT_FALSE(against.IsOn(kLine, CPoint2d(5, 0)));
    EXPECT_TRUE(LineRange2d({0, 0}, {10, 0}).IsOn(kLine, CPoint2d(5, 0)));
    EXPECT_FALSE(LineRange2d({0, 0}, {10, 0}) == against);
    // The ends are compared within a tolerance that absorbs 1e-10, but in order: swapping them
    // makes a different range.
    EXPECT_TRUE(LineRange3d({0, 0, 1}, {1, 1, 1}) == LineRange3d({0, 0, 1}, {1, 1, 1 + 1e-10}));
    EXPECT_FALSE(LineRange3d({0, 0, 1}, {1, 1, 1}) == LineRange3d({1, 1, 1}, {0, 0, 1}));
}

}  // namespace
}  // namespace kest::geometry
