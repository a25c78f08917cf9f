/*
 * Checks the contour that wl::CPlanModelBuilder::BuildEdgeContour lays along one plan edge, and
 * the four points AddProfileLoop gives for a single loop. Seeded cases go two ways: Built runs the
 * builder and prints its points, while Json hands the same numbers to a Python oracle that prints
 * its own, and the two texts must match character by character. The other tests use small edges
 * with numbers that can be worked out by hand: a step at the start, pieces reaching past the edge,
 * bellows and a scale that cannot be used.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-model/tests/RunOracle.h"

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;
using kest::geometry::CVector2d;
using wl::CompensatorInfo;

// One call's arguments. In the cases built here the length of `edge` equals `to` - `from`; the
// segments and loops are placed at stations, which are those distances times scale / 1000.
struct ContourCase {
    std::vector<wl::CHeatMainSegment> segments;
    std::vector<CompensatorInfo> compensators;
    CPoint2d first;
    CVector2d edge;
    CVector2d direction;
    double from = 0.0;
    double to = 0.0;
    int scale = 1000;
};

// Sets the profile ends alone, x being the station and y the elevation; the segment's plan ends
// stay as constructed.
wl::CHeatMainSegment Segment(double ps, double zs, double pe, double ze) {
    wl::CHeatMainSegment segment;
    segment.GetProfStart4M() = CPoint2d(ps, zs);
    segment.GetProfEnd4M() = CPoint2d(pe, ze);
    return segment;
}

CompensatorInfo Loop(double station, double elevation, double width, double height, int side,
                     int type) {
    CompensatorInfo loop;
    loop.SetProfPos(CPoint2d(station, elevation));
    loop.SetWidth(width);
    loop.SetHeight(height);
    loop.SetSide(static_cast<wl::CompensatorInfoType::Side>(side));
    loop.SetType(static_cast<wl::CompensatorInfoType::Type>(type));
    return loop;
}

// An edge of a seeded profile: stations split into segments with steps between some, now and
// then a link shorter than 0.001 m, a step at the first vertex and loops of every side.
ContourCase Seeded(unsigned seed) {
    // The drawn values depend on the standard library's distribution and on the order in which
    // arguments are evaluated, so a seed need not give the same case everywhere. The comparison
    // still holds, because the oracle receives the drawn numbers and not the seed.
    std::mt19937 random(seed);
    const auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random);
    };
    ContourCase c;
    const int scales[] = {500, 1000, 2000};
    c.scale = scales[seed % 3];
    c.first = CPoint2d(uniform(-100, 100), uniform(-100, 100));
    const double angle = uniform(0, 6.28);
    const double length = uniform(20, 80);
    c.edge = CVector2d(std::cos(angle) * length, std::sin(angle) * length);
    // Two separate draws turn the cosine and the sine, so the direction strays up to 0.2 rad from
    // the edge and is in general not exactly of unit length.
    c.direction =
        CVector2d(std::cos(angle + uniform(-0.2, 0.2)), std::sin(angle + uniform(-0.2, 0.2)));
    c.from = uniform(0, 50);
    c.to = c.from + length;
    // At scale 500 a `from` of 40 becomes station 20, at 2000 it becomes 80.
    const double s0 = c.from * c.scale / 1000.0;
    const double s1 = c.to * c.scale / 1000.0;
    if (seed % 4 == 0) c.segments.push_back(Segment(s0, 101.0, s0, 100.0));
    double station = s0;
    double elevation = 100.0;
    const int pieces = 1 + static_cast<int>(seed % 4);
    for (int i = 0; i < pieces; ++i) {
        // The last piece ends at s1 itself, not at a sum of steps, so rounding leaves no gap
        // before the end of the edge.
        const double end = i + 1 == pieces ? s1 : station + (s1 - s0) / pieces;
        const double next = elevation + uniform(-1, 1);
        c.segments.push_back(Segment(station, elevation, end, next));
        // Odd seeds start the next piece at the height where this one ended; even seeds jump by up
        // to 0.5, which makes the step.
        elevation = next + (seed % 2 == 0 ? uniform(-0.5, 0.5) : 0.0);
        station = end;
    }
    // A bit of pipe shorter than a link, and a segment off the edge.
    if (seed % 3 == 1) c.segments.push_back(Segment(s1 - 0.0004, 100.0, s1, 100.0002));
    c.segments.push_back(Segment(s1 + 1, 90, s1 + 5, 91));
    // One loop for each side value from 0 to 3; the loop whose side equals seed % 4 gets type 1
    // and the others type 0.
    for (int side = 0; side < 4; ++side)
        c.compensators.push_back(Loop(uniform(s0, s1), uniform(99, 101), uniform(0.5, 2),
                                      uniform(0.5, 3), side, side == static_cast<int>(seed % 4)));
    return c;
}

std::string Json(const std::vector<ContourCase>& cases) {
    std::string text = "[";
    char number[64];
    const auto add = [&](double value) {
        // Seventeen significant digits bring a double back unchanged, so both sides compute from
        // identical input. The shared buffer is copied into a string at once, which lets one
        // expression call `add` several times.
        std::snprintf(number, sizeof number, "%.17g", value);
        return std::string(number);
    };
    for (const ContourCase& c : cases) {
        // The text starts as "[", so a size above 1 means that a case has already been written and
        // a comma is due.
        text += std::string(text.size() > 1 ? "," : "") + "{\"segments\":[";
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            const auto& s = c.segments[i];
            text += std::string(i ? "," : "") + "[" + add(s.GetProfStart().x) + "," +
                    add(s.GetProfStart().y) + "," + add(s.GetProfEnd().x) + "," +
                    add(s.GetProfEnd().y) + "]";
        }
        text += "],\"compensators\":[";
        for (std::size_t i = 0; i < c.compensators.size(); ++i) {
            const auto& k = c.compensators[i];
            text += std::string(i ? "," : "") + "[" + add(k.GetProfPos().x) + "," +
                    add(k.GetProfPos().y) + "," + add(k.GetWidth()) + "," + add(k.GetHeight()) +
                    "," + std::to_string(k.GetSide()) + "," + std::to_string(k.GetType()) + "]";
        }
        text += "],\"first\":[" + add(c.first.x) + "," + add(c.first.y) + "],\"edge\":[" +
                add(c.edge.x) + "," + add(c.edge.y) + "],\"direction\":[" + add(c.direction.x) +
                "," + add(c.direction.y) + "],\"from\":" + add(c.from) + ",\"to\":" + add(c.to) +
                ",\"scale\":" + std::to_string(c.scale) + "}";
    }
    return text + "]";
}

std::string Printed(const std::vector<CPoint3d>& contour) {
    std::string text;
    char line[128];
    for (const CPoint3d& p : contour) {
        // Nine decimals hide differences in the last bits between the two computations, but the
        // sign of a value rounded to zero still shows.
        std::snprintf(line, sizeof line, "%.9f %.9f %.9f\n", p.x, p.y, p.z);
        text += line;
    }
    // The blank line closes a contour, so a point that slipped from one case into the next would
    // change the text.
    return text + "\n";
}

std::string Oracle(const std::vector<ContourCase>& cases) {
    return planmodeltest::RunOracle("contour_oracle.py", Json(cases));
}

std::string Built(const ContourCase& c, bool withCompensators) {
    std::vector<CPoint3d> contour;
    // A null list stands for an edge without compensators. A failed build is reported here without
    // stopping, and whatever the contour holds is still printed.
    EXPECT_TRUE(wl::CPlanModelBuilder::BuildEdgeContour(
        c.segments, withCompensators ? &c.compensators : nullptr, c.first, c.edge, c.direction,
        c.from, c.to, c.scale, contour));
    return Printed(contour);
}

TEST(EdgeContour, SeededEdgesFollowTheNumpyOracle) {
    std::vector<ContourCase> cases;
    // Twenty-four seeds meet each pairing of seed % 3 (scale, short link) with seed % 4 (pieces,
    // first step, loop type) twice.
    for (unsigned seed = 1; seed <= 24; ++seed) cases.push_back(Seeded(seed));
    std::string built;
    for (const ContourCase& c : cases) built += Built(c, true);
    EXPECT_EQ(built, Oracle(cases));
}

TEST(EdgeContour, BellowsLeaveTheContourAsItIs) {
    // Seed 5 gives two pieces at scale 2000 with no step between them.
    ContourCase c = Seeded(5);
    for (CompensatorInfo& k : c.compensators) k.SetType(wl::CompensatorInfoType::kBellows);
    EXPECT_EQ(Built(c, true), Built(c, false));
}

// The contour of the edge from (0, 0) to (10, 0) at stations `from` to `from` + 10, at 1:1000.
std::vector<CPoint3d> AlongX(double from, const std::vector<wl::CHeatMainSegment>& segments) {
    std::vector<CPoint3d> contour;
    EXPECT_TRUE(wl::CPlanModelBuilder::BuildEdgeContour(segments, nullptr, CPoint2d(0, 0),
                                                        CVector2d(10, 0), CVector2d(1, 0), from,
                                                        from + 10, 1000, contour));
    return contour;
}

TEST(EdgeContour, AStepAtTheFirstVertexStartsTheContour) {
    // The step is listed after the piece it precedes, so the contour's order cannot come from the
    // order of the list.
    const std::vector<CPoint3d> contour =
        AlongX(0, {Segment(0, 100, 10, 101), Segment(0, 102, 0, 100)});
    ASSERT_EQ(contour.size(), 3u);
    EXPECT_EQ(contour[0].z, 102.0);
    EXPECT_EQ(contour[1].z, 100.0);
    EXPECT_EQ(contour[2].z, 101.0);
    EXPECT_EQ(contour[2].x, 10.0);
}

// The plan's vertex moved along the path from station 0 to 5 after the profile was laid: its
// pieces cross the edge's stations, and the edge takes their parts on it, the marks along them.
TEST(EdgeContour, PiecesAcrossTheEdgesStationsGiveTheirPartsOnIt) {
    // The edge covers stations 5 to 15. The first piece ends before it; the second is at 100.5 at
    // station 5 and at 101 at station 10, where x is 5; the third climbs 2 over 10 and so reaches
    // 102 at station 15.
    const std::vector<CPoint3d> contour =
        AlongX(5, {Segment(-5, 99, 0, 100), Segment(0, 100, 10, 101), Segment(10, 101, 20, 103)});
    EXPECT_EQ(Printed(contour), Printed({{0, 0, 100.5}, {5, 0, 101}, {10, 0, 102}}));
}

TEST(EdgeContour, AScaleOfNoneFailsInsteadOfDividing) {
    // The contour starts with a point in it to show that a failed build empties it and leaves no
    // stale result behind.
    std::vector<CPoint3d> contour{{1, 2, 3}};
    for (const int scale : {0, -500}) {
        EXPECT_FALSE(wl::CPlanModelBuilder::BuildEdgeContour(
            {Segment(0, 100, 10, 101)}, nullptr, CPoint2d(0, 0), CVector2d(10, 0), CVector2d(1, 0),
            0, 10, scale, contour));
        EXPECT_TRUE(contour.empty());
    }
}

TEST(EdgeContour, AnUpLoopRisesByItsHeightInTheProfilePlane) {
    std::vector<CPoint3d> points;
    // A loop centred on station 5 and 2 wide has its feet at x 4 and 6; its height of 1.5 lifts
    // the two middle points from 100 to 101.5.
    wl::CPlanModelBuilder::AddProfileLoop(Loop(5, 100, 2, 1.5, 1, 0), CPoint2d(0, 0),
                                          CVector2d(10, 0), 1000, CVector2d(10, 0), 0,
                                          std::numbers::pi / 2, points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[0].x, 4.0, 1e-12);
    EXPECT_NEAR(points[1].z, 101.5, 1e-12);
    EXPECT_NEAR(points[2].z, 101.5, 1e-12);
    EXPECT_NEAR(points[3].x, 6.0, 1e-12);
    EXPECT_NEAR(points[3].z, 100.0, 1e-12);
}

}  // namespace
