/*
 * Checks the order and equality of marks, the interpolation of an elevation between marks on a
 * segment, and the plan geometry of points, segments and triangles. The Calculator fixture owns
 * its marks and hands the calculator pointers to them, so a test calls Use first and then At. The
 * geometry is tried on small hand-made cases and then on random ones, whose answers go to an
 * outside script for judgement. Points on an edge, shared ends and collinear input get the most
 * attention, since there the answer hangs on how zero is treated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "plinth/tests/OracleSupport.h"
#include "terrain/marks/GroundCalculator.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/marks/PlanGeometry.h"

namespace {

using dtm::CGroundMark;

CGroundMark Mark(CGroundMark::Type type, double x, double y, double z, const wchar_t* surface) {
    return CGroundMark(type, AcGePoint3d(x, y, z), surface);
}

TEST(MarkPoint, NaturalMarksComeFirstThenDesignMarksEachByStation) {
    std::vector<dtm::MarkPoint> marks(4);
    const double stations[] = {3.0, 1.0, 0.5, 2.0};
    const bool project[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        marks[i].station = stations[i];
        marks[i].isProject = project[i];
    }
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks[0].station, 2.0);
    EXPECT_EQ(marks[1].station, 3.0);
    EXPECT_EQ(marks[2].station, 0.5);
    EXPECT_EQ(marks[3].station, 1.0);
    // The kind outranks the station: the design mark at 1.0 is greater than the natural one at
    // 2.0.
    EXPECT_TRUE(marks[3] > marks[0]);
}

TEST(MarkPoint, MarksWithinAMillionthOfOneKindAreEqualWhateverTheirSurface) {
    dtm::MarkPoint a, b;
    a.surface = L"A";
    b.surface = L"B";
    b.point = AcGePoint3d(1e-7, 0, 0);
    // Equality passes over the station, although the order goes by it, so equal marks need not
    // stand side by side after a sort.
    b.station = 5;
    EXPECT_TRUE(a == b);
    b.isProject = true;
    EXPECT_FALSE(a == b);
    b.isProject = false;
    b.point = AcGePoint3d(0, 0, 2e-6);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(dtm::MarkPoint().kind, 1);
}

class Calculator : public testing::Test {
protected:
    std::vector<CGroundMark> records;
    std::vector<const CGroundMark*> pointers;

    void Use(std::vector<CGroundMark> marks) {
        // The marks are stored first and their addresses taken afterwards from the stored
        // elements. Adding to records later could move them and leave the pointers dangling.
        records = std::move(marks);
        pointers.clear();
        for (const CGroundMark& mark : records) pointers.push_back(&mark);
    }
    bool At(double x, double& mark, int type = CGroundMark::Project) const {
        // A new calculator is made for each question, so a test may still edit pointers between
        // Use and At. The segment runs from (0, 0) to (10, 0).
        return dtm::GroundCalculator(pointers).GetMark(AcGePoint2d(x, 0), mark, type,
                                                       AcGePoint2d(0, 0), AcGePoint2d(10, 0));
    }
};

TEST_F(Calculator, InterpolatesBetweenTheEnclosingMarksOfTheKind) {
    Use({Mark(CGroundMark::Project, 0, 0, 100.0, L"A"),
         Mark(CGroundMark::Project, 10, 0, 101.0, L"A")});
    double mark = 7.0;
    ASSERT_TRUE(At(2.5, mark));
    // A quarter of the way from 100 to 101: 100 + 2.5 / 10 = 100.25.
    EXPECT_DOUBLE_EQ(mark, 100.25);
    // Set again to show that without a mark of the kind the output is left alone, unlike with a
    // single enclosing mark, where it is overwritten.
    mark = 7.0;
    EXPECT_FALSE(At(2.5, mark, CGroundMark::Natural));
    EXPECT_EQ(mark, 7.0);
}

TEST_F(Calculator, EqualElevationsGiveTheFirstExactly) {
    Use({Mark(CGroundMark::Project, 0, 0, 100.0, L"A"),
         Mark(CGroundMark::Project, 10, 0, 100.0000005, L"A")});
    double mark = 0;
    ASSERT_TRUE(At(7, mark));
    // Plain interpolation would give about 100.00000035; elevations 5e-7 apart count as equal and
    // the first is returned unchanged.
    EXPECT_EQ(mark, 100.0);
}

TEST_F(Calculator, TheSurfaceFirstInNameOrderDecides) {
    Use({Mark(CGroundMark::Project, 0, 0, 50.0, L"B"),
         Mark(CGroundMark::Project, 10, 0, 50.0, L"B"),
         Mark(CGroundMark::Project, 0, 0, 10.0, L"A"),
         Mark(CGroundMark::Project, 10, 0, 20.0, L"A")});
    double mark = 0;
    ASSERT_TRUE(At(5, mark));
    // Halfway on A, between 10 and 20; B would give 50 although its marks are listed first.
    EXPECT_DOUBLE_EQ(mark, 15.0);
}

TEST_F(Calculator, ASingleMarkGivesTheNoResultValue) {
    // The mark at 12 lies past the segment's end at 10, so only the one at 3 is left and there is
    // nothing to interpolate towards.
    Use({Mark(CGroundMark::Project, 3, 0, 100.0, L"A"),
         Mark(CGroundMark::Project, 12, 0, 90.0, L"A")});
    double mark = 0;
    EXPECT_FALSE(At(5, mark));
    // The output now holds a huge negative number, so a caller has to go by the returned bool.
    EXPECT_EQ(mark, std::numeric_limits<double>::lowest());
}

TEST_F(Calculator, NullEntriesAndMarksOffTheSegmentArePassedOver) {
    Use({Mark(CGroundMark::Project, 0, 0, 1.0, L"A"),
         Mark(CGroundMark::Project, 5, 0.01, 9.0, L"A"),
         Mark(CGroundMark::Project, 10, 0, 3.0, L"A")});
    // The mark at (5, 0.01) is only 0.01 off the segment. If it counted, the answer at 5 would be
    // 9 and not (1 + 3) / 2 = 2.
    pointers.insert(pointers.begin() + 1, nullptr);
    double mark = 0;
    ASSERT_TRUE(At(5, mark));
    EXPECT_DOUBLE_EQ(mark, 2.0);
}

TEST(PlanGeometry, PointInTriangleHoldsEdgesCornersAndEitherWinding) {
    struct Case {
        double px, py;
        bool inside;
    };
    const Case cases[] = {{0.2, 0.2, true}, {0.5, 0.0, true},  {0.0, 0.0, true},
                          {0.5, 0.5, true}, {0.6, 0.6, false}, {-0.1, 0.5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(dtm::PointInTriangle(c.px, c.py, 0, 0, 1, 0, 0, 1), c.inside)
            << c.px << "," << c.py;
        // The same triangle with its last two corners exchanged, which reverses the winding.
        EXPECT_EQ(dtm::PointInTriangle(c.px, c.py, 0, 0, 0, 1, 1, 0), c.inside)
            << c.px << "," << c.py;
    }
    // The three corners lie on one line and so does the point: it counts as inside although it is
    // well past the last corner at (2, 2).
    EXPECT_TRUE(dtm::PointInTriangle(5, 5, 0, 0, 1, 1, 2, 2));
}

TEST(PlanGeometry, SegmentsIntersectWhenTheyCrossTouchOrOverlap) {
    struct Case {
        double b[4];
        bool meets;
    };
    // Measured against the segment from (0, 0) to (2, 0). In the last case the upright line would
    // pass through (1, 0), but the segment stops one unit above it.
    const Case cases[] = {{{0, -1, 1, 1}, true}, {{2, 0, 3, 0}, true},  {{1, 0, 3, 0}, true},
                          {{0, 1, 2, 1}, false}, {{3, 0, 4, 0}, false}, {{1, 1, 1, 5}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(dtm::SegmentsIntersect(0, 0, 2, 0, c.b[0], c.b[1], c.b[2], c.b[3]), c.meets)
            << c.b[0] << "," << c.b[1] << " " << c.b[2] << "," << c.b[3];
}

TEST(PlanGeometry, ASegmentTouchesATriangleByAnEdgeOrFromInside) {
    const dtm::PlanTriangle t(0, 0, 4, 0, 0, 4);
    EXPECT_TRUE(dtm::SegmentTouchesTriangle(dtm::PlanSegment(-1, 1, 5, 1), t));
    // Lies wholly inside and crosses no edge, so testing the edges alone would miss it.
    EXPECT_TRUE(dtm::SegmentTouchesTriangle(dtm::PlanSegment(1, 1, 1.5, 1.5), t));
    EXPECT_FALSE(dtm::SegmentTouchesTriangle(dtm::PlanSegment(5, 5, 6, 6), t));
    // Index 3 names no edge, yet a segment comes back; it must not meet even the diagonal that
    // starts at the triangle's corner.
    const dtm::PlanSegment none = t.Edge(3);
    EXPECT_FALSE(
        dtm::SegmentsIntersect(none.start.x, none.start.y, none.end.x, none.end.y, 0, 0, 4, 4));
}

TEST(PlanGeometry, PredicatesAgreeWithShapelyOnCollinearAndTouchingCases) {
    std::mt19937 random(3);
    // With only 25 possible points, shared corners, collinear triples and touching ends turn up
    // often, and the small whole numbers keep the products exact.
    std::uniform_int_distribution<int> grid(0, 4);
    const auto pick = [&] { return std::pair<int, int>(grid(random), grid(random)); };
    const auto text = [](std::pair<int, int> p) {
        return "[" + std::to_string(p.first) + "," + std::to_string(p.second) + "]";
    };
    std::ostringstream json;
    json << "{\"points\": [";
    for (int i = 0; i < 600; ++i) {
        const auto p = pick(), a = pick(), b = pick(), c = pick();
        const bool inside = dtm::PointInTriangle(p.first, p.second, a.first, a.second, b.first,
                                                 b.second, c.first, c.second);
        json << (i ? "," : "") << "{\"p\": " << text(p) << ", \"a\": " << text(a)
             << ", \"b\": " << text(b) << ", \"c\": " << text(c)
             << ", \"inside\": " << (inside ? "true" : "false") << "}";
    }
    json << "], \"segments\": [";
    for (int i = 0; i < 600;) {
        const auto a1 = pick(), a2 = pick(), b1 = pick(), b2 = pick();
        // A segment of no length is drawn again without counting, so 600 real pairs are written.
        // Triangles without area are kept above.
        if (a1 == a2 || b1 == b2) continue;
        const bool meets = dtm::SegmentsIntersect(a1.first, a1.second, a2.first, a2.second,
                                                  b1.first, b1.second, b2.first, b2.second);
        json << (i ? "," : "") << "{\"a\": [" << text(a1) << "," << text(a2) << "], \"b\": ["
             << text(b1) << "," << text(b2) << "], \"meets\": " << (meets ? "true" : "false")
             << "}";
        ++i;
    }
    json << "]}";
    // The script receives the inputs together with the answers given here.
    plinthtest::ExpectScriptAgrees("plan_oracle.py", json.str());
}

TEST(PlanGeometry, LineIntersectionOfCrossingParallelAndCoincidingLines) {
    const dtm::PlanSegment x(0, 0, 2, 0);
    EXPECT_TRUE(
        dtm::LineIntersection(x, dtm::PlanSegment(1, -1, 1, 1)).isEqualTo(AcGePoint2d(1, 0)));
    // Parallel lines give (0, 0), which the result alone can't tell from a real crossing at the
    // origin.
    EXPECT_TRUE(
        dtm::LineIntersection(x, dtm::PlanSegment(5, 3, 7, 3)).isEqualTo(AcGePoint2d(0, 0)));
    // For coinciding lines the end of the second segment is returned.
    EXPECT_TRUE(
        dtm::LineIntersection(x, dtm::PlanSegment(5, 0, 7, 0)).isEqualTo(AcGePoint2d(7, 0)));
}

}  // namespace
