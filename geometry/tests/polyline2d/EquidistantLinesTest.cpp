// Offset lines and offset points of plan lines and 3D chains; mode 0 against GEOS.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "geometry/core/Vector2d.h"
#include "geometry/polyline2d/EquidistantLines.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/tests/Tables.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint2d>;

// Compares each axis on its own with a strict bound, so the accepted area is a square around b,
// and a coordinate that is not a number fails the comparison.
bool near(const CPoint2d& a, const CPoint2d& b, double band = 1e-9) {
    return std::fabs(a.x - b.x) < band && std::fabs(a.y - b.y) < band;
}

// A wrong count ends this helper before the loop can index past the shorter list. The assertion
// returns only from here, so the calling test goes on with its next check.
void expectNear(const Points& found, const Points& expected, const char* what) {
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(near(found[i], expected[i]))
            << what << " point " << i << ": " << found[i].x << ", " << found[i].y << " not "
            << expected[i].x << ", " << expected[i].y;
    }
}

// A line at 45 degrees moved sideways by 1 is met on a vertical at 1 / cos 45 = 1.414 from the
// original, which is what the vertical end modes give for such lines.
const double kRoot2 = std::sqrt(2.0);

// Left and right are taken in the direction of travel. On the left turn at (10, 0) with distance
// 1, the lines y = 1 and x = 9 meet at the inner corner (9, 1), and y = -1 and x = 11 at the outer
// one (11, -1).
TEST(EquidistantLines, OffsetLinesOfSmallLines) {
    struct Case {
        const char* what;
        Points line;
        double distance;
        int mode;
        Points left, right;
    };
    // Height of the offset line above the start, measured along the vertical: distance times
    // length over run, 11.18 / 10 = 1.118 for the segment from (0, 0) to (10, 5).
    const double rise = 1.0 / (10.0 / std::sqrt(125.0));
    // Unit normal to the left of the same segment, about (-0.447, 0.894). Mode 1 moves only the
    // start onto the vertical, so the end keeps this square offset.
    const CVector2d across = CVector2d(-5, 10) / std::sqrt(125.0);
    // In the short first segment case the inner lines y = 2 and x = -1 meet at (-1, 2), which lies
    // before the start. The first segment then has no inner offset left, and the left side has two
    // points where the right has three.
    const std::vector<Case> cases = {
        {"straight", {{0, 0}, {10, 0}}, 1, 0, {{0, 1}, {10, 1}}, {{0, -1}, {10, -1}}},
        {"left turn",
         {{0, 0}, {10, 0}, {10, 10}},
         1,
         0,
         {{0, 1}, {9, 1}, {9, 10}},
         {{0, -1}, {11, -1}, {11, 10}}},
        {"vertical start",
         {{0, 0}, {10, 5}},
         1,
         1,
         {{0, rise}, CPoint2d(10, 5) + across},
         {{0, -rise}, CPoint2d(10, 5) - across}},
        {"vertical both ends",
         {{0, 0}, {10, 10}},
         1,
         3,
         {{0, kRoot2}, {10, 10 + kRoot2}},
         {{0, -kRoot2}, {10, 10 - kRoot2}}},
        // A vertical edge cannot end on the vertical through its end: it ends square, and the
        // start stays on both sides.
        {"vertical mode at a vertical first segment",
         {{0, 0}, {0, 10}, {5, 10}},
         1,
         1,
         {{-1, 0}, {-1, 11}, {5, 11}},
         {{1, 0}, {1, 9}, {5, 9}}},
        {"repeated point removed",
         {{0, 0}, {0, 0}, {10, 0}},
         1,
         0,
         {{0, 1}, {10, 1}},
         {{0, -1}, {10, -1}}},
        // The first segment is shorter than the mitre's reach on the inner side.
        {"short first segment",
         {{0, 0}, {1, 0}, {1, 10}},
         2,
         0,
         {{-1, 2}, {-1, 10}},
         {{0, -2}, {3, -2}, {3, 10}}},
        {"unknown mode acts as square ends",
         {{0, 0}, {10, 10}},
         1,
         7,
         {{-1 / kRoot2, 1 / kRoot2}, {10 - 1 / kRoot2, 10 + 1 / kRoot2}},
         {{1 / kRoot2, -1 / kRoot2}, {10 + 1 / kRoot2, 10 - 1 / kRoot2}}},
    };
    for (const Case& c : cases) {
        // The stale point must be gone after the call: the size check in expectNear fails if
        // results are appended to what the vector already held.
        Points left = {{99, 99}};
        Points right;
        ASSERT_TRUE(GetEqidistancePoints(c.line, c.distance, left, right, c.mode)) << c.what;
        expectNear(left, c.left, c.what);
        expectNear(right, c.right, c.what);
    }
}

// Role 0 in the table is the source line, role 1 its left offset and role 2 its right offset.
TEST(EquidistantLines, OffsetLinesMatchGeosMitreOffsets) {
    struct GeosCase {
        double distance = 0;
        Points roles[3];
    };
    // Rows are grouped by case number, so the rows of one case need not be adjacent. The order of
    // the points within a role is the order of the rows.
    std::map<int, GeosCase> cases;
    for (const test::Row& row : test::Table("offset_lines.txt")) {
        GeosCase& c = cases[static_cast<int>(row["case"])];
        c.distance = row["distance"];
        // The role is used directly as an index into three lists, so the table may hold only 0, 1
        // and 2 here.
        c.roles[static_cast<int>(row["role"])].emplace_back(row["x"], row["y"]);
    }
    // Without this bound an empty or truncated table would let the loop below pass with nothing
    // compared.
    ASSERT_GT(cases.size(), 30u);
    for (const auto& [number, c] : cases) {
        const std::string what = "case " + std::to_string(number);
        Points left;
        Points right;
        ASSERT_TRUE(GetEqidistancePoints(c.roles[0], c.distance, left, right, 0)) << what;
        expectNear(left, c.roles[1], what.c_str());
        expectNear(right, c.roles[2], what.c_str());
        // A negative distance takes the other side first.
        ASSERT_TRUE(GetEqidistancePoints(c.roles[0], -c.distance, left, right, 0)) << what;
        // The same vectors still held the first results when the second call was made, so the size
        // check also shows that the call replaces them.
        expectNear(left, c.roles[2], what.c_str());
        expectNear(right, c.roles[1], what.c_str());
    }
}

// Whether the end point of an end segment, moved along the vertical onto the offset line,
// stays before the mitre of the segment's other end (no corner here turns by more than 120
// degrees). A vertical segment has no such point.
bool roomForVerticalEnd(const CPoint2d& a, const CPoint2d& b, double d) {
    // A vertical segment has no run. The comparison comes first in the condition below so that the
    // division by run is not reached for it.
    const double run = std::fabs(b.x - a.x);
    // Moving a square end onto the vertical shifts it along the segment by d times the slope. A
    // mitre turning by 120 degrees reaches back d * tan 60 = 1.73 d, which the 2.0 covers. For (0,
    // 0) to (10, 10) and d = 1 the length 14.14 must exceed 1 * (1 + 2) = 3.
    return run > 1e-9 && a.distanceTo(b) > d * (std::fabs(b.y - a.y) / run + 2.0);
}

// In vertical mode the ends move onto the verticals through the line's ends, still on the
// lines at the distance from the end segments; the corners stay where GEOS puts them.
TEST(EquidistantLines, VerticalEndsLieOnTheVerticalsAtTheDistance) {
    std::map<int, std::pair<double, Points[3]>> cases;
    for (const test::Row& row : test::Table("offset_lines.txt")) {
        auto& c = cases[static_cast<int>(row["case"])];
        c.first = row["distance"];
        c.second[static_cast<int>(row["role"])].emplace_back(row["x"], row["y"]);
    }
    // Counts the cases that pass the filter, because a loop that skips nearly everything would
    // otherwise succeed unnoticed.
    int checked = 0;
    for (const auto& [number, c] : cases) {
        const Points& line = c.second[0];
        const double d = c.first;
        const std::size_t n = line.size();
        // The last segment is passed from its outer end inwards, so that the same function judges
        // the room at either end. Both calls need a line of at least two points.
        if (!roomForVerticalEnd(line[0], line[1], d) ||
            !roomForVerticalEnd(line[n - 1], line[n - 2], d))
            continue;
        ++checked;
        Points left;
        Points right;
        ASSERT_TRUE(GetEqidistancePoints(line, d, left, right, 3));
        // The loop over the corners pairs points by index, which is valid only while each side has
        // one point per vertex of the line.
        ASSERT_EQ(left.size(), line.size()) << number;
        ASSERT_EQ(right.size(), line.size()) << number;
        const std::size_t last = line.size() - 1;
        // Signed distance to the left of the segment a-b.
        const auto leftOf = [](const CPoint2d& a, const CPoint2d& b, const CPoint2d& p) {
            // With u as the unit direction, the cross product of u and p - a is the distance from
            // the unbounded line, positive on the left. For a = (0, 0), b = (10, 0) and p = (5, 1)
            // it is 1 * 1 - 0 * 5 = 1. An end that slid beyond the segment is therefore still
            // measured correctly.
            const CVector2d u = (b - a) / a.distanceTo(b);
            return u.x * (p.y - a.y) - u.y * (p.x - a.x);
        };
        // The sign states on which side the points must lie, so swapped outputs fail although
        // their distances have the right size.
        for (const auto& [side, points] : {std::pair{1.0, left}, std::pair{-1.0, right}}) {
            EXPECT_NEAR(points.front().x, line.front().x, 1e-9) << number;
            EXPECT_NEAR(points.back().x, line.back().x, 1e-9) << number;
            EXPECT_NEAR(leftOf(line[0], line[1], points.front()), side * d, 1e-9) << number;
            EXPECT_NEAR(leftOf(line[last - 1], line[last], points.back()), side * d, 1e-9)
                << number;
        }
        // The first and last points are left out because vertical mode moves them away from the
        // square ends stored in the table.
        for (std::size_t i = 1; i < last; ++i) {
            EXPECT_TRUE(near(left[i], c.second[1][i])) << number;
            EXPECT_TRUE(near(right[i], c.second[2][i])) << number;
        }
    }
    EXPECT_GT(checked, 20);
}

// The point query gives a square offset inside a segment, the mitre at a corner, and at the two
// ends whatever the mode asks for. At the corner (10, 0) with distance 2 the lines y = 2 and x = 8
// give (8, 2), and y = -2 and x = 12 give (12, -2).
TEST(EquidistantLines, OffsetPointsAtPointsOfALine) {
    struct Case {
        const char* what;
        Points line;
        double distance;
        CPoint2d at;
        int mode;
        CPoint2d left, right;
    };
    const Points corner = {{0, 0}, {10, 0}, {10, 10}};
    // The mode counts only at the end it names: inside a segment mode 3 changes nothing, and at
    // the start mode 2 still gives the square offset. A vertical end segment falls back to the
    // square offset too, as in the offset lines. A negative distance swaps the two outputs.
    const std::vector<Case> cases = {
        {"inside a segment", corner, 2, {5, 0}, 0, {5, 2}, {5, -2}},
        {"inside a segment whatever the mode", corner, 2, {5, 0}, 3, {5, 2}, {5, -2}},
        {"at the corner", corner, 2, {10, 0}, 0, {8, 2}, {12, -2}},
        {"at the start", corner, 2, {0, 0}, 0, {0, 2}, {0, -2}},
        {"at the end", corner, 2, {10, 10}, 0, {8, 10}, {12, 10}},
        {"at the end, vertical mode", corner, 2, {10, 10}, 2, {8, 10}, {12, 10}},
        {"vertical start", {{0, 0}, {10, 10}}, 1, {0, 0}, 1, {0, kRoot2}, {0, -kRoot2}},
        {"vertical start off",
         {{0, 0}, {10, 10}},
         1,
         {0, 0},
         2,
         {-1 / kRoot2, 1 / kRoot2},
         {1 / kRoot2, -1 / kRoot2}},
        {"vertical first segment", {{0, 0}, {0, 10}, {5, 10}}, 1, {0, 0}, 1, {-1, 0}, {1, 0}},
        {"negative distance", corner, -2, {10, 0}, 0, {12, -2}, {8, 2}},
        {"negative distance inside a segment", corner, -2, {5, 0}, 0, {5, -2}, {5, 2}},
        {"negative distance at the start", corner, -2, {0, 0}, 0, {0, -2}, {0, 2}},
    };
    for (const Case& c : cases) {
        CPoint2d left;
        CPoint2d right;
        ASSERT_TRUE(GetEqidistancePoint(c.line, c.distance, c.at, left, right, c.mode)) << c.what;
        EXPECT_TRUE(near(left, c.left)) << c.what << ": " << left.x << ", " << left.y;
        EXPECT_TRUE(near(right, c.right)) << c.what << ": " << right.x << ", " << right.y;
    }
}

// A refusal returns false and leaves the outputs as the caller passed them, so a caller may keep
// earlier results in them.
TEST(EquidistantLines, RefusalsLeaveTheOutputs) {
    const Points sentinel = {{7, 7}};
    // No points, one point, and three equal points: none has a segment of any length, so there is
    // no direction from which to take a normal.
    const std::vector<Points> noDirection = {{}, {{1, 1}}, {{1, 1}, {1, 1}, {1, 1}}};
    for (const Points& line : noDirection) {
        Points left = sentinel;
        Points right = sentinel;
        EXPECT_FALSE(GetEqidistancePoints(line, 1, left, right, 0)) << line.size();
        EXPECT_EQ(left, sentinel);
        EXPECT_EQ(right, sentinel);
        CPoint2d l(7, 7);
        CPoint2d r(7, 7);
        // The query (1, 1) is itself a vertex of the two lists that are not empty, so the refusal
        // comes from the missing direction and not from a point off the line.
        EXPECT_FALSE(GetEqidistancePoint(line, 1, CPoint2d(1, 1), l, r, 0)) << line.size();
        EXPECT_EQ(l, CPoint2d(7, 7));
        EXPECT_EQ(r, CPoint2d(7, 7));
    }
    CPoint2d l(7, 7);
    CPoint2d r(7, 7);
    // This line does have directions, but the point (7, 7) is 3 away from its nearest segment, and
    // a point off the line is refused.
    EXPECT_FALSE(GetEqidistancePoint({{0, 0}, {10, 0}, {10, 10}}, 2, CPoint2d(7, 7), l, r, 0));
    EXPECT_EQ(l, CPoint2d(7, 7));
    EXPECT_EQ(r, CPoint2d(7, 7));
}

// The offset is worked out in plan, and each result takes the z of the vertex it came from:
// heights 1, 2 and 3 come back unchanged on both sides.
TEST(EquidistantLines, ChainsKeepTheHeightOfTheirVertices) {
    const std::vector<CPoint3d> chain = {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}};
    std::vector<CPoint3d> left = {{5, 5, 5}};
    std::vector<CPoint3d> right;
    ASSERT_TRUE(EquidistantChain(chain, 1, 0, left, right));
    EXPECT_EQ(left, (std::vector<CPoint3d>{{0, 1, 1}, {9, 1, 2}, {9, 10, 3}}));
    EXPECT_EQ(right, (std::vector<CPoint3d>{{0, -1, 1}, {11, -1, 2}, {11, 10, 3}}));

    CPoint3d first;
    CPoint3d second;
    // The arguments after the chain are the vertex index, the distance and the mode. With distance
    // -1 the right-hand point (11, -1) comes first, both points at height 2 of vertex 1.
    ASSERT_TRUE(EquidistantPointsAtChainVertex(chain, 1, -1, 0, first, second));
    EXPECT_EQ(first, CPoint3d(11, -1, 2));
    EXPECT_EQ(second, CPoint3d(9, 1, 2));
    // The first segment is horizontal, so the vertical through its start is also its normal and
    // mode 1 gives the square offset.
    ASSERT_TRUE(EquidistantPointsAtChainVertex(chain, 0, 1, 1, first, second));
    EXPECT_EQ(first, CPoint3d(0, 1, 1));

    const CPoint3d untouched(4, 4, 4);
    first = second = untouched;
    // Index 3 is one past the last vertex of the chain, and the chain of one vertex in the next
    // call has no direction.
    EXPECT_FALSE(EquidistantPointsAtChainVertex(chain, 3, 1, 0, first, second));
    EXPECT_FALSE(EquidistantPointsAtChainVertex({{0, 0, 0}}, 0, 1, 0, first, second));
    EXPECT_EQ(first, untouched);
    EXPECT_EQ(second, untouched);
    EXPECT_FALSE(EquidistantChain({{0, 0, 0}}, 1, 0, left, right));
    // The three points of the earlier successful call are still there after the refusal.
    EXPECT_EQ(left.size(), 3u);
}

// Modes 1 and 3 make the start vertical, 2 and 3 the end. Testing single bits of the mode would
// not do: -1 has them all set and must still mean square ends, as must 4.
TEST(EquidistantLines, EndModes) {
    const std::vector<std::pair<int, std::pair<bool, bool>>> modes = {
        {0, {false, false}}, {1, {true, false}},  {2, {false, true}},
        {3, {true, true}},   {4, {false, false}}, {-1, {false, false}},
    };
    for (const auto& [mode, flags] : modes) {
        EXPECT_EQ(IsVerticalStart(mode), flags.first) << mode;
        EXPECT_EQ(IsVerticalEnd(mode), flags.second) << mode;
    }
}

}  // namespace
}  // namespace kest::geometry

namespace kest::geometry {
namespace {

// The expected values come from the free function on the same vertices, so this test holds the
// members to that function; the numbers themselves are checked in the tests above.
TEST(EquidistantLines, SegmentLineMembersOffsetTheirOwnVertices) {
    const CSegmentLine2d line(std::vector<CPoint2d>{{0, 0}, {10, 0}, {10, 10}});
    CSegmentLine2d left;
    CSegmentLine2d right;
    ASSERT_TRUE(line.GetAequidistans(1.0, left, right, 0));
    std::vector<CPoint2d> expectedLeft;
    std::vector<CPoint2d> expectedRight;
    ASSERT_TRUE(GetEqidistancePoints(line.GetPoints(), 1.0, expectedLeft, expectedRight, 0));
    EXPECT_EQ(left.GetPoints().size(), expectedLeft.size());
    for (std::size_t i = 0; i < expectedLeft.size(); ++i) {
        EXPECT_TRUE(left.GetPoints()[i].isEqualTo(expectedLeft[i]));
        EXPECT_TRUE(right.GetPoints()[i].isEqualTo(expectedRight[i]));
    }

    CPoint2d leftPoint;
    CPoint2d rightPoint;
    // The point (5, 0) lies inside the first segment, so the offsets are square to it: one unit up
    // on the left and one down on the right.
    ASSERT_TRUE(line.GetEquidistanPoint(1.0, CPoint2d(5, 0), leftPoint, rightPoint, 0));
    EXPECT_TRUE(leftPoint.isEqualTo(CPoint2d(5, 1)));
    EXPECT_TRUE(rightPoint.isEqualTo(CPoint2d(5, -1)));
    // A line of one vertex has no direction, so the member refuses it just as the free function
    // does.
    const CSegmentLine2d single(std::vector<CPoint2d>{{3, 3}});
    EXPECT_FALSE(single.GetAequidistans(1.0, left, right, 0));
}

}  // namespace
}  // namespace kest::geometry
