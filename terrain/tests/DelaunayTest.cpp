#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plinth/tests/OracleSupport.h"
#include "terrain/delaunay/Delaunay.h"
#include "terrain/tests/PlainSweep.h"

namespace {

class Sweep : public Delaunay {
public:
    using Delaunay::HandleEdge;
};

triangleSet Triangulated(const vertexSet& vertices) {
    triangleSet triangles;
    Delaunay().Triangulate(vertices, triangles);
    return triangles;
}

double Area(const triangle& t) {
    const PointF& a = t.GetVertex(0)->GetPoint();
    const PointF& b = t.GetVertex(1)->GetPoint();
    const PointF& c = t.GetVertex(2)->GetPoint();
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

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
            const double ax = a.x - v.GetX(), ay = a.y - v.GetY();
            const double bx = b.x - v.GetX(), by = b.y - v.GetY();
            const double cx = c.x - v.GetX(), cy = c.y - v.GetY();
            const double det = (ax * ax + ay * ay) * (bx * cy - cx * by) -
                               (bx * bx + by * by) * (ax * cy - cx * ay) +
                               (cx * cx + cy * cy) * (ax * by - bx * ay);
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
    EXPECT_EQ(triangles.size(), 2 * once);
}

TEST(Delaunay, AVertexOnACircumcircleCountsAsInside) {
    const vertexSet vertices{vertex(0, 0, 0), vertex(2, 0, 0), vertex(1, 1, 0), vertex(1, -1, 0)};
    const triangleSet triangles = Triangulated(vertices);
    EXPECT_EQ(triangles.size(), 2u);
    ExpectProperFaces(vertices, triangles);
}

TEST(Delaunay, HandleEdgePutsTheSmallerVertexFirstAndKeepsEachEdgeOnce) {
    const vertex a(0, 0, 0), b(0, 1, 0);
    edgeSet edges;
    Sweep().HandleEdge(&b, &a, edges);
    Sweep().HandleEdge(&a, &b, edges);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges.begin()->First(), &a);
}

// The circle of the flat triangle on the hull edge from (0,0) to (1,0) reaches past the far
// frame; the triangle is Delaunay's all the same.
TEST(Delaunay, AFlatHullTriangleWhoseCircleTakesTheFrameIsKept) {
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
    const Case cases[] = {{"grid", grid, 40}, {"column", column, 6}, {"row", row, 6}};
    for (const Case& c : cases) {
        const vertexSet vertices(c.points.begin(), c.points.end());
        const triangleSet triangles = Triangulated(vertices);
        EXPECT_EQ(triangles.size(), c.triangles) << c.name;
        ExpectProperFaces(vertices, triangles);
        ExpectEmptyCircles(vertices, triangles);
    }
}

struct SurveyCase {
    const char* name;
    int points;
    int lines;  // 0 for points spread evenly
};

void PrintTo(const SurveyCase& survey, std::ostream* out) { *out << survey.name; }

// Random points, and points along survey lines with a little scatter: both in general
// position, with far more points than the frame's wide circles can stay clear of.
vertexSet Survey(const SurveyCase& survey) {
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::uniform_real_distribution<double> scatter(-0.5, 0.5);
    vertexSet vertices;
    while (static_cast<int>(vertices.size()) < survey.points) {
        const double along = coordinate(random);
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
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) tilted.emplace_back(2 * x + y, 2 * y - x, 0);
    for (int y = 0; y < 9; ++y) column.emplace_back(5, y, 0);
    column.emplace_back(1, 4, 0);
    column.emplace_back(8, 2, 0);
    for (int x = 0; x < 9; ++x) row.emplace_back(x, 3, 0);
    row.emplace_back(4, 0, 0);
    row.emplace_back(2, 7, 0);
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

    std::map<const vertex*, int> index;
    std::ostringstream json;
    json.precision(17);
    json << "{\"points\": [";
    for (const vertex& v : vertices) {
        json << (index.empty() ? "" : ",") << "[" << v.GetX() << "," << v.GetY() << "]";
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

INSTANTIATE_TEST_SUITE_P(Spreads, DelaunaySurvey,
                         testing::Values(SurveyCase{"Few", 400, 0}, SurveyCase{"Many", 3000, 0},
                                         SurveyCase{"AlongLines", 3000, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
