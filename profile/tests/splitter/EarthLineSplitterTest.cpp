/*
 * Checks how CEarthLineSplitter merges red and black ground lines into one earth line and thins
 * that into net lines for buried or overground use. The tables hold stations and marks; the
 * fixture turns them into drawing points through the profile's info, and the results are turned
 * back before comparing. The expected values are therefore the same at each base line angle. One
 * test instead hands the points to an outside script that measures them against the ground lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/splitter/EarthLineSplitter.h"
#include "profile/tests/info/ProfileFixture.h"

namespace {

using Values = std::vector<std::pair<double, double>>;
using Lines = std::vector<Values>;

// Each line is a list of station and mark pairs. The order of the expected points matters, since
// several may share a station.
struct EarthCase {
    const char* name;
    Lines red;
    Lines black;
    Values expected;
};

// The mark at station 50 of a black line from (10, 100) to (100, 101): 40 of its 90 units along,
// so 100 + 40 / 90.
const double kAtForty = 100.0 + 40.0 / 90.0;

// Where a red line starts or ends inside the black one, the black mark at that station is added as
// the foot of a step: at 20 it is 100 + 20 / 30, between (0, 100) and (30, 101). Black vertices
// under the red run, such as (30, 101), are left out. The step at 40 meets a black vertex, so (40,
// 102) appears twice. Red ending at the profile's end, 100, needs no step back, and black beyond
// it is dropped. A single red vertex makes no steps.
const EarthCase kEarthCases[] = {
    {"black lines interleave by station",
     {},
     {{{0, 101}, {50, 102}, {100, 103}}, {{25, 104}, {75, 105}}},
     {{0, 101}, {25, 104}, {50, 102}, {75, 105}, {100, 103}}},
    {"a red line steps down onto black at both ends",
     {{{20, 105}, {30, 106}, {40, 107}}},
     {{{0, 100}, {30, 101}, {40, 102}, {100, 103}}},
     {{0, 100},
      {20, 100.0 + 20.0 / 30.0},
      {20, 105},
      {30, 106},
      {40, 107},
      {40, 102},
      {40, 102},
      {100, 103}}},
    {"a red line at the profile end ends the line",
     {{{50, 103}, {100, 104}}},
     {{{0, 100}, {100, 101}, {120, 101}}},
     {{0, 100}, {50, 100.5}, {50, 103}, {100, 104}}},
    {"a red line at the first black station has no step in front",
     {{{10, 105}, {50, 106}}},
     {{{10, 100}, {100, 101}}},
     {{10, 105}, {50, 106}, {50, kAtForty}, {100, 101}}},
    {"a red vertex comes before a black one at the same station",
     {{{60, 108}}},
     {{{0, 100}, {60, 101}, {100, 102}}},
     {{0, 100}, {60, 108}, {60, 101}, {100, 102}}},
    {"a red line at the first black station stays first on a turned frame too",
     {{{0, 105}, {50, 110}, {100, 108}}},
     {{{0, 104}, {70, 106}, {100, 107}}},
     {{0, 105}, {50, 110}, {100, 108}}},
};

// The parameter is the angle of the profile's base line, handed to MakeProfile.
class EarthLineTest : public profiletest::ProfileTest,
                      public ::testing::WithParamInterface<double> {
protected:
    EarthLineTest() : info(profiletest::MakeProfile(GetParam())) {
        // Puts the end of the profile at station 100, the limit that the cases with a red line
        // ending there rely on.
        info.SetPathPntDist({100.0});
        // The up offset is how far a net line may pass above the ground and the down offset how
        // far below it. The two kinds are mirrored, so a dip of 0.5 is smoothed only for a buried
        // line and a hump of 0.5 only for an overground one.
        opt.netUndergroundUpOffset = 1.0;
        opt.netUndergroundDownOffset = 0.1;
        opt.netOvergroundUpOffset = 0.1;
        opt.netOvergroundDownOffset = 1.0;
    }

    ProfLineMap drawn(const Lines& lines) const {
        ProfLineMap map;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            geometry::polyline2d line;
            for (const auto& [dist, mark] : lines[i])
                line.AddVertex(info.GetProfilePoint(dist, mark), 0.0);
            // The index gives each line a name of its own; with equal names a later line would
            // replace an earlier one in the map.
            map[CString(L"L") + CString(std::to_wstring(i).c_str())] = line;
        }
        return map;
    }

    void expectValues(const AcGePoint2dArray& points, const Values& expected,
                      const std::string& name) const {
        // Stops this helper before it indexes past the shorter list. The calling test goes on with
        // its next case.
        ASSERT_EQ(points.length(), static_cast<int>(expected.size())) << name;
        for (int i = 0; i < points.length(); ++i) {
            EXPECT_NEAR(info.GetProfOrdinate(points[i]), expected[i].first, 1e-9) << name << i;
            EXPECT_NEAR(info.GetProfMark(points[i]), expected[i].second, 1e-9) << name << i;
        }
    }

    // Thins a single black line with no red one, using a new splitter for each call so that no
    // state passes between cases.
    AcGePoint2dArray netLine(const Values& black, bool underground) const {
        CEarthLineSplitter splitter(info, opt, {}, drawn({black}));
        geometry::polyline2d line;
        EXPECT_TRUE(splitter.GetNetLine(line, underground));
        AcGePoint2dArray points;
        line.getPoints(points);
        return points;
    }

    CProfInfo info;
    ProfOpt opt;
};

TEST_P(EarthLineTest, EarthLineFollowsRedWhereItRunsAndBlackElsewhere) {
    for (const EarthCase& c : kEarthCases) {
        const CEarthLineSplitter splitter(info, opt, drawn(c.red), drawn(c.black));
        expectValues(splitter.GetEarthLine(), c.expected, c.name);
    }
}

TEST_P(EarthLineTest, EveryEarthPointLiesOnAGroundLine) {
    for (const EarthCase& c : kEarthCases) {
        const CEarthLineSplitter splitter(info, opt, drawn(c.red), drawn(c.black));
        std::vector<std::string> args{"onlines"};
        // Red and black lines both go to the script, as a point of the earth line may lie on
        // either, including the feet of the steps.
        Lines all = c.red;
        all.insert(all.end(), c.black.begin(), c.black.end());
        for (const Values& line : all) {
            // A single vertex is a line of no length at that point.
            const Values points = line.size() == 1 ? Values{line[0], line[0]} : line;
            args.push_back("line");
            for (const auto& [dist, mark] : points) {
                const AcGePoint2d point = info.GetProfilePoint(dist, mark);
                // Number writes 17 significant digits, enough to give back the same double, so the
                // text adds no error to a check at 1e-9.
                args.push_back(profiletest::Number(point.x));
                args.push_back(profiletest::Number(point.y));
            }
        }
        for (int i = 0; i < splitter.GetEarthLine().length(); ++i) {
            args.push_back("point");
            args.push_back(profiletest::Number(splitter.GetEarthLine()[i].x));
            args.push_back(profiletest::Number(splitter.GetEarthLine()[i].y));
        }
        const auto result = dbtest::RunScript("profile_oracle.py", args);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_LT(std::stod(result.output), 1e-9) << c.name;
    }
}

TEST_P(EarthLineTest, ShortEarthLinesAreTheirOwnNetLine) {
    geometry::polyline2d line;
    // This vertex is a leftover that GetNetLine must clear. With no earth points it returns false
    // and an empty line, with one point false and that point, and with two it succeeds and returns
    // both unchanged.
    line.AddVertex(AcGePoint2d(1, 1), 0.0);
    CEarthLineSplitter empty(info, opt, {}, {});
    EXPECT_FALSE(empty.GetNetLine(line, true));
    EXPECT_EQ(line.GetVertexCount(), 0);
    CEarthLineSplitter single(info, opt, {}, drawn({{{10, 100}}}));
    EXPECT_FALSE(single.GetNetLine(line, true));
    EXPECT_EQ(line.GetVertexCount(), 1);
    AcGePoint2dArray points;
    CEarthLineSplitter two(info, opt, {}, drawn({{{10, 100}, {90, 105}}}));
    EXPECT_TRUE(two.GetNetLine(line, false));
    line.getPoints(points);
    expectValues(points, {{10, 100}, {90, 105}}, "two points");
}

TEST_P(EarthLineTest, NetLinesKeepBreaksBeyondTheirTolerances) {
    struct NetCase {
        const char* name;
        Values black;
        Values underground;
        Values overground;
    };
    // The dip of 0.5 stays within the buried line's up offset of 1.0 but exceeds the overground
    // one's 0.1; the dip of 1.5 exceeds both. In the last case the buried line loses the peak at 5
    // although it stands 3 above its neighbours, because the break is short and convex. The vertex
    // at 8 stays even though it then lies on a straight run, while the overground line keeps the
    // peak.
    const NetCase cases[] = {
        {"straight",
         {{0, 100}, {50, 101}, {100, 102}},
         {{0, 100}, {100, 102}},
         {{0, 100}, {100, 102}}},
        {"shallow dip",
         {{0, 100}, {50, 99.5}, {100, 100}},
         {{0, 100}, {100, 100}},
         {{0, 100}, {50, 99.5}, {100, 100}}},
        {"deep dip",
         {{0, 100}, {50, 98.5}, {100, 100}},
         {{0, 100}, {50, 98.5}, {100, 100}},
         {{0, 100}, {50, 98.5}, {100, 100}}},
        {"low hump",
         {{0, 100}, {50, 100.5}, {100, 100}},
         {{0, 100}, {50, 100.5}, {100, 100}},
         {{0, 100}, {100, 100}}},
        {"short convex break",
         {{0, 100}, {5, 103}, {8, 100}, {100, 100}},
         {{0, 100}, {8, 100}, {100, 100}},
         {{0, 100}, {5, 103}, {8, 100}, {100, 100}}},
    };
    for (const NetCase& c : cases) {
        expectValues(netLine(c.black, true), c.underground, std::string(c.name) + " under");
        expectValues(netLine(c.black, false), c.overground, std::string(c.name) + " over");
    }
}

// A ground surveyed every 5 cm over 100 m: along a straight slope only the ends are kept; a
// point raised 0.5 m is kept with the points the simplification keeps about it.
TEST_P(EarthLineTest, ALongStraightGroundKeepsItsEndsAndEveryBreakBeyondTheTolerance) {
    Values straight;
    for (int i = 0; i <= 2000; ++i) straight.emplace_back(i * 0.05, 100.0 + i * 0.001);
    for (const bool underground : {true, false})
        expectValues(netLine(straight, underground), {{0, 100}, {100, 102}},
                     underground ? "straight under" : "straight over");
    Values raised = straight;
    // Index 1200 is station 60, where the mark goes from 101.2 to 101.7. The other inner points
    // expected below are unraised ground: index 863 is (43.15, 100.863) and index 1201 is (60.05,
    // 101.201).
    raised[1200].second += 0.5;
    expectValues(netLine(raised, true),
                 {{0, 100}, {43.15, 100.863}, {60, 101.7}, {60.05, 101.201}, {100, 102}},
                 "raised under");
    expectValues(netLine(raised, false), {{0, 100}, {60, 101.7}, {60.05, 101.201}, {100, 102}},
                 "raised over");
}

// A red line rising into its end 5 m short of the step back up onto black: the buried line
// keeps the red end, where dropping it would lift the line over the red ground up to the step.
TEST_P(EarthLineTest, ABuriedNetLineKeepsTheFootOfAStepUp) {
    // Both colours start at station 0, so the line begins on red with no step. At 25 it steps up
    // to the black mark of 100, and the black vertex at 50 goes because it lies on the straight
    // from there to the end.
    CEarthLineSplitter splitter(info, opt, drawn({{{0, 94}, {20, 92.5}, {25, 94}}}),
                                drawn({{{0, 100}, {50, 100}, {100, 100}}}));
    geometry::polyline2d line;
    ASSERT_TRUE(splitter.GetNetLine(line, true));
    AcGePoint2dArray points;
    line.getPoints(points);
    expectValues(points, {{0, 94}, {20, 92.5}, {25, 94}, {25, 100}, {100, 100}}, "step up");
}

// Runs each test of the fixture at 0 and at 30 degrees. On the turned frame, stations are worked
// out from rotated points, so equal stations may differ by a rounding and the ordering must allow
// for it.
INSTANTIATE_TEST_SUITE_P(BaseLineAngles, EarthLineTest, ::testing::Values(0.0, 30.0));

}  // namespace
