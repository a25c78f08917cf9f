// Cutting the 3D segment line at points in space and in plan.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline3d/SegmentLine3d.h"
#include "platform/testing/TableRow.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint3d>;
using Pieces = std::vector<Points>;

// Cuts one 3D line at a point in space, at a plan point, or at two plan points, and compares the
// pieces vertex by vertex. Neighbouring pieces share the cut vertex, so joined end to end they
// cover the line again. The overloads with two outputs report a point off the line as a failure,
// while those filling a list succeed and give the whole line as its only piece. The tables share
// kSlope, whose height is 10 plus the plan length covered, so each expected height can be worked
// out by hand.
const CTol kTol;
// Rises 1 per unit of plan length: 10 along X, then 10 along Y.
const Points kSlope = {{0, 0, 10}, {10, 0, 20}, {10, 10, 30}};
// Old contents for the outputs, to show what a call does with them. A failed cut into two pieces
// leaves them as they were, but the list overloads discard them even when they fail.
const Points kMarker = {{7, 7, 7}};

Pieces pointsOf(const std::vector<CSegmentLine3d>& lines) {
    Pieces pieces;
    for (const CSegmentLine3d& line : lines) pieces.push_back(line.GetPoints());
    return pieces;
}

// On success the first piece ends and the second starts with the cut vertex. On failure both are
// expected to be kMarker still.
struct TwoPieceCase {
    const char* name;
    bool result;
    Points before;
    Points after;
};

void expectTwoPieces(const TwoPieceCase& c, bool result, const CSegmentLine3d& before,
                     const CSegmentLine3d& after) {
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(before.GetPoints(), c.before) << c.name;
    EXPECT_EQ(after.GetPoints(), c.after) << c.name;
}

TEST(SegmentLine3dCut, CutByPointInSpaceTable) {
    struct Case {
        CPoint3d point;
        TwoPieceCase expected;
    };
    // The height counts here: (5, 0, 0) is on the line in plan, but the line is at 15 there, so
    // the cut fails. At either end, or within the tolerance of it, both outputs receive the whole
    // line and not a piece of a single vertex.
    const Case cases[] = {
        {{5, 0, 15},
         {"inside a segment",
          true,
          {{0, 0, 10}, {5, 0, 15}},
          {{5, 0, 15}, {10, 0, 20}, {10, 10, 30}}}},
        {{10, 0, 20},
         {"at the inner vertex", true, {{0, 0, 10}, {10, 0, 20}}, {{10, 0, 20}, {10, 10, 30}}}},
        {{1e-12, 0, 10}, {"within the tolerance of the start", true, kSlope, kSlope}},
        {{10, 10, 30}, {"at the end", true, kSlope, kSlope}},
        {{5, 1, 15}, {"off the line", false, kMarker, kMarker}},
        {{5, 0, 0}, {"below the line", false, kMarker, kMarker}},
    };
    const CSegmentLine3d line(kSlope);
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CSegmentLine3d before(kMarker);
        CSegmentLine3d after(kMarker);
        // The cut runs as an argument of the same call that receives its outputs. This works in
        // whatever order the arguments are evaluated, because both pieces are passed by reference
        // and read only inside the helper.
        expectTwoPieces(c.expected, line.CutByPoint(c.point, before, after, kTol), before, after);
    }
}

TEST(SegmentLine3dCut, CutByPlanPointFindsTheLineAtItsOwnHeight) {
    struct Case {
        Points line;
        CPoint2d point;
        TwoPieceCase expected;
    };
    // Two vertices share the plan point (4, 0), at heights 0 and 6. The cut takes the first along
    // the line, so the upright segment goes whole into the second piece.
    const Points riser = {{0, 0, 0}, {4, 0, 0}, {4, 0, 6}, {8, 0, 6}};
    // The height comes from the line: (10, 5) is 15 along the plan, so it is cut at 10 + 15 = 25.
    // A line of one vertex has no segment and fails even at its own point.
    const Case cases[] = {
        {kSlope,
         {5, 0},
         {"inside the first segment",
          true,
          {{0, 0, 10}, {5, 0, 15}},
          {{5, 0, 15}, {10, 0, 20}, {10, 10, 30}}}},
        {kSlope,
         {10, 5},
         {"inside the second segment",
          true,
          {{0, 0, 10}, {10, 0, 20}, {10, 5, 25}},
          {{10, 5, 25}, {10, 10, 30}}}},
        {kSlope, {3, 3}, {"off the plan", false, kMarker, kMarker}},
        {riser,
         {4, 0},
         {"at the foot of a riser",
          true,
          {{0, 0, 0}, {4, 0, 0}},
          {{4, 0, 0}, {4, 0, 6}, {8, 0, 6}}}},
        {{{1, 1, 1}}, {1, 1}, {"one vertex", false, kMarker, kMarker}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CSegmentLine3d before(kMarker);
        CSegmentLine3d after(kMarker);
        const bool result = CSegmentLine3d(c.line).CutByPoint(c.point, before, after, kTol);
        expectTwoPieces(c.expected, result, before, after);
    }
}

TEST(SegmentLine3dCut, CutByPlanPointIntoPiecesTable) {
    struct Case {
        const char* name;
        Points line;
        CPoint2d point;
        Pieces expected;
    };
    // Crosses the plan point (2, 0) first at height 0, later at 1 + 2/3.
    const Points looping = {{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {2, 4, 1}, {2, -2, 2}};
    // The last segment of the looping line goes from y = 4 to y = -2, so it reaches y = 0 after
    // 4/6 of its way, at height 1 + 2/3. Unlike the overload with two outputs, this one cuts at
    // both passes and gives three pieces. An inner vertex belongs to two segments but must cut
    // only once, and a point at an end cuts nothing off, not even when an upright segment puts a
    // second vertex over the start.
    const Case cases[] = {
        {"inside a segment",
         kSlope,
         {5, 0},
         {{{0, 0, 10}, {5, 0, 15}}, {{5, 0, 15}, {10, 0, 20}, {10, 10, 30}}}},
        {"at the inner vertex, once",
         kSlope,
         {10, 0},
         {{{0, 0, 10}, {10, 0, 20}}, {{10, 0, 20}, {10, 10, 30}}}},
        {"at the start", kSlope, {0, 0}, {kSlope}},
        {"at the end", kSlope, {10, 10}, {kSlope}},
        {"off the plan", kSlope, {3, 3}, {kSlope}},
        {"twice along the line",
         looping,
         {2, 0},
         {{{0, 0, 0}, {2, 0, 0}},
          {{2, 0, 0}, {4, 0, 0}, {4, 4, 1}, {2, 4, 1}, {2, 0, 1 + 2.0 / 3.0}},
          {{2, 0, 1 + 2.0 / 3.0}, {2, -2, 2}}}},
        {"above a riser at the start",
         {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}},
         {0, 0},
         {{{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}}},
    };
    for (const Case& c : cases) {
        std::vector<CSegmentLine3d> pieces{CSegmentLine3d(kMarker)};
        EXPECT_TRUE(CSegmentLine3d(c.line).CutByPoint(c.point, pieces, kTol)) << c.name;
        EXPECT_EQ(pointsOf(pieces), c.expected) << c.name;
    }
    // One vertex is not a line to cut: the call fails, and the list comes back empty without its
    // old piece.
    std::vector<CSegmentLine3d> pieces{CSegmentLine3d(kMarker)};
    EXPECT_FALSE(CSegmentLine3d(kMarker).CutByPoint(CPoint2d(7, 7), pieces, kTol));
    EXPECT_TRUE(pieces.empty());
}

TEST(SegmentLine3dCut, ALineCanBeCutIntoTheListThatHoldsIt) {
    std::vector<CSegmentLine3d> pieces{CSegmentLine3d(kSlope)};
    // The line being cut is an element of the list that receives the pieces. Its vertices must be
    // read before the list is cleared or grown, or the cut would work on a destroyed line.
    ASSERT_TRUE(pieces[0].CutByPoint(CPoint2d(5, 0), pieces, kTol));
    EXPECT_EQ(pointsOf(pieces),
              (Pieces{{{0, 0, 10}, {5, 0, 15}}, {{5, 0, 15}, {10, 0, 20}, {10, 10, 30}}}));
}

TEST(SegmentLine3dCut, CutByPlanPointsIntoPiecesTable) {
    struct Case {
        const char* name;
        CPoint2d first;
        CPoint2d second;
        Pieces expected;
    };
    // The pieces come in the order of the line, whichever point is given first: 8 and 2 give cuts
    // at 2, then 8. A point off the line is ignored and the other still cuts. The same inner point
    // given twice leaves a middle piece of two equal vertices, so callers must expect pieces
    // without length. Points at the two ends cut nothing.
    const Case cases[] = {
        {"neither on the line", {3, 3}, {20, 0}, {kSlope}},
        {"in two segments",
         {5, 0},
         {10, 5},
         {{{0, 0, 10}, {5, 0, 15}},
          {{5, 0, 15}, {10, 0, 20}, {10, 5, 25}},
          {{10, 5, 25}, {10, 10, 30}}}},
        {"in one segment, given backwards",
         {8, 0},
         {2, 0},
         {{{0, 0, 10}, {2, 0, 12}},
          {{2, 0, 12}, {8, 0, 18}},
          {{8, 0, 18}, {10, 0, 20}, {10, 10, 30}}}},
        {"one alone",
         {5, 0},
         {20, 0},
         {{{0, 0, 10}, {5, 0, 15}}, {{5, 0, 15}, {10, 0, 20}, {10, 10, 30}}}},
        {"at the inner vertex and in the next segment",
         {10, 0},
         {10, 5},
         {{{0, 0, 10}, {10, 0, 20}}, {{10, 0, 20}, {10, 5, 25}}, {{10, 5, 25}, {10, 10, 30}}}},
        {"at the inner vertex alone",
         {10, 0},
         {20, 0},
         {{{0, 0, 10}, {10, 0, 20}}, {{10, 0, 20}, {10, 10, 30}}}},
        {"one place twice",
         {5, 0},
         {5, 0},
         {{{0, 0, 10}, {5, 0, 15}},
          {{5, 0, 15}, {5, 0, 15}},
          {{5, 0, 15}, {10, 0, 20}, {10, 10, 30}}}},
        {"at both ends", {0, 0}, {10, 10}, {kSlope}},
    };
    const CSegmentLine3d line(kSlope);
    for (const Case& c : cases) {
        std::vector<CSegmentLine3d> pieces{CSegmentLine3d(kMarker)};
        EXPECT_TRUE(line.CutByPoints(c.first, c.second, pieces, kTol)) << c.name;
        EXPECT_EQ(pointsOf(pieces), c.expected) << c.name;
    }
    std::vector<CSegmentLine3d> pieces{CSegmentLine3d(kMarker)};
    // A line without vertices fails and empties the list, whereas a real line with both points off
    // it succeeds with itself as the only piece.
    EXPECT_FALSE(CSegmentLine3d().CutByPoints(CPoint2d(0, 0), CPoint2d(1, 1), pieces, kTol));
    EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace kest::geometry
