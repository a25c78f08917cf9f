/*
 * Tests the triangulation in three ways: small sets with known answers, larger sets judged by the
 * exact checker, and random surveys compared with other implementations. A vertex set goes in and
 * a set of triangles comes out whose corners point back into the vertex set, so most helpers
 * compare addresses and need that set to stay alive. The hard inputs are flat hulls, points on one
 * circle, collinear runs and origins far away. Comparisons with the plain sweep ask for the same
 * order of triangles and corners, while the exact checker asks only for a valid result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plinth/tests/OracleSupport.h"
#include "terrain/delaunay/Delaunay.h"
#include "terrain/tests/DelaunayCheck.h"
#include "terrain/tests/PlainSweep.h"

namespace {

// The using declaration makes HandleEdge callable from a test, which can then drive it without
// running a triangulation.
class Sweep : public Delaunay {
public:
    using Delaunay::HandleEdge;
};

// The result points into the caller's vertices, which must outlive it. A temporary set is fine
// only where nothing but the emptiness of the result is asked.
triangleSet Triangulated(const vertexSet& vertices) {
    triangleSet triangles;
    Delaunay().Triangulate(vertices, triangles);
    return triangles;
}

// Signed: positive for counter-clockwise corners, negative for clockwise ones, zero for corners on
// one line.
double Area(const triangle& t) {
    const PointF& a = t.GetVertex(0)->GetPoint();
    const PointF& b = t.GetVertex(1)->GetPoint();
    const PointF& c = t.GetVertex(2)->GetPoint();
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

// Compares addresses, not coordinates, so a corner that is a copy of a vertex does not count as
// belonging to the set.
bool InSet(const vertexSet& vertices, const vertex* v) {
    for (const vertex& w : vertices)
        if (&w == v) return true;
    return false;
}

// No vertex lies strictly inside the circle through a triangle's corners.
void ExpectEmptyCircles(const vertexSet& vertices, const triangleSet& triangles) {
    for (const triangle& t : triangles) {
        const PointF& a = t.GetVertex(0)->GetPoint();
        const PointF& b = t.GetVertex(1)->GetPoint();
        const PointF& c = t.GetVertex(2)->GetPoint();
        const double orientation = Area(t) > 0 ? 1.0 : -1.0;
        for (const vertex& v : vertices) {
            // With v moved to the origin the determinant is positive when v is inside a
            // counter-clockwise circle. Clockwise corners flip the sign, which the factor
            // orientation undoes.
            const double ax = a.x - v.GetX(), ay = a.y - v.GetY();
            const double bx = b.x - v.GetX(), by = b.y - v.GetY();
            const double cx = c.x - v.GetX(), cy = c.y - v.GetY();
            const double det = (ax * ax + ay * ay) * (bx * cy - cx * by) -
                               (bx * bx + by * by) * (ax * cy - cx * ay) +
                               (cx * cx + cy * cy) * (ax * by - bx * ay);
            // The slack covers rounding for vertices on the circle itself. The determinant grows
            // with the fourth power of the coordinates, so a fixed 1e-9 suits only small
            // coordinates such as the single digits used here.
            EXPECT_LE(det * orientation, 1e-9) << v.GetX() << "," << v.GetY();
        }
    }
}

void ExpectProperFaces(const vertexSet& vertices, const triangleSet& triangles) {
    for (const triangle& t : triangles) {
        EXPECT_NE(Area(t), 0.0);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(InSet(vertices, t.GetVertex(i)));
    }
}

TEST(Delaunay, ThreeCornersMakeOneTriangleWithItsCircumcircle) {
    const vertexSet vertices{vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)};
    const triangleSet triangles = Triangulated(vertices);
    ASSERT_EQ(triangles.size(), 1u);
    // The corner at the origin is a right angle, so the centre is the middle of the side from (1,
    // 0) to (0, 1) and the radius half its length, √2 / 2.
    EXPECT_DOUBLE_EQ(triangles.begin()->GetCenter().x, 0.5);
    EXPECT_DOUBLE_EQ(triangles.begin()->GetCenter().y, 0.5);
    EXPECT_DOUBLE_EQ(triangles.begin()->GetRadius(), std::sqrt(0.5));
}

TEST(Delaunay, ASquareGivesTwoTrianglesAndFiveEdges) {
    const vertexSet vertices{vertex(0, 0, 1), vertex(1, 0, 2), vertex(0, 1, 3), vertex(1, 1, 4)};
    const triangleSet triangles = Triangulated(vertices);
    EXPECT_EQ(triangles.size(), 2u);
    edgeSet edges;
    Delaunay().TrianglesToEdges(triangles, edges);
    // Two triangles have six sides between them; the diagonal belongs to both and is kept once,
    // which leaves five.
    EXPECT_EQ(edges.size(), 5u);
    for (const edge& e : edges) EXPECT_TRUE(*e.First() < *e.Second());
}

TEST(Delaunay, FewerThanThreeVerticesGiveNothingAndTheOutputKeepsWhatItHeld) {
    EXPECT_TRUE(Triangulated({vertex(0, 0, 0), vertex(1, 1, 1)}).empty());
    const vertexSet vertices{vertex(0, 0, 0), vertex(4, 0, 0), vertex(1, 3, 0), vertex(3, 2, 0)};
    triangleSet triangles;
    Delaunay().Triangulate(vertices, triangles);
    const std::size_t once = triangles.size();
    Delaunay().Triangulate(vertices, triangles);
    // Triangulate adds to its output without clearing it, and the set keeps equal triangles side
    // by side, so a second run doubles the count.
    EXPECT_EQ(triangles.size(), 2 * once);
}

TEST(Delaunay, AVertexOnACircumcircleCountsAsInside) {
    // All four points lie on the circle of radius 1 round (1, 0), so either diagonal is a right
    // answer. The test therefore fixes the number of triangles but not which they are.
    const vertexSet vertices{vertex(0, 0, 0), vertex(2, 0, 0), vertex(1, 1, 0), vertex(1, -1, 0)};
    const triangleSet triangles = Triangulated(vertices);
    EXPECT_EQ(triangles.size(), 2u);
    ExpectProperFaces(vertices, triangles);
}

TEST(Delaunay, HandleEdgePutsTheSmallerVertexFirstAndKeepsEachEdgeOnce) {
    const vertex a(0, 0, 0), b(0, 1, 0);
    edgeSet edges;
    // The same edge is given in both directions; a comes before b because its y is smaller at
    // equal x.
    Sweep().HandleEdge(&b, &a, edges);
    Sweep().HandleEdge(&a, &b, edges);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges.begin()->First(), &a);
}

// The circle of the flat triangle on the hull edge from (0,0) to (1,0) is far wider than the
// survey; the triangle is Delaunay's all the same.
TEST(Delaunay, AFlatHullTriangleOfAWideCircleIsKept) {
    // The second point sits 1e-7 below the side of length 1, which gives a radius of about 0.25 /
    // 2e-7, or 1.25 million. It is no hull vertex, so n = 4 and h = 3 make 8 - 2 - 3 = 3
    // triangles.
    const vertexSet vertices{vertex(0.0, 0.0, 0.0), vertex(0.5, -1e-7, 0.0), vertex(1.0, 0.0, 0.0),
                             vertex(0.5, -1.0, 0.0)};
    const triangleSet triangles = Triangulated(vertices);
    EXPECT_EQ(triangles.size(), 3u);
    ExpectProperFaces(vertices, triangles);
    ExpectEmptyCircles(vertices, triangles);
}

// Collinear columns and rows make fill triangles of collinear corners, which would have no
// circle and end as faces of no area.
TEST(Delaunay, GridsAndCollinearColumnsGiveOnlyProperEmptyCircleTriangles) {
    struct Case {
        const char* name;
        std::vector<vertex> points;
        std::size_t triangles;
    };
    std::vector<vertex> grid, column, row;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) grid.emplace_back(x, y, x + y);
    for (int y = 0; y < 7; ++y) column.emplace_back(0, y, 0);
    column.emplace_back(3, 2, 0);
    for (int x = 0; x < 7; ++x) row.emplace_back(x, 0, 0);
    row.emplace_back(2, 3, 0);
    // The grid has 5 by 4 cells of two triangles each, 40 in all. A run of seven points has six
    // gaps, and each forms one triangle with the single point off the run.
    const Case cases[] = {{"grid", grid, 40}, {"column", column, 6}, {"row", row, 6}};
    for (const Case& c : cases) {
        const vertexSet vertices(c.points.begin(), c.points.end());
        const triangleSet triangles = Triangulated(vertices);
        EXPECT_EQ(triangles.size(), c.triangles) << c.name;
        ExpectProperFaces(vertices, triangles);
        ExpectEmptyCircles(vertices, triangles);
    }
}

vertexSet VertexSet(const std::vector<vertex>& points) {
    return vertexSet(points.begin(), points.end());
}

// Rounds to three decimals. The result is the nearest double, so points rounded from one line are
// in general no longer exactly on it.
double ToMillimetres(double value) { return std::round(value * 1000.0) / 1000.0; }

// A nearly straight hull side makes triangles far flatter than any frame of finite points
// could leave in place; the corners of one circle, a far origin and collinear runs try the
// predicates' ties.
TEST(Delaunay, SetsOfFlatHullsTiesAndFarOriginsAreTriangulatedInFull) {
    struct Case {
        const char* name;
        std::vector<vertex> points;
        std::size_t triangles;  // 0: as many as the check asks
    };
    std::vector<vertex> bowed, circle, grid, runAndOne, farSurvey, line;
    // A shallow parabola: the ends lie at y = 0 and the middle, i = 50, at -2.5e-4. Each of the
    // 101 points is thus a hull corner, though three neighbours are almost in line.
    for (int i = 0; i <= 100; ++i) bowed.emplace_back(10.0 * i, -1e-7 * i * (100 - i), 0.0);
    bowed.insert(bowed.end(), {vertex(0, 1000, 0), vertex(1000, 1000, 0), vertex(500, 700, 0)});
    // Each pair satisfies x² + y² = 65², for instance 16² + 63² = 256 + 3969 = 4225. Integer
    // coordinates put the points on the circle exactly, so the in-circle predicate meets true
    // zeros.
    for (const auto& [x, y] : {std::pair{16, 63},
                               {25, 60},
                               {33, 56},
                               {39, 52},
                               {52, 39},
                               {56, 33},
                               {60, 25},
                               {63, 16},
                               {65, 0},
                               {0, 65}})
        for (const int sx : {-1, 1})
            for (const int sy : {-1, 1}) circle.emplace_back(sx * x, sy * y, 0);
    // The signs yield (65, 0) and (0, 65) twice over, and the vertex set drops the repeats. That
    // leaves 36 points on the circle, and with the centre 2 * 37 - 2 - 36 = 36 triangles.
    circle.emplace_back(0, 0, 0);
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) grid.emplace_back(x, y, 0);
    // The factors 3 and 1.5 are exact in binary, so the run is exactly collinear. Its 49 gaps each
    // make one triangle with the point off it.
    for (int i = 0; i < 50; ++i) runAndOne.emplace_back(3.0 * i, 1.5 * i, 0.0);
    runAndOne.emplace_back(40.0, 90.0, 0.0);
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> across(0.0, 1000.0);
    // At these coordinates neighbouring doubles are about 1e-9 apart, so products of raw
    // coordinates lose the digits that decide flat triangles.
    for (int i = 0; i < 2000; ++i)
        farSurvey.emplace_back(ToMillimetres(6500000.0 + across(random)),
                               ToMillimetres(5400000.0 + across(random)), 0.0);
    // Exactly collinear as well. Here the right result is no triangle at all, which the checker
    // accepts only after it has found every vertex on one line.
    for (int i = 0; i < 9; ++i) line.emplace_back(1.25 * i, 0.5 * i, 0.0);
    const Case cases[] = {
        {"a square and a point just inside its bottom side",
         {vertex(0, 0, 0), vertex(1000, 0, 0), vertex(1000, 1000, 0), vertex(0, 1000, 0),
          vertex(500.0, 0.001, 0.0)},
         4},
        {"a bottom side bowed by a tenth of a millimetre", bowed, 0},
        {"three corners whose sides' slopes round equal",
         {vertex(1218.8601240559549, 6216.866222085873, 0.0),
          vertex(1540.93972999021, 6429.985720913147, 0.0),
          vertex(1662.8842901873827, 6510.676218153878, 0.0)},
         1},
        {"the corners of one circle and its centre", circle, 36},
        {"a grid", grid, 2 * 29 * 29},
        {"a run on one line and a point off it", runAndOne, 49},
        {"a survey far from the origin", farSurvey, 0},
        {"all on one line", line, 0},
    };
    for (const Case& c : cases) {
        const vertexSet vertices = VertexSet(c.points);
        const triangleSet triangles = Triangulated(vertices);
        // An empty string means no fault, so a failure prints the broken rule together with the
        // coordinates concerned.
        EXPECT_EQ(DelaunayFault(vertices, triangles), "") << c.name;
        if (c.triangles != 0) {
            EXPECT_EQ(triangles.size(), c.triangles) << c.name;
        }
    }
}

// Four points along a line 1.45 km long, rounded to millimetres: off the line by less than
// a millimetre, and each of them a corner.
TEST(Delaunay, MillimetreRoundedPointsAlongALongLineAreAllCorners) {
    std::mt19937_64 random(1450);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 3000; ++trial) {
        const double angle = 6.283185307179586 * unit(random);
        const double x0 = 10000.0 * unit(random), y0 = 10000.0 * unit(random);
        std::vector<vertex> points;
        for (int i = 0; i < 4; ++i) {
            // The first and last points are the ends, at 0 and 1450; the two between fall anywhere
            // along the line, in any order.
            const double along = i == 0 ? 0.0 : i == 3 ? 1450.0 : 1450.0 * unit(random);
            points.emplace_back(ToMillimetres(x0 + along * std::cos(angle)),
                                ToMillimetres(y0 + along * std::sin(angle)), 0.0);
        }
        const vertexSet vertices = VertexSet(points);
        // Stops at the first bad trial. The seed is fixed, so the trial number is enough to find
        // the same four points again.
        ASSERT_EQ(DelaunayFault(vertices, Triangulated(vertices)), "") << "trial " << trial;
    }
}

// Evenly spread and along survey lines, in a square of 10 km: seeds other than the plain
// sweep's cases, checked by the exact predicates alone.
TEST(Delaunay, SurveysOfATenKilometreSquareAreDelaunayTriangulations) {
    for (const std::uint64_t seed : {3u, 5u, 8u, 13u, 21u, 34u}) {
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> across(0.0, 10000.0);
        std::normal_distribution<double> off(0.0, 0.05);
        std::vector<vertex> even, lines;
        for (int i = 0; i < 20000; ++i) even.emplace_back(across(random), across(random), 0.0);
        for (int l = 0; l < 40; ++l) {
            // The angle is drawn from 0 to 10000 radians, well over a thousand full turns, so the
            // directions come out nearly even.
            const double x = across(random), y = across(random), angle = across(random);
            for (int i = 0; i < 500; ++i)
                lines.emplace_back(x + 5.0 * i * std::cos(angle) + off(random),
                                   y + 5.0 * i * std::sin(angle) + off(random), 0.0);
        }
        for (const auto& points : {even, lines}) {
            const vertexSet vertices = VertexSet(points);
            EXPECT_EQ(DelaunayFault(vertices, Triangulated(vertices)), "") << "seed " << seed;
        }
    }
}

struct SurveyCase {
    const char* name;
    int points;
    int lines;  // 0 for points spread evenly
};

// GoogleTest finds this by argument-dependent lookup and prints the case name as the parameter in
// its messages.
void PrintTo(const SurveyCase& survey, std::ostream* out) { *out << survey.name; }

// Random points, and points along survey lines with a little scatter: both in general
// position, with far more points than the frame's wide circles can stay clear of.
vertexSet Survey(const SurveyCase& survey) {
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::uniform_real_distribution<double> scatter(-0.5, 0.5);
    vertexSet vertices;
    // Counts the set rather than the draws, so a repeated point is replaced by another draw and
    // the survey has the exact number asked for.
    while (static_cast<int>(vertices.size()) < survey.points) {
        const double along = coordinate(random);
        // The set's present size deals the points out to the lines in turn. With 30 lines and 31
        // points so far, 31 % 30 = 1 puts the next one at about 33.3, give or take 0.5.
        const double across =
            survey.lines == 0
                ? coordinate(random)
                : 1000.0 * static_cast<double>(vertices.size() % survey.lines) / survey.lines +
                      scatter(random);
        vertices.insert(vertex(along, across, 0.0));
    }
    return vertices;
}

// The same triangles as the plain sweep's, each with its corners in the same order, in the
// same order of the set, ties of one circumcentre included.
void ExpectPlainSweepsTriangles(const vertexSet& vertices, const char* name) {
    const triangleSet triangles = Triangulated(vertices);
    triangleSet swept;
    PlainSweep(vertices, swept);
    // Must be an ASSERT: the loop below advances both iterators but tests only the end of the
    // first, and a shorter second set would be read past its end.
    ASSERT_EQ(triangles.size(), swept.size()) << name;
    std::size_t position = 0;
    for (auto ours = triangles.begin(), theirs = swept.begin(); ours != triangles.end();
         ++ours, ++theirs, ++position)
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(ours->GetVertex(i), theirs->GetVertex(i))
                << name << " triangle " << position << " corner " << i;
}

TEST(Delaunay, GridsColumnsAndScatteredPointsComeOutAsThePlainSweepHandsThemOut) {
    std::vector<vertex> grid, tilted, column, row, ring;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 7; ++y) grid.emplace_back(x, y, 0);
    // The grid turned and stretched by √5: its steps are (2, -1) and (1, 2), so its rows follow
    // neither axis while every cell is still a square with a tie.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) tilted.emplace_back(2 * x + y, 2 * y - x, 0);
    for (int y = 0; y < 9; ++y) column.emplace_back(5, y, 0);
    column.emplace_back(1, 4, 0);
    column.emplace_back(8, 2, 0);
    for (int x = 0; x < 9; ++x) row.emplace_back(x, 3, 0);
    row.emplace_back(4, 0, 0);
    row.emplace_back(2, 7, 0);
    // Eight points of the circle of radius 5 and its centre, once more with integer coordinates,
    // so the ties are exact.
    for (const auto& [x, y] :
         {std::pair{5, 0}, {3, 4}, {0, 5}, {-3, 4}, {-5, 0}, {-4, -3}, {0, -5}, {4, -3}, {0, 0}})
        ring.emplace_back(x, y, 0);
    struct Case {
        const char* name;
        std::vector<vertex> points;
    };
    const Case cases[] = {
        {"grid", grid}, {"tilted grid", tilted}, {"column", column}, {"row", row}, {"ring", ring}};
    for (const Case& c : cases)
        ExpectPlainSweepsTriangles(vertexSet(c.points.begin(), c.points.end()), c.name);
}

class DelaunaySurvey : public testing::TestWithParam<SurveyCase> {};

TEST_P(DelaunaySurvey, GivesScipysTriangles) {
    const vertexSet vertices = Survey(GetParam());
    const triangleSet triangles = Triangulated(vertices);
    ExpectProperFaces(vertices, triangles);

    // Numbers the vertices in set order, the same order in which they are written out, so a
    // corner's number is its position in the list of points.
    std::map<const vertex*, int> index;
    std::ostringstream json;
    // Seventeen significant digits bring back the same double when read, so the script works on
    // the very same coordinates.
    json.precision(17);
    json << "{\"points\": [";
    for (const vertex& v : vertices) {
        // The map is still empty at the first vertex, which therefore gets no comma before it.
        json << (index.empty() ? "" : ",") << "[" << v.GetX() << "," << v.GetY() << "]";
        // The size is taken before the insertion, so the numbers run from 0.
        index.emplace(&v, static_cast<int>(index.size()));
    }
    json << "], \"triangles\": [";
    bool first = true;
    for (const triangle& t : triangles) {
        json << (first ? "" : ",") << "[" << index.at(t.GetVertex(0)) << ","
             << index.at(t.GetVertex(1)) << "," << index.at(t.GetVertex(2)) << "]";
        first = false;
    }
    json << "]}";
    plinthtest::ExpectScriptAgrees("delaunay_oracle.py", json.str());
}

TEST_P(DelaunaySurvey, ComesOutAsThePlainSweepHandsItOut) {
    ExpectPlainSweepsTriangles(Survey(GetParam()), GetParam().name);
}

// The generator puts the case name into the test name, so each name has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Spreads, DelaunaySurvey,
                         testing::Values(SurveyCase{"Few", 400, 0}, SurveyCase{"Many", 3000, 0},
                                         SurveyCase{"AlongLines", 3000, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
