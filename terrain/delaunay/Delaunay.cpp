#include "terrain/delaunay/Delaunay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "terrain/delaunay/DelaunayMesh.h"

namespace {

constexpr double kFlatEpsilon = 1.1920928955078125e-7;
// The sweep takes a circle a little wider than computed before it retires its triangle, so
// rounding never retires one too early.
constexpr double kBoundEnlargement = 1.0000009536743164;
// Cursors that read the vertex set side by side.
constexpr int kSetCursors = 8;
// About this many triangles share a bucket of the sort by circumcentre.
constexpr std::size_t kFoundPerBucket = 4;

// a d - b c with a single rounding (Kahan's way): not zero where the exact value is not.
double Determinant(double a, double b, double c, double d) {
    const double bc = b * c;
    return std::fma(a, d, -bc) + std::fma(-b, c, bc);
}

// The centre from the corners' offsets to the first, for corners so nearly on one line that
// the slopes of their sides round equal: far away, but finite.
void FarCentre(const PointF& a, const PointF& b, const PointF& c, double& cx, double& cy) {
    const double bx = b.x - a.x, by = b.y - a.y;
    const double ex = c.x - a.x, ey = c.y - a.y;
    const double bLift = bx * bx + by * by, eLift = ex * ex + ey * ey;
    const double twice = 2.0 * Determinant(bx, by, ex, ey);
    const double far = std::numeric_limits<double>::max();
    cx = std::clamp(a.x + Determinant(ey, by, eLift, bLift) / twice, -far, far);
    cy = std::clamp(a.y + Determinant(bx, ex, bLift, eLift) / twice, -far, far);
}

edge Normalised(const vertex* p0, const vertex* p1) {
    return *p0 < *p1 ? edge(p0, p1) : edge(p1, p0);
}

// A triangle of the survey: its circle and its corners as indices in the sweep's order,
// smallest first.
struct Found {
    double x;
    double y;
    double radiusSquared;
    std::array<int, 3> corners;
};

// Sorts by the circumcentre's x first: the triangles go to buckets by x, a bucket holding
// the centres of one stretch of the survey's extent (those beyond it the end buckets), and
// each bucket is then sorted in full. The buckets follow x, so the order is the one a sort
// of all of them by `less` gives.
template <class Less>
void SortByCentre(std::vector<Found>& found, double xMin, double xMax, Less less) {
    const std::size_t buckets = std::max<std::size_t>(1, found.size() / kFoundPerBucket);
    const double scale = xMax > xMin ? static_cast<double>(buckets) / (xMax - xMin) : 0.0;
    const auto bucketOf = [&](double x) -> std::size_t {
        if (!(x < xMax)) return buckets - 1;
        if (!(x > xMin)) return 0;
        return std::min(buckets - 1, static_cast<std::size_t>((x - xMin) * scale));
    };
    std::vector<std::size_t> first(buckets + 1, 0);
    for (const Found& f : found) ++first[bucketOf(f.x) + 1];
    for (std::size_t b = 0; b < buckets; ++b) first[b + 1] += first[b];
    std::vector<Found> sorted(found.size());
    std::vector<std::size_t> next(first.begin(), first.end() - 1);
    for (const Found& f : found) sorted[next[bucketOf(f.x)]++] = f;
    for (std::size_t b = 0; b < buckets; ++b)
        std::sort(sorted.begin() + first[b], sorted.begin() + first[b + 1], less);
    found = std::move(sorted);
}

// The distance along a Hilbert curve over a 2^16 by 2^16 grid of the extent: points near on
// the curve lie near in plan, so each walk to the next point is short.
std::uint32_t HilbertKey(std::uint32_t x, std::uint32_t y) {
    constexpr std::uint32_t kLast = (1u << 16) - 1;
    std::uint32_t key = 0;
    for (std::uint32_t side = 1u << 15; side > 0; side >>= 1) {
        const std::uint32_t rx = (x & side) != 0 ? 1 : 0;
        const std::uint32_t ry = (y & side) != 0 ? 1 : 0;
        key += side * side * ((3 * rx) ^ ry);
        // Without branches, as the bits are random: mirrored when rx and not ry, swapped when
        // not ry. Mirroring within the grid is an exclusive or with its last index.
        const std::uint32_t mirror = (0u - (rx & (ry ^ 1u))) & kLast;
        x ^= mirror;
        y ^= mirror;
        const std::uint32_t swapped = (x ^ y) & (0u - (ry ^ 1u));
        x ^= swapped;
        y ^= swapped;
    }
    return key;
}

// The survey's points in the order of the curve, as indices in the sweep's order; points of
// one key keep the sweep's order. Two passes of a counting sort, 16 bits of the key each.
std::vector<int> CurveOrder(const std::vector<dtm::PlanPoint>& points, double xMin, double yMin,
                            double extent) {
    const double scale = extent > 0.0 ? 65535.0 / extent : 0.0;
    const auto cell = [&](double value, double from) {
        return static_cast<std::uint32_t>(std::clamp((value - from) * scale, 0.0, 65535.0));
    };
    std::vector<std::uint32_t> keys;
    keys.reserve(points.size());
    for (const dtm::PlanPoint& p : points)
        keys.push_back(HilbertKey(cell(p.x, xMin), cell(p.y, yMin)));
    std::vector<int> order(points.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::vector<int> passed(points.size());
    for (const int shift : {0, 16}) {
        std::vector<std::size_t> first((1u << 16) + 1, 0);
        for (const std::uint32_t key : keys) ++first[((key >> shift) & 0xffffu) + 1];
        for (std::size_t d = 0; d + 1 < first.size(); ++d) first[d + 1] += first[d];
        for (const int i : order) passed[first[(keys[i] >> shift) & 0xffffu]++] = i;
        order.swap(passed);
    }
    return order;
}

// The set's vertices in its order. Its nodes lie anywhere in memory, so a few cursors walk
// stretches of it side by side: each waits on its own reads while the others go on.
std::vector<vertexIterator> InSetOrder(const vertexSet& vertices) {
    const double first = vertices.begin()->GetX(), last = vertices.rbegin()->GetX();
    std::array<vertexIterator, kSetCursors + 1> bounds;
    bounds.front() = vertices.begin();
    bounds.back() = vertices.end();
    for (int k = 1; k < kSetCursors; ++k)
        bounds[k] = vertices.lower_bound(vertex(first + (last - first) * k / kSetCursors,
                                                -std::numeric_limits<double>::infinity(), 0.0));
    std::array<std::vector<vertexIterator>, kSetCursors> stretches;
    std::array<vertexIterator, kSetCursors> at;
    for (int k = 0; k < kSetCursors; ++k) {
        at[k] = bounds[k];
        stretches[k].reserve(vertices.size() / kSetCursors);
    }
    for (bool moving = true; moving;) {
        moving = false;
        for (int k = 0; k < kSetCursors; ++k)
            if (at[k] != bounds[k + 1]) {
                stretches[k].push_back(at[k]++);
                moving = true;
            }
    }
    std::vector<vertexIterator> order;
    order.reserve(vertices.size());
    for (const auto& stretch : stretches) order.insert(order.end(), stretch.begin(), stretch.end());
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
    if (!std::isfinite(cx) || !std::isfinite(cy)) FarCentre(a, b, c, cx, cy);
    center = PointF(cx, cy, 0.0);
    radiusSquared = (x0 - cx) * (x0 - cx) + (y0 - cy) * (y0 - cy);
}

bool edge::operator<(const edge& other) const {
    if (m_p0 == other.m_p0) return *m_p1 < *other.m_p1;
    return *m_p0 < *other.m_p0;
}

void Delaunay::Triangulate(const vertexSet& vertices, triangleSet& output) {
    if (vertices.size() < 3) return;
    const std::vector<vertexIterator> order = InSetOrder(vertices);
    std::vector<dtm::PlanPoint> points;
    points.reserve(vertices.size());
    double yMin = vertices.begin()->GetY();
    double yMax = yMin;
    for (const vertexIterator it : order) {
        points.push_back({it->GetX(), it->GetY()});
        yMin = std::min(yMin, it->GetY());
        yMax = std::max(yMax, it->GetY());
    }
    const double xMin = points.front().x;
    const double xMax = points.back().x;

    const int count = static_cast<int>(order.size());
    const std::vector<int> curve =
        CurveOrder(points, xMin, yMin, std::max(xMax - xMin, yMax - yMin));
    // The mesh holds the points in the curve's order, so that each walk reads points near in
    // memory too.
    std::vector<dtm::PlanPoint> placed;
    placed.reserve(points.size());
    for (const int i : curve) placed.push_back(points[i]);
    // The first point off the line of the first two starts the mesh with them; points all on
    // one line have no triangle.
    int third = 2;
    while (third < count && dtm::OrientationSign(placed[0], placed[1], placed[third]) == 0) ++third;
    if (third == count) return;
    dtm::DelaunayMesh mesh(std::move(placed));
    mesh.Start(0, 1, third);
    for (int k = 2; k < count; ++k)
        if (k != third) mesh.Insert(k, k - 1);
    mesh.FanShared(curve);

    std::vector<Found> found;
    found.reserve(2 * vertices.size());
    mesh.ForEachTriangle([&](const std::array<int, 3>& placedCorners) {
        // The corners in the sweep's order; their points are read from the mesh, which
        // holds them near one another.
        std::array<std::pair<int, int>, 3> ranked;
        for (int i = 0; i < 3; ++i) ranked[i] = {curve[placedCorners[i]], placedCorners[i]};
        std::sort(ranked.begin(), ranked.end());
        const auto point = [&](int i) {
            const dtm::PlanPoint& p = mesh.Point(ranked[i].second);
            return PointF(p.x, p.y, 0.0);
        };
        PointF center;
        double radiusSquared = 0.0;
        triangle::CircumCircle(point(0), point(1), point(2), center, radiusSquared);
        found.push_back(Found{center.x,
                              center.y,
                              radiusSquared,
                              {ranked[0].first, ranked[1].first, ranked[2].first}});
    });
    const auto made = [&](const Found& f) {
        return triangle(&*order[f.corners[0]], &*order[f.corners[1]], &*order[f.corners[2]],
                        PointF(f.x, f.y, 0.0), f.radiusSquared);
    };
    // Where the sweep over the vertices in x order, retiring each triangle once its widened
    // circle lies left of the vertex, would have handed it out: triangles of one circumcentre
    // leave by the vertex that retires them, then in the order they were made, by their last
    // corner and then their side.
    const auto retirement = [&](const Found& f) {
        const triangle t = made(f);
        return std::partition_point(order.begin() + f.corners[2] + 1, order.end(),
                                    [&](vertexIterator v) { return !t.IsLeftOf(v); }) -
               order.begin();
    };
    SortByCentre(found, xMin, xMax, [&](const Found& a, const Found& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        const std::ptrdiff_t retiredA = retirement(a), retiredB = retirement(b);
        if (retiredA != retiredB) return retiredA < retiredB;
        const std::array<int, 3>& ca = a.corners;
        const std::array<int, 3>& cb = b.corners;
        return std::tie(ca[2], ca[0], ca[1]) < std::tie(cb[2], cb[0], cb[1]);
    });
    for (const Found& f : found) {
        const triangle t = made(f);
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
