// The operations the line interface builds on its virtual ones, and the line ranges.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/polyline2d/LineRange.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {
namespace {

// Five vertices ten apart along the X axis.
const CSegmentLine2d kRow({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});

std::vector<CPoint2d> pointsOf(const CSegmentLine2d& line) { return line.GetPoints(); }

// A straight line that reports itself as a polyline and answers the bulge lookups with fixed
// values, recording the bulges it is given.
class BulgedLine : public CSegmentLine2d {
public:
    using CSegmentLine2d::CSegmentLine2d;

    // The three answers differ, so a recorded bulge tells which lookup supplied it. An empty
    // optional makes that lookup fail.
    std::optional<double> bulgeTo = 0.25;
    std::optional<double> bulgeBetween = 0.5;
    std::optional<double> bulgeAt = 0.75;
    // Holds the bulges in the order AddVertex received them. Points given to the constructor do
    // not appear, since a virtual call made while the base is being constructed does not reach
    // this override.
    mutable std::vector<double> added;
    mutable std::vector<std::pair<unsigned, double>> set;
    int recalcs = 0;

    // The reported type alone sets this class apart from a plain segment line in the equality test
    // below.
    Type GetType() const override { return kPolyline; }
    void AddVertex(const CPoint2d& point, const double& bulge, bool recalc) override {
        added.push_back(bulge);
        // Passing the vertex on keeps the points and the vertex count real while the bulge is
        // recorded.
        CSegmentLine2d::AddVertex(point, bulge, recalc);
    }
    bool SetBulgeAt(unsigned index, double bulge) override {
        set.emplace_back(index, bulge);
        return true;
    }
    // Counts the call and does not pass it on to the base.
    void Recalc() override { ++recalcs; }
    bool GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const override {
        if (!CSegmentLine2d::GetVertexInfo(index, point, bulge)) return false;
        // The source index shows in the number: vertex 2 answers 2.125, which makes copied bulges
        // traceable to their vertex.
        bulge = index + 0.125;
        return true;
    }
    bool GetBulgeToPoint(const CPoint2d&, double& bulge, const CTol&) const override {
        return answer(bulgeTo, bulge);
    }
    bool GetBulgeBetweenPoints(const CPoint2d&, const CPoint2d&, double& bulge,
                               const CTol&) const override {
        return answer(bulgeBetween, bulge);
    }
    bool GetBulgeAtPoint(const CPoint2d&, double& bulge, const CTol&) const override {
        return answer(bulgeAt, bulge);
    }

private:
    static bool answer(const std::optional<double>& value, double& bulge) {
        // A failed lookup leaves the caller's value as it was.
        if (value) bulge = *value;
        return value.has_value();
    }
};

TEST(LineServices, CuttingByParametersPointsAndDistances) {
    struct Case {
        double from;
        double to;
        std::vector<CPoint2d> piece;
    };
    // The whole part of a parameter picks the segment and the fraction the place within it, so 1.5
    // is (15, 0). An end that falls on a vertex adds it once, as 2 to 3 shows with two points, and
    // 0.25 to 0.75 stays inside one segment without an inner vertex.
    const Case byParams[] = {
        {1.5, 3, {{15, 0}, {20, 0}, {30, 0}}},
        {2, 3, {{20, 0}, {30, 0}}},
        {0, 4, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}},
        {0.25, 0.75, {{2.5, 0}, {7.5, 0}}},
    };
    for (const Case& c : byParams) {
        // The point (99, 99) must not survive in front of the piece.
        CSegmentLine2d out({{99, 99}});
        ASSERT_TRUE(kRow.CutByParams(c.from, c.to, out)) << c.from;
        EXPECT_EQ(pointsOf(out), c.piece) << c.from;
    }
    CSegmentLine2d out;
    ASSERT_TRUE(kRow.CutByDist(5, 25, out));
    EXPECT_EQ(pointsOf(out), (std::vector<CPoint2d>{{5, 0}, {10, 0}, {20, 0}, {25, 0}}));
    ASSERT_TRUE(kRow.CutByPoints(CPoint2d(12, 0), CPoint2d(31, 0), out));
    EXPECT_EQ(pointsOf(out), (std::vector<CPoint2d>{{12, 0}, {20, 0}, {30, 0}, {31, 0}}));
}

TEST(LineServices, CuttingRefusesReversedOrMissingEnds) {
    // The one point stays through all six refusals: reversed parameters, one past the last (4),
    // reversed distances, a negative distance, a start point off the line and reversed points.
    CSegmentLine2d out({{7, 7}});
    EXPECT_FALSE(kRow.CutByParams(3, 1, out));
    EXPECT_FALSE(kRow.CutByParams(1, 5, out));
    EXPECT_FALSE(kRow.CutByDist(25, 5, out));
    EXPECT_FALSE(kRow.CutByDist(-5, 25, out));
    EXPECT_FALSE(kRow.CutByPoints(CPoint2d(5, 1), CPoint2d(25, 0), out));
    EXPECT_FALSE(kRow.CutByPoints(CPoint2d(25, 0), CPoint2d(5, 0), out));
    EXPECT_EQ(pointsOf(out), (std::vector<CPoint2d>{{7, 7}}));
}

TEST(LineServices, CuttingCarriesTheBulges) {
    const BulgedLine line({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    BulgedLine out;
    ASSERT_TRUE(line.CutByParams(0.5, 2.5, out));
    // The start's bulge to its segment end, the inner vertices' own, then the closing bulge on
    // the last vertex added and on the end point.
    EXPECT_EQ(out.added, (std::vector<double>{0.25, 1.125, 2.125, 0.5}));
    // Index 2 is (20, 0), the last vertex before the cut's end at (25, 0). Its copied bulge of
    // 2.125 described the full segment, so it is replaced by the bulge of the shortened one.
    EXPECT_EQ(out.set, (std::vector<std::pair<unsigned, double>>{{2, 0.5}}));
    // Four vertices go in but the line is recalculated once, after the bulges are in place.
    EXPECT_EQ(out.recalcs, 1);
    BulgedLine fallback({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    fallback.bulgeBetween.reset();
    BulgedLine second;
    ASSERT_TRUE(fallback.CutByParams(0.5, 2.5, second));
    // Without a bulge between the points, the lookup at a single point supplies the closing one,
    // 0.75.
    EXPECT_EQ(second.added.back(), 0.75);
    fallback.bulgeAt.reset();
    BulgedLine third;
    EXPECT_FALSE(fallback.CutByParams(0.5, 2.5, third));
    fallback.bulgeTo.reset();
    BulgedLine untouched({{5, 5}});
    // With the start's bulge missing as well, the cut fails before it touches the output, which
    // keeps its one vertex.
    EXPECT_FALSE(fallback.CutByParams(0.5, 2.5, untouched));
    EXPECT_EQ(untouched.GetVertexCount(), 1u);
}

TEST(LineServices, AppendingALine) {
    CSegmentLine2d line({{-10, 0}});
    EXPECT_TRUE(line.AppendLine(CSegmentLine2d({{0, 0}, {5, 5}})));
    EXPECT_EQ(pointsOf(line), (std::vector<CPoint2d>{{-10, 0}, {0, 0}, {5, 5}}));
    BulgedLine bulged;
    EXPECT_TRUE(bulged.AppendLine(BulgedLine({{0, 0}, {5, 5}})));
    // The bulges are those the appended line reports for its vertices 0 and 1, and a single
    // recalculation follows both.
    EXPECT_EQ(bulged.added, (std::vector<double>{0.125, 1.125}));
    EXPECT_EQ(bulged.recalcs, 1);
}

TEST(LineServices, EqualityNeedsTheSameKindOfLine) {
    EXPECT_TRUE(kRow.IsEqual(CSegmentLine2d(kRow.GetPoints())));
    EXPECT_FALSE(kRow.IsEqual(BulgedLine(kRow.GetPoints())));
    // The same stretch drawn with two vertices instead of five is not equal: vertices are
    // compared, not the shape they trace.
    EXPECT_FALSE(kRow.IsEqual(CSegmentLine2d({{0, 0}, {40, 0}})));
}

TEST(LineServices, MiddlePointsIntervalsAndRanges) {
    CPoint2d middle;
    // The middle is taken by distance along the line, (0 + 40) / 2 = 20.
    ASSERT_TRUE(kRow.GetMiddlePoint(CPoint2d(0, 0), CPoint2d(40, 0), middle));
    EXPECT_EQ(middle, CPoint2d(20, 0));
    EXPECT_FALSE(kRow.GetMiddlePoint(CPoint2d(0, 1), CPoint2d(40, 0), middle));
    CInterval interval(0.5);
    // The points are given in reverse, yet the bounds come out as 5 and 25. The interval keeps its
    // own tolerance of 0.5, and a failed call leaves the bounds alone.
    ASSERT_TRUE(kRow.GetIntervalByPoints(CPoint2d(25, 0), CPoint2d(5, 0), interval));
    EXPECT_EQ(interval.lowerBound(), 5.0);
    EXPECT_EQ(interval.upperBound(), 25.0);
    EXPECT_EQ(interval.tolerance(), 0.5);
    EXPECT_FALSE(kRow.GetIntervalByPoints(CPoint2d(25, 1), CPoint2d(5, 0), interval));
    EXPECT_EQ(interval.lowerBound(), 5.0);
    LineRange2d range(CPoint2d(7, 7), CPoint2d(8, 8));
    ASSERT_TRUE(kRow.GetRangeByInterval(CInterval(12, 31), range));
    EXPECT_EQ(range.GetStartPoint(), CPoint2d(12, 0));
    EXPECT_EQ(range.GetEndPoint(), CPoint2d(31, 0));
    // An interval has to have both ends, in ascending order and within the line's length of 40.
    // The four refused here leave the range as the last success set it.
    EXPECT_FALSE(kRow.GetRangeByInterval(CInterval(), range));
    EXPECT_FALSE(kRow.GetRangeByInterval(CInterval(31, 12), range));
    EXPECT_FALSE(kRow.GetRangeByInterval(CInterval(true, 12.0), range));
    EXPECT_FALSE(kRow.GetRangeByInterval(CInterval(12, 41), range));
    EXPECT_EQ(range.GetStartPoint(), CPoint2d(12, 0));
    std::vector<CInterval> intervals(1);
    // The call reports true for an empty line and leaves the list at its one entry, so neither the
    // result nor the list's size proves an overlap.
    EXPECT_TRUE(kRow.FindOverlapEx(CSegmentLine2d(), intervals));
    EXPECT_EQ(intervals.size(), 1u);
}

TEST(LineServices, RangesMeasuredAlongALine) {
    const LineRange2d backwards(CPoint2d(30, 0), CPoint2d(10, 0));
    // The length is signed: the end's distance less the start's, 10 - 30 = -20. A range with a
    // negative length holds no point.
    EXPECT_DOUBLE_EQ(backwards.GetLength(kRow), -20.0);
    EXPECT_FALSE(backwards.IsOn(kRow, 20));
    const LineRange2d forwards(CPoint2d(10, 0), CPoint2d(30, 0));
    // Both ends belong to the range.
    EXPECT_TRUE(forwards.IsOn(kRow, 10));
    EXPECT_TRUE(forwards.IsOn(kRow, 30));
    EXPECT_FALSE(forwards.IsOn(kRow, 30.5));
    const LineRange2d off(CPoint2d(10, 1), CPoint2d(30, 0));
    // An end off the line gives a length of zero, which cannot be told from that of an empty
    // range.
    EXPECT_EQ(off.GetLength(kRow), 0.0);
    EXPECT_FALSE(off.IsOn(kRow, 20));
    LineRange2d range;
    EXPECT_EQ(range.GetStartPoint(), CPoint2d(0, 0));
    range = forwards;
    EXPECT_EQ(range.GetEndPoint(), CPoint2d(30, 0));
    LineRange3d range3d(CPoint3d(1, 2, 3), CPoint3d(4, 5, 6));
    range3d.SetStartPoint(CPoint3d(0, 0, 1));
    EXPECT_EQ(range3d.GetStartPoint(), CPoint3d(0, 0, 1));
    EXPECT_EQ(LineRange3d().GetEndPoint(), CPoint3d(0, 0, 0));
}

}  // namespace
}  // namespace kest::geometry
