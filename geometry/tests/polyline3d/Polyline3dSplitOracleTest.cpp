// The splitting against GEOS (through shapely) noding the same profiles: the plan positions
// and heights of the points each polyline gains.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"
#include "geometry/tests/polyline3d/Polyline3dSplitNetwork.h"
#include "platform/testing/RunProgram.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint3d>;

// The distances in `marks` run from the start of the piece's own plan, not from the start of the
// common line.
struct PieceSpec {
    std::vector<CPoint2d> plan;
    std::vector<DistMark> marks;
};

// Every piece's plan must start on `common`, because `ProfileRecord` looks up its start there to
// place the profile.
struct OracleCase {
    const char* name;
    std::vector<CPoint2d> common;
    std::vector<PieceSpec> pieces;
};

const std::vector<CPoint2d> kStraight{{0, 0}, {100, 0}};
// The corner lies at distance 60 of 120, so a piece starting at (60, 10) begins at distance 70.
const std::vector<CPoint2d> kCorner{{0, 0}, {60, 0}, {60, 60}};

// In "overlap" the marks (30, 3), (45, 4.5) and (80, 8) follow the first profile's slope of 0.1,
// so the two share the stretch from 30 to 60. In the last case the first two pieces have heights
// s/10 and 12 - s/10 at common distance s, and so cross at s = 60, height 6, right on the corner.
// The third piece's vertex (20, 9) is at s = 90, where the first also has height 9, so only the
// first gains a point there.
const std::vector<OracleCase> kCases = {
    {"cross inside segments",
     kStraight,
     {{kStraight, {{0, 0}, {100, 10}}}, {kStraight, {{0, 10}, {100, 0}}}}},
    {"cross at vertices of both",
     kStraight,
     {{kStraight, {{0, 0}, {50, 5}, {100, 6}}}, {kStraight, {{0, 10}, {50, 5}, {100, 2}}}}},
    {"cross at a vertex of one",
     kStraight,
     {{kStraight, {{0, 0}, {40, 4}, {100, 4}}}, {kStraight, {{0, 8}, {100, 0}}}}},
    {"touch from below",
     kStraight,
     {{kStraight, {{0, 0}, {50, 5}, {100, 0}}}, {kStraight, {{0, 5}, {100, 5}}}}},
    {"end on another",
     kStraight,
     {{kStraight, {{0, 0}, {50, 5}}}, {kStraight, {{0, 5}, {100, 5}}}}},
    {"overlap",
     kStraight,
     {{kStraight, {{0, 0}, {60, 6}}},
      {kStraight, {{20, 7}, {30, 3}, {45, 4.5}, {80, 8}, {100, 0}}}}},
    {"overlap and cross",
     kStraight,
     {{kStraight, {{0, 2}, {30, 2}, {70, 2}, {100, 9}}},
      {kStraight, {{0, 0}, {40, 2}, {60, 2}, {100, 0}}},
      {kStraight, {{0, 6}, {100, 1}}}}},
    {"three at one point",
     kStraight,
     {{kStraight, {{0, 0}, {100, 10}}},
      {kStraight, {{0, 10}, {100, 0}}},
      {kStraight, {{0, 5}, {100, 5}}}}},
    {"pieces round a corner",
     kCorner,
     {{kCorner, {{0, 0}, {120, 12}}},
      {{{30, 0}, {60, 0}, {60, 40}}, {{0, 9}, {70, 2}}},
      {{{60, 10}, {60, 60}}, {{0, 0}, {20, 9}, {50, 3}}}}},
};

// A vertex pairs a mark with its point in space. The points are used because they compare directly
// between pieces that start at different places.
Points VertexPoints(const CPolyline3d& line) {
    std::vector<CPolyline3d::Vertex> vertices;
    line.GetPoints(vertices);
    Points points;
    for (const CPolyline3d::Vertex& v : vertices) points.push_back(v.second);
    return points;
}

// The profile of the line along the common line, for the oracle's input.
std::string ProfileRecord(const CPolyline3d& line, const ILineServices& common) {
    // `shift` is the distance of the piece's start along the common line. Added to each mark, it
    // puts all the records on one axis: with a start at (60, 10) the shift is 70, and a mark at 20
    // is written as 90.
    CPoint2d start;
    double shift = 0.0;
    // `EXPECT` rather than `ASSERT`, which cannot be used in a function that returns a value.
    EXPECT_TRUE(line.GetPoly()->GetStartPoint(start) &&
                common.GetDistAtPoint(start, shift, CContext::gTol));
    std::vector<CPolyline3d::Vertex> vertices;
    EXPECT_TRUE(line.GetPoints(vertices));
    std::ostringstream out;
    // Seventeen digits let a double survive the trip through text unchanged.
    out.precision(17);
    out << "profile";
    for (const CPolyline3d::Vertex& v : vertices) {
        out << ' ' << v.first.dist + shift << ' ' << v.first.value;
    }
    return out.str();
}

// What the oracle says each profile gains, by profile index.
std::map<std::size_t, Points> NodedByGeos(const std::vector<CPoint2d>& common,
                                          const std::vector<std::string>& profiles) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // input.
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() /
        ("kest-node-profiles-" + std::to_string(::getpid()) + ".txt");
    {
        // The stream lives in its own block so that it is flushed and closed before the program
        // reads the file.
        std::ofstream out(input);
        out.precision(17);
        out << "common";
        for (const CPoint2d& p : common) out << ' ' << p.x << ' ' << p.y;
        out << '\n';
        for (const std::string& profile : profiles) out << profile << '\n';
    }
    const kest::testing::ProgramResult run = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_DATA) + "/node_profiles.py", input.string()});
    // Removed ahead of the checks, so the file does not outlive a failed run.
    std::filesystem::remove(input);
    EXPECT_TRUE(run.ran);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Each output line is a profile index and a point. A profile that gains nothing has no entry,
    // and the order of points within a profile is the program's.
    std::map<std::size_t, Points> result;
    std::istringstream lines(run.output);
    std::size_t index = 0;
    CPoint3d p;
    while (lines >> index >> p.x >> p.y >> p.z) result[index].push_back(p);
    return result;
}

bool Contains(const Points& points, const CPoint3d& p) {
    // The tolerance matches the 1e-7 of `ExpectSamePoints`, so a vertex recomputed with a tiny
    // difference does not count as gained.
    CTol near;
    near.setEqualPoint(1e-7);
    return std::any_of(points.begin(), points.end(),
                       [&](const CPoint3d& q) { return q.isEqualTo(p, near); });
}

// The vertices the line has now and did not have before, in the oracle's order.
Points Gained(const Points& before, const Points& after) {
    Points gained;
    for (const CPoint3d& p : after) {
        if (!Contains(before, p)) gained.push_back(p);
    }
    // Coordinates are compared exactly, x before y before z, which gives `std::sort` the strict
    // ordering it needs.
    std::sort(gained.begin(), gained.end(), [](const CPoint3d& a, const CPoint3d& b) {
        return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
    });
    return gained;
}

// Points are paired by index, so both lists must be in the same order. The size check returns
// early, which keeps the loop inside both lists.
void ExpectSamePoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-7) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-7) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-7) << i;
    }
}

// Splits the lines and compares what each gains with the oracle's noding of their profiles;
// adds the number of points the oracle found to `compared`.
void ExpectSplitLikeGeos(const std::vector<CPoint2d>& commonPoints, std::vector<CPolyline3d>& lines,
                         std::size_t& compared) {
    const CSegmentLine2d common(commonPoints);
    std::vector<std::string> profiles;
    std::vector<Points> before;
    std::vector<CPolyline3d*> pointers;
    // The profiles and vertices are recorded before the split because it changes the lines in
    // place. The pointers refer to elements of `lines`, so the vector must not grow or shrink
    // until the comparison is over.
    for (CPolyline3d& line : lines) {
        profiles.push_back(ProfileRecord(line, common));
        before.push_back(VertexPoints(line));
        pointers.push_back(&line);
    }
    std::vector<CPolyline3d*> changed;
    ASSERT_TRUE(UpdateByIntersection(pointers, changed, &common));
    // Not const, because `operator[]` below adds an empty list for a profile that gains nothing.
    std::map<std::size_t, Points> expected = NodedByGeos(commonPoints, profiles);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        compared += expected[i].size();
        ExpectSamePoints(Gained(before[i], VertexPoints(lines[i])), expected[i]);
        // A line may also be listed for points it already had.
        if (!expected[i].empty()) {
            // `changed` holds the pointers passed in, so a line is found by its address.
            EXPECT_NE(std::find(changed.begin(), changed.end(), &lines[i]), changed.end());
        }
    }
}

TEST(Polyline3dSplitOracle, SplitPointsMatchGeosNoding) {
    for (const OracleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<CPolyline3d> lines;
        for (const PieceSpec& piece : c.pieces) {
            // Appending to `lines` may move its elements, so the helper takes their addresses only
            // once the vector is complete.
            lines.emplace_back(CSegmentLine2d(piece.plan));
            lines.back().Append(piece.marks);
        }
        // Lines crossing at vertices of both gain nothing, and the oracle agrees.
        std::size_t compared = 0;
        ExpectSplitLikeGeos(c.common, lines, compared);
    }
}

TEST(Polyline3dSplitOracle, GeneratedStreetTraceMatchesGeosNoding) {
    test::Network net = test::MakeNetwork(40);
    std::size_t compared = 0;
    ExpectSplitLikeGeos(net.corners, net.lines, compared);
    // Guards against a run that passes because the oracle found few points or none to compare.
    EXPECT_GT(compared, 200u);
}

}  // namespace
}  // namespace kest::geometry
