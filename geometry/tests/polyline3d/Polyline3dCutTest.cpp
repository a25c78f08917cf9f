// The 3D polyline: cutting into trimmed and untrimmed pieces.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {
namespace {

// The plan runs along the x axis from 0, so a point's x equals its distance along the line.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
const CTol kTol;
using Marks = std::vector<DistMark>;

// Rises 0.2 per unit to 10 at the middle and falls back at the same rate, which gives the heights
// used below: 5 at 25 and 75, 8 at 40 and 60, 2 at 10 and 90.
CPolyline3d Ridge() {
    CPolyline3d line(kPlan);
    line.Append({DistMark(0, 0), DistMark(50, 10), DistMark(100, 0)});
    return line;
}

// start is the x of the piece's plan at distance 0 and length is that plan's length. The two tell
// a trimmed piece, which gets its own shorter plan, from an untrimmed one, which keeps 0 and 100.
void ExpectPiece(const CPolyline3d& piece, double start, double length, const Marks& marks) {
    ASSERT_NE(piece.GetPoly(), nullptr);
    CPoint2d p;
    ASSERT_TRUE(piece.GetPoly()->GetPointAtDist(0.0, p));
    EXPECT_NEAR(p.x, start, 1e-12);
    EXPECT_NEAR(piece.GetPoly()->GetLength(), length, 1e-12);
    EXPECT_EQ(piece.GetDistMarkVec(), marks);
}

TEST(Polyline3dCut, InTwoAtAMark) {
    CPolyline3d first, second;
    ASSERT_TRUE(Ridge().CutByPoint(DistMark(25, 5), first, second, kTol));
    ExpectPiece(first, 0, 25, {{0, 0}, {25, 5}});
    // Distances in the second piece count from the cut, so the top at 50 is now at 25 and the end
    // at 100 is at 75.
    ExpectPiece(second, 25, 75, {{0, 5}, {25, 10}, {75, 0}});
    // The profile is 5 high at 25, so a mark with height 7 is not on it and the cut is refused.
    // The last check refuses a line that has no marks.
    EXPECT_FALSE(Ridge().CutByPoint(DistMark(25, 7), first, second, kTol));
    ASSERT_TRUE(Ridge().CutByPoint(CPoint3d(50, 0, 10), first, second, kTol));
    ExpectPiece(first, 0, 50, {{0, 0}, {50, 10}});
    ExpectPiece(second, 50, 50, {{0, 10}, {50, 0}});
    EXPECT_FALSE(CPolyline3d(kPlan).CutByPoint(DistMark(0, 0), first, second, kTol));
}

TEST(Polyline3dCut, TrimmedPieceBetweenPoints) {
    CPolyline3d piece;
    ASSERT_TRUE(Ridge().CutByPoints(CPoint3d(25, 0, 5), CPoint3d(75, 0, 5), piece, kTol));
    ExpectPiece(piece, 25, 50, {{0, 5}, {25, 10}, {50, 5}});
    ASSERT_TRUE(Ridge().CutByPoints(CPoint3d(60, 0, 8), CPoint3d(90, 0, 2), piece, kTol));
    // No mark lies between 60 and 90, so the piece consists of its two interpolated ends.
    ExpectPiece(piece, 60, 30, {{0, 8}, {30, 2}});
}

TEST(Polyline3dCut, TrimmedPieceEndingOnAMarkTakesItOnce) {
    CPolyline3d line(kPlan);
    // 5.6 has no exact binary form, so a distance worked out from the point may differ slightly
    // from the stored mark. The piece must still end, or start, with one mark there and not two
    // almost equal ones.
    line.Append({DistMark(0, 0), DistMark(5.6, 2.1), DistMark(100, 0)});
    CPolyline3d piece;
    ASSERT_TRUE(line.CutByPoints(CPoint3d(0, 0, 0), CPoint3d(5.6, 0, 2.1), piece, kTol));
    ExpectPiece(piece, 0, 5.6, {{0, 0}, {5.6, 2.1}});
    ASSERT_TRUE(line.CutByPoints(CPoint3d(5.6, 0, 2.1), CPoint3d(100, 0, 0), piece, kTol));
    ExpectPiece(piece, 5.6, 94.4, {{0, 2.1}, {94.4, 0}});
    ASSERT_TRUE(Ridge().CutByPoints(CPoint3d(50, 0, 10), CPoint3d(75, 0, 5), piece, kTol));
    ExpectPiece(piece, 50, 25, {{0, 10}, {25, 5}});
}

TEST(Polyline3dCut, PlanCutsAtAVertexOrTwiceAtOnePlaceLeaveNoEmptyPiece) {
    // Two cuts give three pieces only when they fall at different inner places; at one place they
    // count as a single cut and give two. The mark at a cut is repeated in both neighbours. With a
    // at 50 and b at 60, the middle piece runs from height 10 to 10 - 0.2 * 10 = 8.
    const struct {
        const char* name;
        CPoint2d a, b;
        std::vector<Marks> pieces;
    } cases[] = {
        {"a at the inner vertex, b after it",
         CPoint2d(50, 0),
         CPoint2d(60, 0),
         {{{0, 0}, {50, 10}}, {{50, 10}, {60, 8}}, {{60, 8}, {100, 0}}}},
        {"a before the inner vertex, b at it",
         CPoint2d(40, 0),
         CPoint2d(50, 0),
         {{{0, 0}, {40, 8}}, {{40, 8}, {50, 10}}, {{50, 10}, {100, 0}}}},
        {"a and b at one point",
         CPoint2d(25, 0),
         CPoint2d(25, 0),
         {{{0, 0}, {25, 5}}, {{25, 5}, {50, 10}, {100, 0}}}},
        {"a and b at the inner vertex",
         CPoint2d(50, 0),
         CPoint2d(50, 0),
         {{{0, 0}, {50, 10}}, {{50, 10}, {100, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CPolyline3d> pieces;
        ASSERT_TRUE(Ridge().CutByPoints(c.a, c.b, pieces, kTol));
        ASSERT_EQ(pieces.size(), c.pieces.size());
        // Whatever the cuts, each piece must still lie on the whole plan, from 0 and 100 long.
        for (std::size_t i = 0; i < pieces.size(); ++i) ExpectPiece(pieces[i], 0, 100, c.pieces[i]);
    }
}

TEST(Polyline3dCut, UntrimmedPiecesAtPlanPoints) {
    std::vector<CPolyline3d> pieces;
    ASSERT_TRUE(Ridge().CutByPoints(CPoint2d(25, 0), CPoint2d(75, 0), pieces, kTol));
    const std::vector<Marks> expected = {
        {{0, 0}, {25, 5}}, {{25, 5}, {50, 10}, {75, 5}}, {{75, 5}, {100, 0}}};
    ASSERT_EQ(pieces.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) ExpectPiece(pieces[i], 0, 100, expected[i]);
    ASSERT_TRUE(Ridge().CutByPoints(CPoint2d(0, 0), CPoint2d(30, 4), pieces, kTol));
    // Neither point cuts: (0,0) is the start of the profile and (30,4) lies 4 beside the plan. The
    // call still succeeds and returns the whole profile as one piece.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].GetDistMarkVec(), Ridge().GetDistMarkVec());
    // Both points on one segment, given in reverse order; a point at a vertex cuts there once.
    ASSERT_TRUE(Ridge().CutByPoints(CPoint2d(40, 0), CPoint2d(10, 0), pieces, kTol));
    ASSERT_EQ(pieces.size(), 3u);
    // The middle piece ascends from 10 to 40 although 40 was given first.
    EXPECT_EQ(pieces[1].GetDistMarkVec(), Marks({{10, 2}, {40, 8}}));
    ASSERT_TRUE(Ridge().CutByPoints(CPoint2d(50, 0), CPoint2d(0, 9), pieces, kTol));
    // (0,9) is off the plan, which leaves the single cut at the inner mark.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].GetDistMarkVec(), Marks({{50, 10}, {100, 0}}));
}

TEST(Polyline3dCut, SortedPieces) {
    // The three lists go by distance along the line and not by the order of the arguments, so both
    // pairs must give the same pieces.
    for (const auto& [a, b] : {std::pair{CPoint2d(25, 0), CPoint2d(75, 0)},
                               std::pair{CPoint2d(75, 0), CPoint2d(25, 0)}}) {
        std::vector<CPolyline3d> before, between, after;
        ASSERT_TRUE(Ridge().CutAndSortByPoints(a, b, before, between, after, kTol));
        ASSERT_EQ(before.size(), 1u);
        ASSERT_EQ(between.size(), 1u);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(before[0].GetDistMarkVec(), Marks({{0, 0}, {25, 5}}));
        EXPECT_EQ(between[0].GetDistMarkVec(), Marks({{25, 5}, {50, 10}, {75, 5}}));
        EXPECT_EQ(after[0].GetDistMarkVec(), Marks({{75, 5}, {100, 0}}));
    }
}

}  // namespace
}  // namespace kest::geometry
