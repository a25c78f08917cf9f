/*
 * Checks the geometry of CProfInfo: turning station and mark into drawing points and back,
 * distances and slopes, marks read off polylines and blocks, and tests of what lies in the frame.
 * MakeProfile supplies a frame with base point (1000, 2000), horizon 100 and scales 0.002 and
 * 0.02, so a metre is 2 units along and 20 units up. An optional angle turns the frame about that
 * point. The parameterised test takes its expected points from an outside script, while the others
 * use numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "profile/tests/info/ProfileFixture.h"

namespace {

using profiletest::MakeProfile;
using profiletest::Number;
using profiletest::OraclePoints;
using profiletest::ProfileTest;

struct Value {
    double dist;
    double mark;
};

// The pairs go beyond the frame on purpose: a mark below the horizon and a station before the
// start must convert by the same formula as points inside it.
const std::vector<Value> kValues = {
    {0.0, 100.0}, {50.0, 103.0}, {12.25, 87.5}, {300.0, 120.0}, {-4.0, 99.0}};

class ProfileConversionTest : public ProfileTest, public ::testing::WithParamInterface<double> {};

TEST_P(ProfileConversionTest, PointsMatchTheAffineFormAndReadBack) {
    const CProfInfo info = MakeProfile(GetParam());
    std::vector<std::string> args{"affine", "1000", "2000", Number(GetParam()),
                                  "0.002",  "0.02", "100"};
    for (const Value& value : kValues) {
        args.push_back(Number(value.dist));
        args.push_back(Number(value.mark));
    }
    const auto expected = OraclePoints(args);
    ASSERT_EQ(expected.size(), kValues.size());
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        const AcGePoint2d point = info.GetProfilePoint(kValues[i].dist, kValues[i].mark);
        EXPECT_NEAR(point.x, expected[i].x, 1e-9);
        EXPECT_NEAR(point.y, expected[i].y, 1e-9);
        EXPECT_NEAR(info.GetProfOrdinate(point), kValues[i].dist, 1e-9);
        EXPECT_NEAR(info.GetProfMark(point), kValues[i].mark, 1e-9);
        // Dropping a point onto the base line keeps its station and replaces its mark by the
        // horizon, 100.
        const AcGePoint2d onBase = info.GetProfBaseLinePoint(point);
        const AcGePoint2d atHorizon = info.GetProfilePoint(kValues[i].dist, 100.0);
        EXPECT_NEAR(onBase.x, atHorizon.x, 1e-9);
        EXPECT_NEAR(onBase.y, atHorizon.y, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(BaseLineAngles, ProfileConversionTest, ::testing::Values(0.0, 30.0));

// Station 50 and mark 103 give x = 1000 + 50 * 2 = 1100 and y = 2000 + 3 * 20 = 2060. The second
// point is 200 units on and 20 up, which is 100 m and 1 m, so the slope is 0.01. Swapping the
// points keeps its sign, as both differences change theirs.
TEST_F(ProfileTest, KnownFrameGivesItsPointsDistancesAndSlope) {
    const CProfInfo info = MakeProfile();
    const AcGePoint2d point = info.GetProfilePoint(50.0, 103.0);
    EXPECT_NEAR(point.x, 1100.0, 1e-9);
    EXPECT_NEAR(point.y, 2060.0, 1e-9);
    const AcGePoint2d first(1100.0, 2060.0);
    const AcGePoint2d second(1300.0, 2080.0);
    EXPECT_NEAR(info.GetProfIncline(first, second), 0.01, 1e-12);
    EXPECT_NEAR(info.GetProfIncline(second, first), 0.01, 1e-12);
    EXPECT_NEAR(info.GetProfHorDistance(first, second), 100.0, 1e-9);
    EXPECT_NEAR(info.GetProfVertDistance(first, second), 1.0, 1e-9);
    EXPECT_NEAR(info.GetProfDistance(first, second), std::hypot(100.0, 1.0), 1e-9);
    EXPECT_NEAR(info.GetHorDistanceMeter(info.GetHorDistancePnt(7.5)), 7.5, 1e-12);
    EXPECT_NEAR(info.GetVertDistancePnt(2.0), 40.0, 1e-12);
}

// The Ucs forms work in the current user system. With the world system current they have to give
// the same numbers, so this covers just that case.
TEST_F(ProfileTest, InTheWorldSystemTheUserFormsAgree) {
    const CProfInfo info = MakeProfile(30.0);
    const AcGePoint2d point(1234.5, 2100.25);
    EXPECT_DOUBLE_EQ(info.GetProfOrdinateUcs(point), info.GetProfOrdinate(point));
    EXPECT_DOUBLE_EQ(info.GetProfMarkUcs(point), info.GetProfMark(point));
    EXPECT_TRUE(info.GetProfilePointUcs(10.0, 101.0).isEqualTo(info.GetProfilePoint(10.0, 101.0)));
}

// With no horizontal distance the slope is defined as exactly 0.0 instead of the result of a
// division by zero.
TEST_F(ProfileTest, PointsOfOneStationHaveNoSlope) {
    const CProfInfo info = MakeProfile();
    EXPECT_EQ(
        info.GetProfIncline(info.GetProfilePoint(5.0, 101.0), info.GetProfilePoint(5.0, 104.0)),
        0.0);
}

// From station 20, mark 104, a slope of 0.02 gives 104 + 50 * 0.02 = 105 ahead. The last argument
// walks backwards: 10 m back the mark is 104 - 0.2 = 103.8.
TEST_F(ProfileTest, SlopedLinesRunThroughTheirPoint) {
    const CProfInfo info = MakeProfile(30.0);
    const AcGePoint2d start = info.GetProfilePoint(20.0, 104.0);
    const AcGePoint2d ahead = info.GetProfPntAtInclineWcs(start, 50.0, 0.02, false);
    EXPECT_NEAR(info.GetProfOrdinate(ahead), 70.0, 1e-9);
    EXPECT_NEAR(info.GetProfMark(ahead), 105.0, 1e-9);
    const AcGePoint2d behind = info.GetProfPntAtInclineWcs(start, 10.0, 0.02, true);
    EXPECT_NEAR(info.GetProfOrdinate(behind), 10.0, 1e-9);
    EXPECT_NEAR(info.GetProfMark(behind), 103.8, 1e-9);

    AcGePoint2d first;
    AcGePoint2d second;
    // The crossing point is given as station and mark, not in drawing coordinates, while both
    // results are drawing points. The last two arguments are the stations of the ends, so the
    // marks are 102 - 1.2 = 100.8 at 0 and 102 + 3 = 105 at 140.
    ASSERT_TRUE(
        info.GetLineByInclineCrossPnt(first, second, AcGePoint2d(40.0, 102.0), 0.03, 0.0, 140.0));
    EXPECT_NEAR(info.GetProfMark(first), 102.0 - 40.0 * 0.03, 1e-9);
    EXPECT_NEAR(info.GetProfMark(second), 102.0 + 100.0 * 0.03, 1e-9);
    EXPECT_NEAR(info.GetProfOrdinate(second), 140.0, 1e-9);
}

TEST_F(ProfileTest, MatrixTakesTheFrameAxesToTheWorldAxes) {
    const CProfInfo info = MakeProfile(30.0);
    const AcGeMatrix3d matrix = info.GetUcs2ProfMatrix();
    // The rows hold the frame's two axes. An identity product means that the matrix is the inverse
    // of this one: its first columns are the base line and ordinate directions, and it has no
    // shift.
    const AcGeMatrix3d product = [&] {
        AcGeMatrix3d rows;
        rows.setToIdentity();
        rows(0, 0) = info.baseLineVec.x;
        rows(0, 1) = info.baseLineVec.y;
        rows(1, 0) = info.ordinateVec.x;
        rows(1, 1) = info.ordinateVec.y;
        return rows * matrix;
    }();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(product(row, column), row == column ? 1.0 : 0.0, 1e-12);
}

// The line climbs from 102 to 106 over 100 m, so station 25 gives 103 and station 75 gives 105.
// The form that takes a point uses its station alone; the mark 130 has no effect.
TEST_F(ProfileTest, MarkOnAPolylineIsWhereTheOrdinateFirstMeetsIt) {
    const CProfInfo info = MakeProfile(30.0);
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->addVertexAt(0, info.GetProfilePoint(0.0, 102.0));
    polyline->addVertexAt(1, info.GetProfilePoint(100.0, 106.0));
    double mark = 0.0;
    ASSERT_TRUE(info.GetProfMark(polyline.get(), 25.0, mark));
    EXPECT_NEAR(mark, 103.0, 1e-9);
    ASSERT_TRUE(info.GetProfMark(polyline.get(), info.GetProfilePoint(75.0, 130.0), mark));
    EXPECT_NEAR(mark, 105.0, 1e-9);
    // A station past the end of the line returns false and leaves the output as it was, which the
    // preset -1 shows.
    mark = -1.0;
    EXPECT_FALSE(info.GetProfMark(polyline.get(), 150.0, mark));
    EXPECT_EQ(mark, -1.0);
    // The cast picks the polyline overload, as a bare nullptr would not say which pointer type is
    // meant.
    EXPECT_FALSE(info.GetProfMark(static_cast<const AcDbPolyline*>(nullptr), 25.0, mark));
}

TEST_F(ProfileTest, BlockStationAndMarkComeFromItsInsertionPoint) {
    const CProfInfo info = MakeProfile();
    const AcGePoint2d at = info.GetProfilePoint(42.0, 108.0);
    // The elevation 5 is there to show that station and mark depend on x and y alone.
    const AcDbBlockReference reference(AcGePoint3d(at.x, at.y, 5.0), AcDbObjectId());
    double dist = 0.0;
    double mark = 0.0;
    ASSERT_TRUE(info.GetProfOrdinate(&reference, dist));
    ASSERT_TRUE(info.GetProfMark(&reference, mark));
    EXPECT_NEAR(dist, 42.0, 1e-9);
    EXPECT_NEAR(mark, 108.0, 1e-9);
    EXPECT_FALSE(info.GetProfOrdinate(static_cast<const AcDbBlockReference*>(nullptr), dist));
    EXPECT_FALSE(info.GetProfMark(static_cast<const AcDbBlockReference*>(nullptr), mark));
}

// Corners are added behind what the array already holds. They go from the base point up the
// ordinate, across the top and down to the end of the base line: 20 m * 20 = 400 units high and
// 300 m * 2 = 600 wide.
TEST_F(ProfileTest, FramePolygonIsAppendedCornerByCorner) {
    const CProfInfo info = MakeProfile();
    AcGePoint2dArray points;
    points.append(AcGePoint2d(-1.0, -1.0));
    info.GetProfPolygon(points);
    ASSERT_EQ(points.length(), 5);
    const AcGePoint2d expected[] = {
        {-1.0, -1.0}, {1000.0, 2000.0}, {1000.0, 2400.0}, {1600.0, 2400.0}, {1600.0, 2000.0}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(points[i].isEqualTo(expected[i])) << i;
}

TEST_F(ProfileTest, PointsInsideOrOnTheFrameBorderAreInIt) {
    const CProfInfo info = MakeProfile(30.0);
    struct Case {
        double dist;
        double mark;
        bool inside;
    };
    // Offsets here are in metres and grow with the scale. A mark lower by 2.5e-8 is 5e-7 units off
    // and still counts as on the border; 1e-7 becomes 2e-6 units and does not. A corner and points
    // on the sides count as inside.
    const Case cases[] = {{150.0, 110.0, true},
                          {0.0, 110.0, true},
                          {300.0, 100.0, true},
                          {150.0, 120.0, true},
                          {150.0, 100.0, true},
                          {-0.01, 110.0, false},
                          {150.0, 120.01, false},
                          {301.0, 110.0, false},
                          // Half a millionth of a unit below the lowest corner is on the border;
                          // two millionths are off it.
                          {0.0, 100.0 - 2.5e-8, true},
                          {0.0, 100.0 - 1e-7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(info.IsPointInProf(info.GetProfilePoint(c.dist, c.mark)), c.inside)
            << c.dist << " " << c.mark;
}

// A null or empty line is not in the frame. Both first vertices lie outside, and adding a third
// one inside is enough to change the answer, so the other vertices need not be in it.
TEST_F(ProfileTest, PolylineIsInTheFrameWhenOneVertexIs) {
    const CProfInfo info = MakeProfile();
    EXPECT_FALSE(info.IsPolylineInProf(static_cast<const AcDbPolyline*>(nullptr)));
    EXPECT_FALSE(info.IsPolylineInProf(geometry::polyline2d()));
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0.0, 0.0));
    polyline.addVertexAt(1, AcGePoint2d(500.0, 500.0));
    EXPECT_FALSE(info.IsPolylineInProf(&polyline));
    polyline.addVertexAt(2, info.GetProfilePoint(10.0, 110.0));
    EXPECT_TRUE(info.IsPolylineInProf(&polyline));
}

}  // namespace
