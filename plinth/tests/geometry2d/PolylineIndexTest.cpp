/*
 * Holds a PolylineIndex to the answers of the polyline2d it was built from, compared with exact
 * equality instead of a tolerance. Courses builds the paths from a fixed seed, Probes derives
 * query points from each path, and the first test puts the same question to both objects and
 * compares return value and output. One generator runs through all courses there, so adding or
 * reordering a course shifts the random probes of those after it. The second test changes the path
 * after the index is built.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/geometry2d/PolylineIndex.h"

namespace {

using geometry::polyline2d;
using geometry::PolylineIndex;

struct Course {
    const char* name;
    polyline2d path;
};

// Random walk from origin, moving up to 60 units in x and in y per vertex. A bulge is the tangent
// of a quarter of the arc's angle, so magnitudes above 1 are arcs of more than a half circle; the
// range up to 1.6 yields both kinds, turning either way.
polyline2d Wander(std::mt19937_64& random, const AcGePoint2d& origin, int vertices,
                  double bulgeShare) {
    std::uniform_real_distribution<double> step(-60.0, 60.0);
    std::uniform_real_distribution<double> bulge(-1.6, 1.6);
    std::bernoulli_distribution bulged(bulgeShare);
    polyline2d path;
    AcGePoint2d at = origin;
    for (int i = 0; i < vertices; ++i) {
        path.AddVertex(at, bulged(random) ? bulge(random) : 0.0);
        at += AcGeVector2d(step(random), step(random));
    }
    return path;
}

std::vector<Course> Courses() {
    std::mt19937_64 random(47);
    std::vector<Course> courses;
    courses.push_back({"straight wander", Wander(random, AcGePoint2d(10, 20), 300, 0.0)});
    courses.push_back({"arcs, minor and major", Wander(random, AcGePoint2d(-5, 3), 200, 0.6)});
    // Between 2^22 and 2^23 neighbouring doubles lie about 9.3e-10 apart, so here a probe offset
    // of 1e-11 rounds away and one of 1e-9 moves a coordinate by one step at most.
    courses.push_back(
        {"far survey coordinates", Wander(random, AcGePoint2d(5.0e6 + 0.25, 6.1e6), 150, 0.3)});
    // Repeated vertices make segments of no length, straight and bulged; the zigzag crosses
    // itself and runs back along itself, so that a point lies on several segments.
    polyline2d zigzag;
    // The point (50, 0) lies on the first segment and on both vertical runs through x = 50, so a
    // query there has several candidates and the index has to pick the same one as the polyline.
    for (const auto& [x, y, b] : std::vector<std::array<double, 3>>{{0, 0, 0},
                                                                    {100, 0, 0},
                                                                    {100, 0, 0},
                                                                    {0, 50, 0.3},
                                                                    {50, -40, 0},
                                                                    {50, 60, 0},
                                                                    {50, -10, 0},
                                                                    {50, -10, -2.5},
                                                                    {120, 30, 0.7},
                                                                    {120, 30, 1.9},
                                                                    {120, 30, 0},
                                                                    {150, 10, 0}})
        zigzag.AddVertex(AcGePoint2d(x, y), b);
    courses.push_back({"self-crossing with repeats", zigzag});
    // Paths without a segment: both sides must agree on the return value and the output even with
    // nothing to measure.
    polyline2d lone;
    lone.AddVertex(AcGePoint2d(3, 4), 0.0);
    courses.push_back({"one vertex", lone});
    courses.push_back({"no vertex", polyline2d()});
    return courses;
}

// Points on the path (at vertices, along it, beside it by less and more than each query
// tolerates) and points anywhere near or far.
std::vector<AcGePoint2d> Probes(const polyline2d& path, std::mt19937_64& random) {
    std::vector<AcGePoint2d> probes;
    for (const auto& vertex : path.GetVertexes()) probes.push_back(vertex.first);
    const double length = path.GetLength();
    std::uniform_real_distribution<double> along(0.0, length);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
    // Each pass adds the point itself and six offsets, 2800 probes in 400 passes. The length test
    // skips the loop for paths that have no extent to sample.
    for (int i = 0; i < 400 && length > 0.0; ++i) {
        AcGePoint2d on;
        EXPECT_TRUE(path.GetPointAtDist(along(random), on)) << i;
        probes.push_back(on);
        // One angle serves the six offsets, so they lie on a single ray leaving the path.
        const double angle = turn(random);
        for (const double off : {1e-11, 1e-9, 1e-6, 1e-4, 0.3, 25.0})
            probes.push_back(on + AcGeVector2d(std::cos(angle), std::sin(angle)) * off);
    }
    // Scattering around the start keeps these probes within 3000 units per axis of the far course
    // too, instead of millions away from it.
    AcGePoint2d start(0, 0);
    path.GetStartPoint(start);
    std::uniform_real_distribution<double> anywhere(-3000.0, 3000.0);
    for (int i = 0; i < 200; ++i)
        probes.push_back(start + AcGeVector2d(anywhere(random), anywhere(random)));
    return probes;
}

// Each answer of the index is the polyline's own, to the last bit.
TEST(PolylineIndex, AnswersAsThePolylineDoesEverywhere) {
    std::mt19937_64 random(5);
    for (const Course& course : Courses()) {
        const PolylineIndex index(course.path);
        SCOPED_TRACE(course.name);
        EXPECT_EQ(index.GetLength(), course.path.GetLength());
        for (const AcGePoint2d& probe : Probes(course.path, random)) {
            // The same preset on both sides lets the outputs be compared after a refused query as
            // well, and the reset further down keeps a distance from passing as a parameter.
            double expected = -1.0, actual = -1.0;
            EXPECT_EQ(index.GetDistAtPoint(probe, actual),
                      course.path.GetDistAtPoint(probe, expected));
            EXPECT_EQ(actual, expected);
            expected = actual = -1.0;
            EXPECT_EQ(index.GetParamAtPoint(probe, actual),
                      course.path.GetParamAtPoint(probe, expected));
            EXPECT_EQ(actual, expected);
            AcGePoint2d expectedPoint(-1, -1), actualPoint(-1, -1);
            EXPECT_EQ(index.getClosestPointTo(probe, actualPoint),
                      course.path.getClosestPointTo(probe, expectedPoint));
            EXPECT_EQ(actualPoint.x, expectedPoint.x);
            EXPECT_EQ(actualPoint.y, expectedPoint.y);
        }
        const double length = course.path.GetLength();
        // Covers a distance before the start, both ends, a hair and a clear step past the end, and
        // NAN, which makes every ordered comparison false and so can slip through a range check.
        std::vector<double> distances{-5.0, 0.0, length, length + 1e-12, length + 3.0, NAN};
        std::uniform_real_distribution<double> along(0.0, length);
        for (int i = 0; i < 300; ++i) distances.push_back(along(random));
        // Distances that fall on a vertex, where two segments meet and the lookup must settle on
        // one of them.
        for (const auto& vertex : course.path.GetVertexes()) {
            double at = 0.0;
            if (course.path.GetDistAtPoint(vertex.first, at)) distances.push_back(at);
        }
        for (const double distance : distances) {
            AcGePoint2d expected(-1, -1), actual(-1, -1);
            EXPECT_EQ(index.GetPointAtDist(distance, actual),
                      course.path.GetPointAtDist(distance, expected))
                << distance;
            EXPECT_EQ(actual.x, expected.x) << distance;
            EXPECT_EQ(actual.y, expected.y) << distance;
        }
    }
}

// Moving the second vertex turns the path from the x axis to the y axis but leaves its length at
// 10, so the length alone can't show a stale or fresh answer. The distance query can: (4, 0) is on
// the old path at 4 and lies 4 units off the new one.
TEST(PolylineIndex, KeepsThePathAsItWasWhenBuilt) {
    polyline2d path;
    path.AddVertex(AcGePoint2d(0, 0), 0.0);
    path.AddVertex(AcGePoint2d(10, 0), 0.0);
    const PolylineIndex index(path);
    path.SetPointAt(1, AcGePoint2d(0, 10));
    double dist = 0.0;
    EXPECT_TRUE(index.GetDistAtPoint(AcGePoint2d(4, 0), dist));
    EXPECT_EQ(dist, 4.0);
    EXPECT_EQ(index.GetLength(), 10.0);
}

}  // namespace
