/*
 * Checks the marks CalcMark places where a path meets a reference segment or triangle in plan, and
 * the message it leaves. Hand-worked cases cover point paths and polyline entities; then 200
 * random cases go to an external script. In the hand-worked cases the order of marks matters,
 * since they are compared index by index. The tests expect marks to be appended to the caller's
 * array.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "plinth/tests/OracleSupport.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/sources/CalcMark.h"

namespace {

using Path = std::vector<AcGePoint2d>;
using Marks = std::vector<AcGePoint3d>;

AcArray<AcGePoint2d> Plan(const Path& points) {
    AcArray<AcGePoint2d> path;
    for (const AcGePoint2d& p : points) path.append(p);
    return path;
}

// ASSERT_EQ leaves only this helper on a length mismatch, before `out` is indexed past its end;
// the calling test goes on.
void ExpectMarks(const AcArray<AcGePoint3d>& out, const Marks& expected) {
    ASSERT_EQ(out.length(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(out[static_cast<int>(i)].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(out[static_cast<int>(i)].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(out[static_cast<int>(i)].z, expected[i].z, 1e-9) << i;
    }
}

struct SegmentCase {
    const char* name;
    AcGePoint3d p1, p2;
    Path path;
    bool result;
    Marks marks;
};

TEST(CalcMarkOnSegment, CrossingsOfThePathWithTheReference) {
    // Height runs from 10 at x = 0 to 20 at x = 10, so a crossing at x = 5 gets 15 and one at x =
    // 2 gets 12, whichever end is given first.
    const AcGePoint3d a(0, 0, 10), b(10, 0, 20);
    // A path vertex lying on the reference belongs to two path segments and gives its mark twice,
    // whereas a path through an end of the reference gives none.
    const std::vector<SegmentCase> cases = {
        {"crossing", a, b, {{5, -5}, {5, 5}}, true, {{5, 0, 15}}},
        {"higher end first", b, a, {{2, -1}, {2, 1}}, true, {{2, 0, 12}}},
        {"one point", a, b, {{5, 0}}, false, {}},
        {"no point", a, b, {}, false, {}},
        {"passing by", a, b, {{5, 1}, {6, 2}}, false, {}},
        {"vertex on the reference",
         a,
         b,
         {{2, -1}, {3, 0}, {4, -1}},
         true,
         {{3, 0, 13}, {3, 0, 13}}},
        {"touching the end only", a, b, {{0, -1}, {0, 1}}, false, {}},
        {"level reference",
         {0, 0, 7},
         {10, 0, 7},
         {{1, -1}, {1, 1}, {9, 1}, {9, -1}},
         true,
         {{1, 0, 7}, {9, 0, 7}}},
        {"zero length", {3, 3, 1}, {3, 3, 5}, {{0, 0}, {6, 6}}, false, {}},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcGePoint3d> out;
        // A mark already in the array shows that the call appends: were the array emptied first,
        // removing index 0 below would take a real mark.
        out.append(AcGePoint3d(-1, -1, -1));
        // Old text must go in either outcome: cleared on success, replaced on failure.
        CString message = L"old";
        EXPECT_EQ(dtm::CalcMark(out, c.p1, c.p2, Plan(c.path), message), c.result);
        EXPECT_EQ(message, c.result ? CString() : languagePack::txtNoCrossings);
        out.removeAt(0);
        ExpectMarks(out, c.marks);
    }
}

// The ends share one plan position at heights 9 and 4, so there is no slope to follow; the lower,
// 4, is expected even for a point off the segment.
TEST(CalcMarkOnSegment, AZeroLengthReferenceKeepsTheLowerMarkAndSaysSo) {
    CString message;
    EXPECT_EQ(dtm::MarkOnSegment({2, 2, 9}, {2, 2, 4}, {5, 5}, message), 4.0);
    EXPECT_EQ(message, languagePack::txtZeroSegment);
}

struct TriangleCase {
    const char* name;
    Path path;
    bool result;
    Marks marks;
};

// z = 1 + x + 2y over the corners (0,0), (10,0), (0,10).
TEST(CalcMarkOnTriangle, CrossingsAndInsidePointsOnTheCornersPlane) {
    const AcGePoint3d p1(0, 0, 1), p2(10, 0, 11), p3(0, 10, 21);
    const auto z = [](double x, double y) { return 1 + x + 2 * y; };
    // Crossings come first, in the order of the triangle's edges, then the path points inside. So
    // the path from x = -2 gives (8, 2) on p2-p3 before (0, 2) on p1-p3, and the corner (0, 0) is
    // marked twice, once for each edge that meets there.
    const std::vector<TriangleCase> cases = {
        {"one point inside", {{2, 3}}, true, {{2, 3, z(2, 3)}}},
        {"crossing with both ends outside",
         {{-2, 2}, {12, 2}},
         true,
         {{8, 2, z(8, 2)}, {0, 2, z(0, 2)}}},
        {"wholly inside", {{1, 1}, {2, 2}, {3, 1}}, true, {{1, 1, 4}, {2, 2, 7}, {3, 1, 6}}},
        {"through a corner", {{-5, -5}, {3, 3}}, true, {{0, 0, 1}, {0, 0, 1}, {3, 3, z(3, 3)}}},
        {"outside", {{20, 20}, {30, 20}}, false, {}},
    };
    for (const TriangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcGePoint3d> out;
        CString message = L"old";
        EXPECT_EQ(dtm::CalcMark(out, p1, p2, p3, Plan(c.path), message), c.result);
        EXPECT_EQ(message, c.result ? CString() : languagePack::txtNoCrossings);
        ExpectMarks(out, c.marks);
    }
}

// The path meets the line of the corners at (5, 5), yet neither a crossing nor an inside point is
// expected.
TEST(CalcMarkOnTriangle, ATriangleOnOneLineInPlanGivesNoMark) {
    AcArray<AcGePoint3d> out;
    CString message;
    EXPECT_FALSE(dtm::CalcMark(out, {0, 0, 1}, {5, 5, 2}, {10, 10, 3},
                               Plan({{0, 10}, {10, 0}, {5, 5}}), message));
    EXPECT_EQ(out.length(), 0);
    EXPECT_EQ(message, languagePack::txtNoCrossings);
}

TEST(CalcMarkOnPolyline, EdgeCrossingsOfAPolylineEntity) {
    AcDbPolyline path;
    path.addVertexAt(0, {5, -5});
    path.addVertexAt(1, {5, 15});
    AcArray<AcGePoint3d> out;
    CString message;
    EXPECT_TRUE(dtm::CalcMark(out, {0, 0, 10}, {10, 0, 20}, path, message));
    ExpectMarks(out, {{5, 0, 15}});
    // Calls append, so the first mark is dropped before the next check.
    out.setLogicalLength(0);
    // Edges p1-p2, p2-p3, then p1-p3: the path crosses the first and the last.
    EXPECT_TRUE(dtm::CalcMark(out, {0, 0, 0}, {10, 0, 10}, {10, 10, 20}, path, message));
    ExpectMarks(out, {{5, 0, 5}, {5, 5, 10}});
    EXPECT_TRUE(message.IsEmpty());
}

// Even cases use a segment and odd ones a triangle, 100 of each. Cases without marks are sent too,
// with an empty list, so that a missed crossing can show.
TEST(CalcMarkOracle, MarksAgreeWithShapelyAndNumpy) {
    std::mt19937 random(71);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    const auto point = [&] {
        return AcGePoint3d(coordinate(random), coordinate(random), coordinate(random));
    };
    std::ostringstream json;
    // Seventeen significant digits carry a double through text unchanged.
    json.precision(17);
    json << "[";
    for (int i = 0; i < 200; ++i) {
        const bool triangle = i % 2 == 1;
        const std::vector<AcGePoint3d> reference =
            triangle ? std::vector<AcGePoint3d>{point(), point(), point()}
                     : std::vector<AcGePoint3d>{point(), point()};
        AcArray<AcGePoint2d> path;
        for (int k = 0; k < 4; ++k)
            path.append(AcGePoint2d(coordinate(random), coordinate(random)));
        AcArray<AcGePoint3d> out;
        CString message;
        if (triangle)
            dtm::CalcMark(out, reference[0], reference[1], reference[2], path, message);
        else
            dtm::CalcMark(out, reference[0], reference[1], path, message);
        json << (i ? "," : "") << "{\"reference\":[";
        for (size_t r = 0; r < reference.size(); ++r)
            json << (r ? "," : "") << "[" << reference[r].x << "," << reference[r].y << ","
                 << reference[r].z << "]";
        json << "],\"path\":[";
        for (int k = 0; k < path.length(); ++k)
            json << (k ? "," : "") << "[" << path[k].x << "," << path[k].y << "]";
        json << "],\"marks\":[";
        for (int k = 0; k < out.length(); ++k)
            json << (k ? "," : "") << "[" << out[k].x << "," << out[k].y << "," << out[k].z << "]";
        json << "]}";
    }
    json << "]";
    plinthtest::ExpectScriptAgrees("calcmark_oracle.py", json.str());
}

}  // namespace
