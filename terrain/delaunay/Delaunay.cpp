#include "terrain/delaunay/Delaunay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "terrain/delaunay/DelaunayMesh.h"

namespace {

constexpr double kFlatEpsilon = 1.1920928955078125e-7;
// The sweep takes a circle a little wider than computed before it retires its triangle, so
// rounding never retires one too early.
constexpr double kBoundEnlargement = 1.0000009536743164;
// The frame lies this many extents of the survey outside it: a frame corner inside the
// circumcircle of a flat triangle on the hull would take that triangle away.
constexpr double kFrameMargin = 10000.0;
constexpr double kSqrt3 = 1.7320507764816284;

edge Normalised(const vertex* p0, const vertex* p1) {
    return *p0 < *p1 ? edge(p0, p1) : edge(p1, p0);
}

// The triangles of the survey: their corners as indices in the sweep's order, smallest first,
// and their circles.
struct Found {
    std::vector<std::array<int, 3>> corners;
    std::vector<PointF> centers;
    std::vector<double> radiiSquared;
};

// A found triangle by its circumcentre.
struct Centred {
    double x;
    double y;
    int index;
};

// The distance along a Hilbert curve over a 2^16 by 2^16 grid of the extent: points near on
// the curve lie near in plan, so each walk to the next point is short.
std::uint32_t HilbertKey(std::uint32_t x, std::uint32_t y) {
    constexpr std::uint32_t kLast = (1u << 16) - 1;
    std::uint32_t key = 0;
    for (std::uint32_t side = 1u << 15; side > 0; side >>= 1) {
        const std::uint32_t rx = (x & side) != 0 ? 1 : 0;
        const std::uint32_t ry = (y & side) != 0 ? 1 : 0;
        key += side * side * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                x = kLast - x;
                y = kLast - y;
            }
            std::swap(x, y);
        }
    }
    return key;
}

// The survey's points in the order of the curve, as indices in the sweep's order.
std::vector<int> CurveOrder(const std::vector<dtm::PlanPoint>& points, double xMin, double yMin,
                            double extent) {
    const double scale = extent > 0.0 ? 65535.0 / extent : 0.0;
    const auto cell = [&](double value, double from) {
        return static_cast<std::uint32_t>(std::clamp((value - from) * scale, 0.0, 65535.0));
    };
    std::vector<std::pair<std::uint32_t, int>> keyed;
    keyed.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        keyed.emplace_back(HilbertKey(cell(points[i].x, xMin), cell(points[i].y, yMin)),
                           static_cast<int>(i));
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& k : keyed) order.push_back(k.second);
    return order;
}

}  // namespace

PointF PointF::operator+(const PointF& other) const {
    return PointF(x + other.x, y + other.y, z + other.z);
}

PointF PointF::operator-(const PointF& other) const {
    return PointF(x - other.x, y - other.y, z - other.z);
}

bool vertex::operator<(const vertex& other) const {
    if (m_point.x == other.m_point.x) return m_point.y < other.m_point.y;
    return m_point.x < other.m_point.x;
}

bool vertex::operator==(const vertex& other) const {
    return m_point.x == other.m_point.x && m_point.y == other.m_point.y;
}

triangle::triangle(const vertex* p0, const vertex* p1, const vertex* p2) : m_vertices{p0, p1, p2} {
    SetCircumCircle();
}

triangle::triangle(const vertex* p) : triangle(p, p + 1, p + 2) {}

bool triangle::operator<(const triangle& other) const {
    if (m_center.x == other.m_center.x) return m_center.y < other.m_center.y;
    return m_center.x < other.m_center.x;
}

bool triangle::IsLeftOf(vertexIterator it) const {
    return it->GetX() > m_center.x + m_radius * kBoundEnlargement;
}

bool triangle::CCEncompasses(vertexIterator it) const {
    const double dx = it->GetX() - m_center.x;
    const double dy = it->GetY() - m_center.y;
    return dx * dx + dy * dy <= m_radiusSquared;
}

bool triangle::IsDegenerate() const {
    const PointF& a = m_vertices[0]->GetPoint();
    const PointF& b = m_vertices[1]->GetPoint();
    const PointF& c = m_vertices[2]->GetPoint();
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return area == 0.0 || !std::isfinite(m_center.x) || !std::isfinite(m_center.y) ||
           !std::isfinite(m_radius);
}

void triangle::SetCircumCircle() {
    CircumCircle(m_vertices[0]->GetPoint(), m_vertices[1]->GetPoint(), m_vertices[2]->GetPoint(),
                 m_center, m_radiusSquared);
    m_radius = std::sqrt(m_radiusSquared);
}

triangle::triangle(const vertex* p0, const vertex* p1, const vertex* p2, const PointF& center,
                   double radiusSquared)
    : m_vertices{p0, p1, p2},
      m_center(center),
      m_radius(std::sqrt(radiusSquared)),
      m_radiusSquared(radiusSquared) {}

void triangle::CircumCircle(const PointF& a, const PointF& b, const PointF& c, PointF& center,
                            double& radiusSquared) {
    const double x0 = a.x, y0 = a.y;
    const double x1 = b.x, y1 = b.y;
    const double x2 = c.x, y2 = c.y;
    const bool flatFirst = std::fabs(y1 - y0) < kFlatEpsilon;
    const bool flatSecond = std::fabs(y2 - y1) < kFlatEpsilon;
    const double mx1 = (x0 + x1) / 2.0, my1 = (y0 + y1) / 2.0;
    const double mx2 = (x1 + x2) / 2.0, my2 = (y1 + y2) / 2.0;
    double cx = 0.0;
    double cy = 0.0;
    if (flatFirst && flatSecond) {
        cy = y0;
        cx = x0 < x1 ? (x0 + std::max(x1, x2)) / 2.0 : (x1 + std::min(x0, x2)) / 2.0;
    } else if (flatFirst) {
        const double m2 = -(x2 - x1) / (y2 - y1);
        cx = mx1;
        cy = m2 * (cx - mx2) + my2;
    } else if (flatSecond) {
        const double m1 = -(x1 - x0) / (y1 - y0);
        cx = mx2;
        cy = m1 * (cx - mx1) + my1;
    } else {
        const double m1 = -(x1 - x0) / (y1 - y0);
        const double m2 = -(x2 - x1) / (y2 - y1);
        cx = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        cy = m1 * (cx - mx1) + my1;
    }
    center = PointF(cx, cy, 0.0);
    radiusSquared = (x0 - cx) * (x0 - cx) + (y0 - cy) * (y0 - cy);
}

bool edge::operator<(const edge& other) const {
    if (m_p0 == other.m_p0) return *m_p1 < *other.m_p1;
    return *m_p0 < *other.m_p0;
}

void Delaunay::Triangulate(const vertexSet& vertices, triangleSet& output) {
    if (vertices.size() < 3) return;
    std::vector<vertexIterator> order;
    std::vector<dtm::PlanPoint> points;
    order.reserve(vertices.size());
    points.reserve(vertices.size() + 3);
    double yMin = vertices.begin()->GetY();
    double yMax = yMin;
    for (auto it = vertices.begin(); it != vertices.end(); ++it) {
        order.push_back(it);
        points.push_back({it->GetX(), it->GetY()});
        yMin = std::min(yMin, it->GetY());
        yMax = std::max(yMax, it->GetY());
    }
    const double xMin = points.front().x;
    const double xMax = points.back().x;
    const double dx = xMax - xMin, dy = yMax - yMin;
    const double mx = std::max(dx, dy) * kFrameMargin, my = mx;
    const double left = xMin - mx, right = xMax + mx, bottom = yMin - my;
    const double h = (dy + 2.0 * my) * kSqrt3 / 3.0;

    const int count = static_cast<int>(order.size());
    const std::vector<int> curve = CurveOrder(points, xMin, yMin, std::max(dx, dy));
    // The mesh holds the points in the curve's order, so that each walk reads points near in
    // memory too.
    std::vector<dtm::PlanPoint> placed;
    placed.reserve(points.size() + 3);
    for (const int i : curve) placed.push_back(points[i]);
    placed.push_back({left - h, bottom});
    placed.push_back({right + h, bottom});
    placed.push_back({(left + right) / 2.0, yMax + my + (dx + 2.0 * mx) * kSqrt3 / 2.0});
    dtm::DelaunayMesh mesh(std::move(placed), {count, count + 1, count + 2});
    for (int k = 0; k < count; ++k) mesh.Insert(k, k == 0 ? count : k - 1);
    mesh.FillHull(count);
    mesh.FanShared(count, curve);

    Found found;
    std::vector<Centred> centred;
    found.corners.reserve(2 * vertices.size());
    found.centers.reserve(2 * vertices.size());
    found.radiiSquared.reserve(2 * vertices.size());
    centred.reserve(2 * vertices.size());
    mesh.ForEachTriangle([&](std::array<int, 3> corners) {
        if (std::max({corners[0], corners[1], corners[2]}) >= count) return;
        for (int& corner : corners) corner = curve[corner];
        std::sort(corners.begin(), corners.end());
        const auto point = [&](int i) { return PointF(points[i].x, points[i].y, 0.0); };
        PointF& center = found.centers.emplace_back();
        triangle::CircumCircle(point(corners[0]), point(corners[1]), point(corners[2]), center,
                               found.radiiSquared.emplace_back());
        centred.push_back({center.x, center.y, static_cast<int>(centred.size())});
        found.corners.push_back(corners);
    });
    const auto made = [&](int index) {
        const std::array<int, 3>& c = found.corners[index];
        return triangle(&*order[c[0]], &*order[c[1]], &*order[c[2]], found.centers[index],
                        found.radiiSquared[index]);
    };
    // Where the sweep over the vertices in x order, retiring each triangle once its widened
    // circle lies left of the vertex, would have handed it out: triangles of one circumcentre
    // leave by the vertex that retires them, then in the order they were made, by their last
    // corner and then their side.
    const auto retirement = [&](int index) {
        const triangle t = made(index);
        return std::partition_point(order.begin() + found.corners[index][2] + 1, order.end(),
                                    [&](vertexIterator v) { return !t.IsLeftOf(v); }) -
               order.begin();
    };
    std::sort(centred.begin(), centred.end(), [&](const Centred& a, const Centred& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        const std::ptrdiff_t retiredA = retirement(a.index), retiredB = retirement(b.index);
        if (retiredA != retiredB) return retiredA < retiredB;
        const std::array<int, 3>& ca = found.corners[a.index];
        const std::array<int, 3>& cb = found.corners[b.index];
        return std::tie(ca[2], ca[0], ca[1]) < std::tie(cb[2], cb[0], cb[1]);
    });
    for (const Centred& c : centred) {
        const triangle t = made(c.index);
        if (output.empty() || !(t < *output.rbegin()))
            output.insert(output.end(), t);
        else
            output.insert(t);
    }
}

void Delaunay::TrianglesToEdges(const triangleSet& triangles, edgeSet& edges) {
    for (const triangle& t : triangles)
        for (int i = 0; i < 3; ++i) HandleEdge(t.GetVertex(i), t.GetVertex((i + 1) % 3), edges);
}

void Delaunay::HandleEdge(const vertex* p0, const vertex* p1, edgeSet& edges) {
    edges.insert(Normalised(p0, p1));
}
