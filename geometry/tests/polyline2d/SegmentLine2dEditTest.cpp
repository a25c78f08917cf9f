// Editing, self-crossing, storage and conversion of the plan segment line.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/tests/BinaryFiles.h"
#include "platform/testing/TableRow.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint2d>;
using test::BinaryFolder;

const CTol kTol;
// Three vertices with a right angle at (1, 0). Each test builds its own line from these points, so
// edits do not carry over.
const Points kHook = {{0, 0}, {1, 0}, {1, 1}};

// An index equal to the vertex count appends, as 3 does for three vertices. One past that is
// refused and the points stay as they were.
TEST(SegmentLine2dEdit, InsertVertexAtTable) {
    struct Case {
        unsigned index;
        bool result;
        Points expected;
    };
    const Case cases[] = {
        {0, true, {{7, 7}, {0, 0}, {1, 0}, {1, 1}}},
        {1, true, {{0, 0}, {7, 7}, {1, 0}, {1, 1}}},
        {3, true, {{0, 0}, {1, 0}, {1, 1}, {7, 7}}},
        {4, false, kHook},
    };
    for (const Case& c : cases) {
        CSegmentLine2d line(kHook);
        EXPECT_EQ(line.InsertVertexAt(c.index, CPoint2d(7, 7)), c.result) << c.index;
        EXPECT_EQ(line.GetPoints(), c.expected) << c.index;
    }
}

TEST(SegmentLine2dEdit, AppendsAndSize) {
    CSegmentLine2d line(kHook);
    line.Append(Points{{2, 2}});
    line.Append(CSegmentLine2d({{3, 3}, {4, 4}}));
    EXPECT_EQ(line.GetPoints(), (Points{{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    CSegmentLine2d self(kHook);
    // The source is the very list that grows. Its three points must be taken once, although
    // growing a vector can move its storage and invalidate references into it.
    self.Append(self);
    EXPECT_EQ(self.GetPoints(), (Points{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 0}, {1, 1}}));
    // The requested size is not the resulting vertex count: the line ends up empty.
    line.SetSize(5);
    EXPECT_TRUE(line.IsEmpty());
}

// A vertex goes when it folds back into the segment before it, as (5, 0) does after (0, 0) to (10,
// 0). A straight run that keeps going forward is left alone, so (5, 0) survives between (0, 0) and
// (10, 0).
TEST(SegmentLine2dEdit, RemoveLinearVertexesTable) {
    struct Case {
        Points points;
        Points expected;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {5, 0}, {5, 5}}, {{0, 0}, {10, 0}, {5, 5}}},
        {{{0, 0}, {5, 0}, {10, 0}}, {{0, 0}, {5, 0}, {10, 0}}},
        {{{0, 0}, {10, 0}, {20, 0}, {15, 0}}, {{0, 0}, {10, 0}, {20, 0}}},
        {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CSegmentLine2d line(c.points);
        line.RemoveLinearVertexes(kTol);
        EXPECT_EQ(line.GetPoints(), c.expected);
    }
}

// The leading vertex (5, 5) moves the fold away from the start of the line, so the comparison has
// to use the latest segment rather than the first one.
TEST(SegmentLine2dEdit, RemoveLinearVertexesDropsAVertexInsideTheSegmentBeforeThePrevious) {
    // Vertex 3 lies strictly inside the segment from vertex 1 to vertex 2.
    CSegmentLine2d line({{5, 5}, {0, 0}, {10, 0}, {5, 0}});
    line.RemoveLinearVertexes(kTol);
    EXPECT_EQ(line.GetPoints(), (Points{{5, 5}, {0, 0}, {10, 0}}));
}

TEST(SegmentLine2dEdit, DuplicatesAndSimplification) {
    CSegmentLine2d line({{0, 0}, {0, 0}, {5, 1}, {10, 0}});
    // The two equal vertices at the start collapse into one, and the true result reports the
    // removal.
    EXPECT_TRUE(line.RemoveDuplicate(kTol));
    EXPECT_EQ(line.GetPoints(), (Points{{0, 0}, {5, 1}, {10, 0}}));
    EXPECT_FALSE(line.Simplify(1.5, kTol));
    EXPECT_TRUE(line.Simplify(1.0, kTol));
    EXPECT_EQ(line.GetPoints(), (Points{{0, 0}, {10, 0}}));
}

TEST(SegmentLine2dEdit, SelfIntersectionTable) {
    const Points square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // The closing point belongs to the first and the last segment, and in a closed ring this
    // shared end is no crossing.
    EXPECT_TRUE(CSegmentLine2d(square).HasNoSelfIntersection(nullptr, kTol));
    // The first and third segments are the diagonals of a square and cross at its centre, (5, 5).
    const CSegmentLine2d bowTie({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    EXPECT_FALSE(bowTie.HasNoSelfIntersection(nullptr, kTol));
    // Passing a list collects the crossings behind what it already holds; nullptr asks only for
    // the yes or no.
    Points crossings = {{-1, -1}};
    EXPECT_FALSE(bowTie.HasNoSelfIntersection(&crossings, kTol));
    EXPECT_EQ(crossings, (Points{{-1, -1}, {5, 5}}));
    // An open line whose end returns onto its start crosses itself there.
    const CSegmentLine2d returning({{0, 0}, {10, 0}, {10, 10}, {0, -1}});
    // The last segment falls 11 over a width of 10, so it meets the first one at x = 1 / 1.1,
    // about 0.91.
    EXPECT_FALSE(returning.HasNoSelfIntersection(nullptr, kTol));
    // The way back lies on top of the way out, and such parallel segments yield no crossing.
    EXPECT_TRUE(CSegmentLine2d({{0, 0}, {10, 0}, {0, 0}}).HasNoSelfIntersection(nullptr, kTol));
    // Overlapping parallel segments are not counted.
    const CSegmentLine2d overlapping({{0, 0}, {4, 0}, {4, 5}, {-5, 5}, {-5, 0}, {2, 0}});
    EXPECT_TRUE(overlapping.HasNoSelfIntersection(nullptr, kTol));
}

TEST(SegmentLine2dEdit, TransformsMapEveryVertex) {
    CSegmentLine2d line(kHook);
    // Each step changes the line itself and returns it, and the order matters. The vertex (1, 0)
    // goes to (2, 0), (1, 1), (1, 2), (-1, 2) and finally (-1, 3).
    line.TranslateBy(CVector2d(1, 0))
        .RotateBy(std::numbers::pi / 2, CPoint2d(1, 0))
        .ScaleBy(2, CPoint2d(1, 0))
        .Mirror(CLine2d(CPoint2d(0, 0), CVector2d(0, 1)))
        .TransformBy(CMatrix2d::translation(CVector2d(0, 1)));
    const Points expected = {{-1, 1}, {-1, 3}, {1, 3}};
    // Stops the test on a wrong count, so the loop below cannot index past the end.
    ASSERT_EQ(line.GetPoints().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(line.GetPoints()[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(line.GetPoints()[i].y, expected[i].y, 1e-12);
    }
}

TEST(SegmentLine2dEdit, EqualityIsBetweenSegmentLinesOnly) {
    EXPECT_TRUE(CSegmentLine2d().IsEqualTo(CSegmentLine2d(), kTol));
    // The points match, but the other object is of a different class, and that alone makes them
    // unequal.
    EXPECT_FALSE(CSegmentLine2d(kHook).IsEqualTo(CPolyline(kHook), kTol));
}

TEST(SegmentLine2dEdit, CrossingAtACommonVertexIsReportedOnce) {
    Points points;
    // The segment passes through (1, 0), where both segments of the hook find it, so the second
    // hit must be dropped.
    EXPECT_TRUE(CSegmentLine2d(kHook).IntersectWith(
        CLineSegment2d(CPoint2d(0.5, -0.5), CPoint2d(1.5, 0.5)), points, kTol));
    EXPECT_EQ(points, Points{CPoint2d(1, 0)});
}

TEST(SegmentLine2dEdit, FileIsLittleEndianCountThenPoints) {
    const BinaryFolder folder;
    const std::string path = folder.path("line.bin");
    const CSegmentLine2d line({{1, 2}, {3, 4}});
    ASSERT_TRUE(line.StoreTo(path.c_str()));
    const std::string bytes = folder.bytes("line.bin");
    // The count takes 4 bytes and each of the four coordinates 8, which makes 36 in all. The
    // explicit lengths are needed because a plain string literal would end at its first zero byte.
    const std::string expected = std::string("\x02\x00\x00\x00", 4) +
                                 std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x08\x40", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x10\x40", 8);
    EXPECT_EQ(bytes, expected);
    // The line starts with other points, so the comparison also shows that loading replaces them.
    CSegmentLine2d loaded(kHook);
    ASSERT_TRUE(loaded.LoadFrom(path.c_str()));
    EXPECT_TRUE(loaded.IsEqualTo(line, CTol()));
}

TEST(SegmentLine2dEdit, BadFilesAreRejectedAndLeaveTheLine) {
    const BinaryFolder folder;
    ASSERT_TRUE(CSegmentLine2d(kHook).StoreTo(folder.path("full.bin").c_str()));
    const std::string bytes = folder.bytes("full.bin");
    // The full file has 4 + 3 * 16 = 52 bytes. The cases are an empty file, half a count, a file
    // without its last coordinate, and a changed count in front of the same points.
    const std::string bad[] = {
        "", bytes.substr(0, 2), bytes.substr(0, bytes.size() - 8),
        std::string("\x00\x00\x00\x40", 4) + bytes.substr(4),  // a count the file cannot back
    };
    for (std::size_t k = 0; k < std::size(bad); ++k) {
        CSegmentLine2d line({{5, 5}});
        EXPECT_FALSE(line.LoadFrom(folder.write("bad.bin", bad[k]).c_str())) << k;
        // A refused load must not have touched the line, so the data has to be checked before the
        // old points are given up.
        EXPECT_EQ(line.GetPoints(), Points{CPoint2d(5, 5)}) << k;
    }
    CSegmentLine2d line({{5, 5}});
    EXPECT_FALSE(line.LoadFrom(folder.path("missing.bin").c_str()));
    EXPECT_EQ(line.GetPoints(), Points{CPoint2d(5, 5)});
    // On Linux this device opens normally but fails every write for lack of space. A small file
    // may sit in a buffer until it is flushed, so the result has to cover that step too.
    EXPECT_FALSE(CSegmentLine2d(kHook).StoreTo("/dev/full"));
}

TEST(SegmentLine2dEdit, ToSegmentLine2dTakesThePoints) {
    CPolyline arc;
    arc.AddVertex(CPoint2d(0, 0), 1.0, false);
    arc.AddVertex(CPoint2d(2, 0), 0.0, true);
    CSegmentLine2d line(kHook);
    // Only the vertices are taken over. The half circle becomes its straight chord, and the points
    // the target held before are replaced.
    ToSegmentLine2d(line, arc);
    EXPECT_EQ(line.GetPoints(), (Points{{0, 0}, {2, 0}}));
}

}  // namespace
}  // namespace kest::geometry
