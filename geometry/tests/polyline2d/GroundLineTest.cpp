// Ground lines: levels by station, cuts by station, and the ring between two crossing lines.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/GroundLine.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint2d>;
using Values = std::vector<double>;

// The riser at x = 10 gives that station two levels, 0 and 5, so a cut that begins there and one
// that ends there can take different points.
const CSegmentLine2d kStep({{0, 0}, {10, 0}, {10, 5}, {20, 5}});
// Both slopes have a grade of one: the level is x up to the peak and 20 - x after it, for example
// 8 at station 12.
const CSegmentLine2d kHill({{0, 0}, {10, 10}, {20, 0}});

TEST(GroundLine, LevelsAtAStep) {
    // The 99 must be gone after the call, because GetY replaces the list instead of adding to it.
    Values values = {99};
    EXPECT_TRUE(kStep.GetY(10, values));
    EXPECT_EQ(values, (Values{0, 5}));
    EXPECT_TRUE(kStep.GetFirstY(10, values));
    EXPECT_EQ(values, (Values{0, 5}));
    double y = 99;
    // Of the two levels at the riser, the single-value query hands back the first one, 0.
    EXPECT_TRUE(GetGroundLineY(kStep, 10, y));
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(kStep.GetY(15, values));
    EXPECT_EQ(values, Values{5});
    // Station 25 lies past the end. The failed query still empties the list, so levels of an
    // earlier call cannot pass for an answer.
    EXPECT_FALSE(kStep.GetY(25, values));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(GetGroundLineY(kStep, 25, y));
    // One vertex makes no segment, so even its own station has no level.
    EXPECT_FALSE(GetGroundLineY(CSegmentLine2d({{0, 0}}), 0, y));
}

TEST(GroundLine, FirstLevelsOfALineThatTurnsBack) {
    // The line runs out to x = 20 and back to 0, passing station 5 at level 5 on the way out and
    // at 25 on the way back.
    const CSegmentLine2d line({{0, 0}, {10, 10}, {20, 10}, {10, 20}, {0, 30}});
    Values values;
    EXPECT_TRUE(line.GetY(5, values));
    EXPECT_EQ(values, (Values{5, 25}));
    EXPECT_TRUE(line.GetFirstY(5, values));
    EXPECT_EQ(values, Values{5});
    // At a vertex the segment behind it still counts; repeats are dropped.
    EXPECT_TRUE(line.GetFirstY(10, values));
    EXPECT_EQ(values, Values{10});
    EXPECT_TRUE(line.GetY(10, values));
    EXPECT_EQ(values, (Values{10, 20}));
}

TEST(GroundLine, CutsByStationTable) {
    struct Case {
        const CSegmentLine2d& source;
        double x1;
        double x2;
        bool cut;
        Points expected;
        bool extended;
        Points extendedExpected;
    };
    // On kStep a cut starting at the riser takes the lower level and one ending there the upper,
    // without the riser's other vertex. The extended cut widens to whole segments: 12 to 18 on
    // kHill becomes (10, 10) to (20, 0). With 25 past the end the plain cut fails and empties the
    // output, while the extended one stops at the last vertex.
    const Case cases[] = {
        {kHill, 5, 15, true, {{5, 5}, {10, 10}, {15, 5}}, true, {{0, 0}, {10, 10}, {20, 0}}},
        {kHill, 5, 25, false, {}, true, {{0, 0}, {10, 10}, {20, 0}}},
        {kHill, 12, 18, true, {{12, 8}, {18, 2}}, true, {{10, 10}, {20, 0}}},
        {kStep, 10, 20, true, {{10, 0}, {20, 5}}, true, {{0, 0}, {10, 0}, {10, 5}, {20, 5}}},
        {kStep, 5, 10, true, {{5, 0}, {10, 5}}, true, {{0, 0}, {10, 0}}},
        // A stretch of no length at the last vertex takes no vertex of the line.
        {kHill, 20, 20, true, {{20, 0}, {20, 0}}, true, {{10, 10}, {20, 0}}},
    };
    for (const Case& c : cases) {
        CSegmentLine2d out({{9, 9}});
        EXPECT_EQ(CutLineByX(c.x1, c.x2, c.source, out), c.cut) << c.x1 << " " << c.x2;
        EXPECT_EQ(out.GetPoints(), c.expected) << c.x1 << " " << c.x2;
        // The first cut's result goes in as the output here, so the extended cut has to replace
        // it.
        EXPECT_EQ(ExtendedCutLineByX(c.x1, c.x2, c.source, out), c.extended);
        EXPECT_EQ(out.GetPoints(), c.extendedExpected) << c.x1 << " " << c.x2;
    }
    CSegmentLine2d out({{9, 9}});
    EXPECT_FALSE(ExtendedCutLineByX(0, 1, CSegmentLine2d({{0, 0}}), out));
    EXPECT_TRUE(out.IsEmpty());
}

TEST(GroundLine, JoinOfTwoLinesCrossingTwice) {
    const CSegmentLine2d a({{0, 0}, {10, 0}});
    const CSegmentLine2d b({{2, -1}, {5, 2}, {8, -1}});
    const CSegmentLine2d reversed({{8, -1}, {5, 2}, {2, -1}});
    for (const CSegmentLine2d* other : {&b, &reversed}) {
        CSegmentLine2d pieceA;
        CSegmentLine2d pieceB;
        CSegmentLine2d joined;
        ASSERT_TRUE(SegmentLineIsetAndJoin(a, *other, pieceA, pieceB, joined));
        EXPECT_EQ(pieceA.GetPoints(), (Points{{3, 0}, {7, 0}}));
        // Piece B runs back from the second crossing to the first, whichever way the other line is
        // drawn; only then do the two pieces close into a ring.
        EXPECT_EQ(pieceB.GetPoints(), (Points{{7, 0}, {5, 2}, {3, 0}}));
        EXPECT_EQ(joined.GetPoints(), (Points{{3, 0}, {7, 0}, {5, 2}, {3, 0}}));
    }
}

TEST(GroundLine, JoinTakesTheVerticesOfBothStretches) {
    const CSegmentLine2d a({{10, 0}, {6, 1}, {0, 0}});
    // The crossings are (8, 0.5) and (2, 1/3). The ring follows a's direction from x = 8 through
    // (6, 1) to x = 2, then returns over b's two upper vertices.
    const CSegmentLine2d b({{2, -1}, {2, 5}, {8, 5}, {8, -1}});
    CSegmentLine2d pieceA;
    CSegmentLine2d pieceB;
    CSegmentLine2d joined;
    ASSERT_TRUE(SegmentLineIsetAndJoin(a, b, pieceA, pieceB, joined));
    const Points ring = joined.GetPoints();
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_EQ(ring.front(), ring.back());
    EXPECT_EQ(ring[1], CPoint2d(6, 1));
    EXPECT_EQ(ring[3], CPoint2d(2, 5));
    EXPECT_EQ(ring[4], CPoint2d(8, 5));
    EXPECT_EQ(pieceB.GetPoints().size(), 4u);
}

TEST(GroundLine, JoinNeedsExactlyTwoCrossings) {
    const CSegmentLine2d a({{0, 0}, {10, 0}});
    CSegmentLine2d pieceA({{9, 9}});
    CSegmentLine2d pieceB({{9, 9}});
    CSegmentLine2d joined({{9, 9}});
    EXPECT_FALSE(
        SegmentLineIsetAndJoin(a, CSegmentLine2d({{5, -1}, {5, 1}}), pieceA, pieceB, joined));
    // This zigzag crosses at x = 1.5, 2.5 and 3.5; three crossings are refused just as one is, and
    // the joined line keeps its old point.
    EXPECT_FALSE(SegmentLineIsetAndJoin(a, CSegmentLine2d({{1, -1}, {2, 1}, {3, -1}, {4, 1}}),
                                        pieceA, pieceB, joined));
    EXPECT_EQ(joined.GetPoints(), Points{CPoint2d(9, 9)});
}

TEST(GroundLine, IntersectAndCoverOrdersAlongThisLine) {
    const CSegmentLine2d line({{0, 0}, {10, 0}});
    Points out;
    EXPECT_TRUE(line.IntersectAndCoverWith(CSegmentLine2d({{5, 0}, {15, 0}}), out, CTol()));
    EXPECT_EQ(out, (Points{{5, 0}, {10, 0}}));
    // Crossings and earlier points take part; points off the line are dropped.
    Points mixed = {{8, 0}, {50, 50}};
    // The crossing at x = 3 goes before the earlier point at x = 8, since the result is sorted by
    // position along this line.
    EXPECT_TRUE(line.IntersectAndCoverWith(CSegmentLine2d({{3, -1}, {3, 1}}), mixed, CTol()));
    EXPECT_EQ(mixed, (Points{{3, 0}, {8, 0}}));
    Points none;
    EXPECT_FALSE(line.IntersectAndCoverWith(CSegmentLine2d({{0, 5}, {1, 5}}), none, CTol()));
}

}  // namespace
}  // namespace kest::geometry
