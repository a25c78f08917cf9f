/*
 * Checks how CProfInfo finds the ground at a station, measures levels from it and cuts the net
 * line between two stations. The fixture keeps two drawn lines that overlap over stations 20 to
 * 100, so a station can have one ground, both or none. Lines are stored in drawing coordinates,
 * built from station and mark through the profile itself, and results are turned back the same
 * way. The cut is also compared with points from an outside script, and once more at large survey
 * coordinates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ed/CommandLine.h"
#include "profile/tests/info/ProfileFixture.h"

namespace {

using profiletest::Number;
using profiletest::OraclePoints;

// A frame at 30° with a design line from mark 104 to 106 over stations 0 to 100 and an
// existing line at 105 over stations 20 to 200, both drawn.
class GroundTest : public profiletest::ProfileTest {
protected:
    // The profile has to exist before the lines, because drawn() converts through it. The command
    // line is cleared since its text is read by later checks and must not hold output from another
    // test.
    GroundTest() : info(profiletest::MakeProfile(30.0)) {
        info.drawnRedLines[L"Red"] = drawn({{0.0, 104.0}, {100.0, 106.0}});
        info.drawnBlackLines[L"Black"] = drawn({{20.0, 105.0}, {200.0, 105.0}});
        platform::ed::clearCommandLine();
    }

    // Builds a line with straight segments, each bulge being 0. The points are fixed at the time
    // of the call, so changing the base point or scales of info afterwards would leave the line
    // behind.
    geometry::polyline2d drawn(std::initializer_list<std::pair<double, double>> values) const {
        geometry::polyline2d line;
        for (const auto& [dist, mark] : values)
            line.AddVertex(info.GetProfilePoint(dist, mark), 0.0);
        return line;
    }

    // Runs one of the point queries, checks that the point found lies at the asked station, and
    // returns its mark. Taking a member pointer lets the design, existing and combined ground
    // queries share the same check.
    double markAt(bool (CProfInfo::*query)(const double&, AcGePoint2d&) const, double dist) {
        AcGePoint2d point;
        EXPECT_TRUE((info.*query)(dist, point)) << dist;
        EXPECT_NEAR(info.GetProfOrdinate(point), dist, 1e-9);
        return info.GetProfMark(point);
    }

    CProfInfo info;
};

// The design line reads 104 + 2 * 50 / 100 = 105 at station 50. Outside its own stretch a query
// returns false without touching the point, which is why (7, 7) survives.
TEST_F(GroundTest, EachLineAnswersOnItsOwnStretch) {
    EXPECT_NEAR(markAt(&CProfInfo::GetRedProfPoint, 50.0), 105.0, 1e-9);
    EXPECT_NEAR(markAt(&CProfInfo::GetBlackProfPoint, 150.0), 105.0, 1e-9);
    AcGePoint2d point(7.0, 7.0);
    EXPECT_FALSE(info.GetRedProfPoint(150.0, point));
    EXPECT_FALSE(info.GetBlackProfPoint(10.0, point));
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(7.0, 7.0)));
}

// At station 80 both lines exist and the design mark 105.6 wins; at 150 just the existing line is
// left. In the form taking a point its mark 130 is ignored. A successful query writes nothing to
// the command line.
TEST_F(GroundTest, EarthPointTakesTheDesignLineFirst) {
    EXPECT_NEAR(markAt(&CProfInfo::GetProfEarthPoint, 80.0), 105.6, 1e-9);
    EXPECT_NEAR(markAt(&CProfInfo::GetProfEarthPoint, 150.0), 105.0, 1e-9);
    EXPECT_NEAR(markAt(&CProfInfo::GetProfEarthPointUcs, 80.0), 105.6, 1e-9);
    AcGePoint2d point;
    ASSERT_TRUE(info.GetProfEarthPoint(info.GetProfilePoint(150.0, 130.0), point));
    EXPECT_NEAR(info.GetProfMark(point), 105.0, 1e-9);
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

// At station 30 the design line is at 104.6, so the existing 105 is higher; at 90 the design mark
// 105.8 is. At 10 there is one line and it is taken as it is.
TEST_F(GroundTest, UpperEarthPointIsTheHigherOneAndTheDesignOneOnATie) {
    EXPECT_NEAR(markAt(&CProfInfo::GetProfUpEarthPoint, 30.0), 105.0, 1e-9);
    EXPECT_NEAR(markAt(&CProfInfo::GetProfUpEarthPoint, 90.0), 105.8, 1e-9);
    EXPECT_NEAR(markAt(&CProfInfo::GetProfUpEarthPoint, 10.0), 104.2, 1e-9);
    // Both lines are at mark 105 at station 50. Exact comparison, with no tolerance, tells the
    // design line's point from the almost equal one of the existing line.
    AcGePoint2d atTie;
    ASSERT_TRUE(info.GetProfUpEarthPoint(50.0, atTie));
    AcGePoint2d design;
    ASSERT_TRUE(info.GetRedProfPoint(50.0, design));
    EXPECT_EQ(atTie.x, design.x);
    EXPECT_EQ(atTie.y, design.y);
}

TEST_F(GroundTest, MissingGroundIsSaidOnTheCommandLine) {
    AcGePoint2d point;
    EXPECT_FALSE(info.GetProfEarthPoint(250.0, point));
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНе удалось определить отметку земли в ординате 250.00м. {1000.0000,2000.0000}");
    // Cleared so that the next comparison sees the second message alone. The unit text is appended
    // as given, so its leading space is part of the setting.
    platform::ed::clearCommandLine();
    info.SetMeterShort(L" m");
    info.SetMissingEarth(L"No ground at");
    EXPECT_FALSE(info.GetProfUpEarthPoint(212.5, point));
    EXPECT_EQ(platform::ed::commandLineText(), L"\nNo ground at 212.50 m");
}

// A level is the mark minus the ground: 107.5 - 105 = 2.5 above it, and 104 - 105 = -1 below it.
// The reverse query adds the level to the ground, 105 + 1.5 = 106.5. Without ground at the station
// both directions fail.
TEST_F(GroundTest, LevelsAreMeasuredFromTheGround) {
    double level = 0.0;
    ASSERT_TRUE(info.GetProfLevel(50.0, 107.5, level));
    EXPECT_NEAR(level, 2.5, 1e-9);
    ASSERT_TRUE(info.GetProfLevelWcs(info.GetProfilePoint(150.0, 104.0), level));
    EXPECT_NEAR(level, -1.0, 1e-9);
    EXPECT_FALSE(info.GetProfLevel(250.0, 104.0, level));

    AcGePoint2d point;
    ASSERT_TRUE(info.GetProfPntByLevelWcs(point, 150.0, 1.5));
    EXPECT_NEAR(info.GetProfMark(point), 106.5, 1e-9);
    EXPECT_FALSE(info.GetProfPntByLevelWcs(point, 250.0, 1.5));
}

// The net line between two stations, against shapely's substring of the same line between
// the points where the ordinates cross it.
class NetLineTest : public GroundTest,
                    public ::testing::WithParamInterface<std::pair<double, double>> {};

// The stations may come in either order; the cut must follow the net line all the same. From 20 to
// 120 it has four vertices: the two cuts and the inner ones at 40 and 90.
TEST_P(NetLineTest, CutRunsInTheLinesOwnDirectionWithoutRepeatedVertices) {
    info.undergroundNetLine = drawn({{0.0, 103.0}, {40.0, 104.0}, {90.0, 102.0}, {150.0, 103.5}});
    const auto [dist1, dist2] = GetParam();
    geometry::polyline2d cut;
    ASSERT_TRUE(info.GetNetLine(cut, dist1, dist2, true, 0.0));

    std::vector<std::string> args{"substring"};
    for (const auto& [point, bulge] : info.undergroundNetLine.GetVertexes()) {
        args.push_back(Number(point.x));
        args.push_back(Number(point.y));
    }
    for (double dist : {dist1, dist2}) {
        geometry::polyline2d ordinate;
        // The ordinate is made long enough in both directions to cross the net line whatever its
        // mark. Its first crossing is what the script gets as an end of the cut.
        ordinate.AddVertex(info.GetProfBaseLinePoint(dist) - info.ordinateVec * 100000.0, 0.0);
        ordinate.AddVertex(info.GetProfBaseLinePoint(dist) + info.ordinateVec * 100000.0, 0.0);
        AcGePoint2dArray points;
        AcGeTol tol;
        tol.setEqualPoint(1e-6);
        ASSERT_TRUE(info.undergroundNetLine.intersectWith(ordinate, points, tol));
        args.push_back(Number(points[0].x));
        args.push_back(Number(points[0].y));
    }
    const auto expected = OraclePoints(args);
    ASSERT_EQ(cut.GetVertexCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < cut.GetVertexCount(); ++i) {
        AcGePoint2d point;
        cut.GetPointAt(i, point);
        EXPECT_NEAR(point.x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(point.y, expected[i].y, 1e-6) << i;
    }
}

// The pairs cover reversed stations, ends that fall on a vertex (40 and 90), where that vertex
// must not appear twice, a cut within one segment, and the whole line.
INSTANTIATE_TEST_SUITE_P(StationPairs, NetLineTest,
                         ::testing::Values(std::pair{20.0, 120.0}, std::pair{120.0, 20.0},
                                           std::pair{40.0, 120.0}, std::pair{90.0, 40.0},
                                           std::pair{10.0, 30.0}, std::pair{0.0, 150.0}));

// A frame of a user system turned by 30° at a survey's coordinates, 1:500 and 1:100, and the
// pipe's line under its ground there, as the drawing gave them: the ordinates of stations 60
// and 80 meet the line a rounding off it, and the cut is made all the same.
TEST(NetLineAtASurveysCoordinates, IsCutBetweenItsStations) {
    CProfInfo info = profiletest::MakeProfile(30.0);
    // Hexadecimal literals set the exact doubles, as the case depends on their last bits.
    info.basePoint = AcGePoint2d(0x1.31366p+21, 0x1.8cb5dp+22);
    info.baseLineVec = AcGeVector2d(0x1.bb67ae8584cabp-1, 0x1.ffffffffffffep-2);
    info.ordinateVec = AcGeVector2d(-0x1.ffffffffffffep-2, 0x1.bb67ae8584cabp-1);
    info.horScale = 0x1.0624dd2f1a9fcp-9;
    info.vertScale = 0x1.47ae147ae147bp-7;
    for (const AcGePoint2d& vertex : {AcGePoint2d(0x1.313518p+21, 0x1.8cb6ec0e6bcd9p+22),
                                      AcGePoint2d(0x1.313687b1339d4p+21, 0x1.8cb78da0242a1p+22),
                                      AcGePoint2d(0x1.3138b8435bcb8p+21, 0x1.8cb874854130cp+22),
                                      AcGePoint2d(0x1.313b715534fe4p+21, 0x1.8cb98c7a0fcb6p+22)})
        info.undergroundNetLine.AddVertex(vertex, 0.0);
    geometry::polyline2d cut;
    ASSERT_TRUE(info.GetNetLine(cut, 60.0, 80.0, true, 0.0));
    AcGePoint2d first;
    AcGePoint2d last;
    cut.GetPointAt(0, first);
    cut.GetPointAt(cut.GetVertexCount() - 1, last);
    // Neighbouring doubles near y = 6.5 million are about 1e-9 apart, so the 1e-9 used in the
    // other tests would be too tight here.
    EXPECT_NEAR(info.GetProfOrdinate(first), 60.0, 1e-6);
    EXPECT_NEAR(info.GetProfOrdinate(last), 80.0, 1e-6);
}

// The false argument selects the overground line. It is at 103.5 at station 25 and 104.5 at
// station 75, and the offset of 2 raises these to 105.5 and 106.5. The pointer form hands the
// polyline to the caller, who must delete it.
TEST_F(GroundTest, NetLineIsRaisedByTheOffsetAndMissingWhereTheLineIsNot) {
    info.overgroundNetLine = drawn({{0.0, 103.0}, {100.0, 105.0}});
    const std::unique_ptr<AcDbPolyline> raised(info.GetNetLine(25.0, 75.0, false, 2.0));
    ASSERT_TRUE(raised);
    ASSERT_EQ(raised->numVerts(), 2u);
    AcGePoint2d start;
    AcGePoint2d end;
    raised->getPointAt(0, start);
    raised->getPointAt(1, end);
    EXPECT_NEAR(info.GetProfMark(start), 105.5, 1e-9);
    EXPECT_NEAR(info.GetProfMark(end), 106.5, 1e-9);
    // Null is returned when one station is past the end of the line, and also when the chosen line
    // is empty, as the underground one is here.
    EXPECT_EQ(info.GetNetLine(25.0, 175.0, false, 0.0), nullptr);
    EXPECT_EQ(info.GetNetLine(25.0, 75.0, true, 0.0), nullptr);
    geometry::polyline2d kept;
    kept.AddVertex(AcGePoint2d(1.0, 1.0), 0.0);
    // The form with an output line reports the same case as false and leaves the caller's vertices
    // as they were.
    EXPECT_FALSE(info.GetNetLine(kept, 25.0, 175.0, false, 0.0));
    EXPECT_EQ(kept.GetVertexCount(), 1);
}

}  // namespace
