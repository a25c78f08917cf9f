// The vertex the grid finds at a point, alone or among many, is the one a scan of every vertex
// in order finds: vertices on and beside cell borders, repeated and close together, points
// around them within and just beyond the match distance.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "model/network/graph/VertexGrid.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;

std::size_t Scan(const std::vector<CPoint2d>& vertices, const CPoint2d& point) {
    for (std::size_t v = 0; v < vertices.size(); ++v)
        if (vertices[v].distanceTo0(point) < 1e-6) return v;
    return CVertexGrid::kNone;
}

struct LatticeCase {
    std::uint32_t seed;
    double origin;  // where the lattice of cell borders starts
};
// The grid's own borders lie 0.3819660112501051 of a cell below round hundredths.
constexpr double kPhased = -0.003819660112501051;
const LatticeCase kLatticeCases[] = {{1, 0.0},           {2, -3.0},    {3, 123456.0},
                                     {4, -98765.4321},   {5, kPhased}, {6, 123456.0 + kPhased},
                                     {7, -3.0 + kPhased}};

// Vertices and points about them near the lattice's borders of 0.01 cells, within and just
// beyond the match distance, some vertices repeated.
struct Lattice {
    std::vector<CPoint2d> vertices;
    std::vector<CPoint2d> points;
};

Lattice SeededLattice(const LatticeCase& c, std::size_t pointCount) {
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> lattice(0, 40);
    std::uniform_real_distribution<double> jitter(-0.0025, 0.0025);
    const auto near = [&] { return c.origin + lattice(random) * 0.005 + jitter(random); };
    Lattice made;
    for (int k = 0; k < 400; ++k)
        made.vertices.push_back(k % 7 == 0 && !made.vertices.empty()
                                    ? made.vertices[random() % made.vertices.size()]
                                    : CPoint2d(near(), near()));
    std::uniform_real_distribution<double> around(-0.0012, 0.0012);
    for (std::size_t k = 0; k < pointCount; ++k)
        made.points.push_back(k % 2 == 0
                                  ? CPoint2d(near(), near())
                                  : made.vertices[random() % made.vertices.size()] +
                                        kest::geometry::CVector2d(around(random), around(random)));
    return made;
}

TEST(VertexGrid, FindsTheLowestNumberedVertexAScanFinds) {
    for (const LatticeCase& c : kLatticeCases) {
        SCOPED_TRACE(c.seed);
        const Lattice lattice = SeededLattice(c, 20000);
        CVertexGrid grid;
        for (const CPoint2d& vertex : lattice.vertices) grid.Add(vertex);
        for (const CPoint2d& point : lattice.points)
            ASSERT_EQ(grid.Find(point), Scan(lattice.vertices, point)) << point.x << " " << point.y;
    }
}

// Many points looked up together answer each as its own look-up, for runs shorter and longer
// than the look-ups read ahead, with points far out and not finite among them.
TEST(VertexGrid, FindEachAnswersEveryPointAsAScanFinds) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const LatticeCase& c : kLatticeCases) {
        SCOPED_TRACE(c.seed);
        Lattice lattice = SeededLattice(c, 2000);
        lattice.vertices.push_back({1e300, -1e300});
        lattice.points.insert(lattice.points.begin() + 9,
                              {{nan, c.origin}, {1e300, -1e300}, {c.origin, -inf}, {2e9, 0}});
        CVertexGrid grid;
        for (const CPoint2d& vertex : lattice.vertices) grid.Add(vertex);
        for (const std::size_t count :
             {std::size_t{0}, std::size_t{1}, std::size_t{5}, lattice.points.size()}) {
            const std::span<const CPoint2d> points = std::span(lattice.points).first(count);
            std::vector<std::size_t> found(count, 7);
            grid.FindEach(points, found);
            for (std::size_t at = 0; at < count; ++at)
                ASSERT_EQ(found[at], Scan(lattice.vertices, points[at]))
                    << at << ": " << points[at].x << " " << points[at].y;
        }
    }
}

TEST(VertexGrid, PointsFarOutOrNotFiniteFindWhatAScanFinds) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<CPoint2d> vertices = {{1e9, 1e9},
                                            {1e9 - 0.0004, 1e9},
                                            {-1e9 - 0.0004, 5},
                                            {-1e9 + 0.0004, 5},
                                            {1e300, -1e300},
                                            {inf, 0},
                                            {nan, 0}};
    CVertexGrid grid;
    for (const CPoint2d& vertex : vertices) grid.Add(vertex);
    const std::vector<CPoint2d> points = {{1e9 - 0.0008, 1e9},
                                          {1e9 + 0.0003, 1e9 - 0.0003},
                                          {-1e9, 5},
                                          {-1e9 - 0.0013, 5},
                                          {1e300, -1e300},
                                          {inf, 0},
                                          {nan, 0},
                                          {0, nan}};
    for (const CPoint2d& point : points)
        EXPECT_EQ(grid.Find(point), Scan(vertices, point)) << point.x << " " << point.y;
}

}  // namespace
}  // namespace wl
