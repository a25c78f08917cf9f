// The vertex the grid finds at a point is the one a scan of every vertex in order finds:
// vertices on and beside cell borders, repeated and close together, points around them
// within and just beyond the match distance.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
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

TEST(VertexGrid, FindsTheLowestNumberedVertexAScanFinds) {
    struct Case {
        std::uint32_t seed;
        double origin;  // where the lattice of cell borders starts
    };
    // The grid's own borders lie 0.3819660112501051 of a cell below round hundredths.
    const double phased = -0.003819660112501051;
    const Case cases[] = {{1, 0.0},          {2, -3.0},   {3, 123456.0},
                          {4, -98765.4321},  {5, phased}, {6, 123456.0 + phased},
                          {7, -3.0 + phased}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::mt19937 random(c.seed);
        // Near the lattice's borders of 0.01 cells and the match distance around them.
        std::uniform_int_distribution<int> lattice(0, 40);
        std::uniform_real_distribution<double> jitter(-0.0025, 0.0025);
        const auto near = [&] { return c.origin + lattice(random) * 0.005 + jitter(random); };
        CVertexGrid grid;
        std::vector<CPoint2d> vertices;
        for (int k = 0; k < 400; ++k) {
            const CPoint2d vertex = k % 7 == 0 && !vertices.empty()
                                        ? vertices[random() % vertices.size()]
                                        : CPoint2d(near(), near());
            grid.Add(vertex);
            vertices.push_back(vertex);
        }
        std::uniform_real_distribution<double> around(-0.0012, 0.0012);
        for (int k = 0; k < 20000; ++k) {
            const CPoint2d point =
                k % 2 == 0 ? CPoint2d(near(), near())
                           : vertices[random() % vertices.size()] +
                                 kest::geometry::CVector2d(around(random), around(random));
            ASSERT_EQ(grid.Find(point), Scan(vertices, point)) << point.x << " " << point.y;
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
