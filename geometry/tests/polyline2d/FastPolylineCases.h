#pragma once
// Polylines on which the fast polyline is held against CPolyline: straight runs, arcs of
// every size both ways, coincident vertices, a last vertex with a bulge, lines far from the
// origin and tiny ones, and a long generated line.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry::test {

using VertexList = std::vector<std::pair<CPoint2d, double>>;

struct PolylineCase {
    std::string name;
    VertexList vertices;
};

inline void PrintTo(const PolylineCase& c, std::ostream* out) { *out << c.name; }

template <class Line>
Line lineOf(const VertexList& vertices) {
    Line line;
    for (const auto& [point, bulge] : vertices) line.AddVertex(point, bulge, false);
    line.Recalc();
    return line;
}

// The vertices and bulges of any line.
inline VertexList vertexListOf(const ILineServices& line) {
    VertexList vertices;
    for (unsigned i = 0; i < line.GetVertexCount(); ++i) {
        CPoint2d point;
        double bulge = 0.0;
        line.GetVertexInfo(i, point, bulge);
        vertices.emplace_back(point, bulge);
    }
    return vertices;
}

// Steps of 1 to 50 units with bulges up to 2.5 either way, a third of them straight.
inline VertexList generatedVertices(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(1.0, 50.0);
    std::uniform_real_distribution<double> heading(0.0, 6.283185307179586);
    std::uniform_real_distribution<double> bulge(-2.5, 2.5);
    VertexList vertices;
    CPoint2d at(1000.0, 2000.0);
    for (std::size_t i = 0; i < count; ++i) {
        vertices.emplace_back(at, i % 3 == 0 ? 0.0 : bulge(random));
        const double length = step(random);
        const double direction = heading(random);
        at = CPoint2d(at.x + length * std::cos(direction), at.y + length * std::sin(direction));
    }
    return vertices;
}

inline std::vector<PolylineCase> polylineCases() {
    const double x0 = 612345.25;
    const double y0 = 6123456.5;
    return {
        {"StraightCorner", {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}}},
        {"HalfCircleAnticlockwise", {{{0, 0}, 1}, {{2, 0}, 0}}},
        {"HalfCircleClockwise", {{{0, 0}, -1}, {{2, 0}, 0}}},
        {"MinorArcsAndLastBulge", {{{0, 0}, 0.3}, {{5, 1}, -0.2}, {{9, -2}, 0.9}}},
        {"MajorArcs", {{{0, 0}, 2.5}, {{3, 0}, -1.7}, {{3, 4}, 0}}},
        {"MixedWithCoincidentVertices",
         {{{0, 0}, 0}, {{4, 0}, 0.5}, {{4, 0}, 0}, {{8, 3}, -0.8}, {{12, 3}, 0}, {{12, 8}, 0}}},
        {"FarFromTheOrigin",
         {{{x0, y0}, 0.4},
          {{x0 + 200, y0 + 30}, -1.2},
          {{x0 + 650, y0 - 50}, 0},
          {{x0 + 1250, y0 + 50}, 0.05},
          {{x0 + 1300, y0 + 400}, 0}}},
        {"CoincidentStartWithBulge", {{{0, 0}, 0.5}, {{0, 0}, 0}, {{3, 4}, -0.4}, {{3, 4}, 0}}},
        {"Tiny", {{{0, 0}, 0.7}, {{0.002, 0.001}, -0.3}, {{0.004, 0}, 0}}},
        {"Generated", generatedVertices(300, 20261218)},
    };
}

// The tolerance to which two computations of one point or distance agree on the case.
inline double agreementTolerance(const VertexList& vertices) {
    double size = 1.0;
    for (const auto& [point, bulge] : vertices) {
        size = std::max({size, std::fabs(point.x), std::fabs(point.y)});
    }
    return 1e-12 * size;
}

}  // namespace kest::geometry::test
