#include "terrain/delaunay/Delaunay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kFlatEpsilon = 1.1920928955078125e-7;
// A circle is taken a little wider than computed before the sweep retires its triangle, so
// rounding never retires one too early. The cavity test takes circles as computed: widened
// by a share of the radius, the wide circles through the frame would take in vertices they
// do not hold and give triangles that are not Delaunay's.
constexpr double kBoundEnlargement = 1.0000009536743164;
// The frame lies this many extents of the survey outside it: a frame corner inside the
// circumcircle of a flat triangle on the hull would take that triangle away.
constexpr double kFrameMargin = 10000.0;
constexpr double kSqrt3 = 1.7320507764816284;

edge Normalised(const vertex* p0, const vertex* p1) {
    return *p0 < *p1 ? edge(p0, p1) : edge(p1, p0);
}

// An edge shared by two cavity triangles leaves the set; the cavity's boundary stays.
void ToggleEdge(const vertex* p0, const vertex* p1, edgeSet& edges) {
    const edge e = Normalised(p0, p1);
    if (edges.erase(e) == 0) edges.insert(e);
}

bool HasVertexOf(const triangle& t, const vertex* frame) {
    for (int i = 0; i < 3; ++i)
        if (std::any_of(frame, frame + 3, [&](const vertex& f) { return &f == t.GetVertex(i); }))
            return true;
    return false;
}

double Orientation(const vertex* a, const vertex* b, const vertex& p) {
    return (b->GetX() - a->GetX()) * (p.GetY() - a->GetY()) -
           (b->GetY() - a->GetY()) * (p.GetX() - a->GetX());
}

bool Holds(const triangle& t, const vertex& p) {
    const double sides[3] = {Orientation(t.GetVertex(0), t.GetVertex(1), p),
                             Orientation(t.GetVertex(1), t.GetVertex(2), p),
                             Orientation(t.GetVertex(2), t.GetVertex(0), p)};
    return std::all_of(sides, sides + 3, [](double side) { return side >= 0.0; }) ||
           std::all_of(sides, sides + 3, [](double side) { return side <= 0.0; });
}

using WorkTriangle = triangleSet::iterator;

// The triangles whose circles take the vertex, joined by shared edges to the one that holds
// it: the circles are widened a little against rounding, and a wide circle far off (one
// through the frame) must not join a cavity it does not touch.
std::vector<WorkTriangle> Cavity(const std::vector<WorkTriangle>& candidates, const vertex& p) {
    const auto seed = std::find_if(candidates.begin(), candidates.end(),
                                   [&](WorkTriangle t) { return Holds(*t, p); });
    if (seed == candidates.end()) return candidates;
    std::map<edge, std::vector<std::size_t>> sharing;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        for (int k = 0; k < 3; ++k)
            sharing[Normalised(candidates[i]->GetVertex(k), candidates[i]->GetVertex((k + 1) % 3))]
                .push_back(i);
    std::vector<bool> taken(candidates.size(), false);
    std::vector<std::size_t> pending{static_cast<std::size_t>(seed - candidates.begin())};
    taken[pending.front()] = true;
    std::vector<WorkTriangle> cavity;
    while (!pending.empty()) {
        const WorkTriangle t = candidates[pending.back()];
        pending.pop_back();
        cavity.push_back(t);
        for (int k = 0; k < 3; ++k)
            for (std::size_t next : sharing[Normalised(t->GetVertex(k), t->GetVertex((k + 1) % 3))])
                if (!taken[next]) {
                    taken[next] = true;
                    pending.push_back(next);
                }
    }
    return cavity;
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
    const double x0 = m_vertices[0]->GetX(), y0 = m_vertices[0]->GetY();
    const double x1 = m_vertices[1]->GetX(), y1 = m_vertices[1]->GetY();
    const double x2 = m_vertices[2]->GetX(), y2 = m_vertices[2]->GetY();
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
    const double squared = (x0 - cx) * (x0 - cx) + (y0 - cy) * (y0 - cy);
    m_center = PointF(cx, cy, 0.0);
    m_radius = std::sqrt(squared);
    m_radiusSquared = squared;
}

bool edge::operator<(const edge& other) const {
    if (m_p0 == other.m_p0) return *m_p1 < *other.m_p1;
    return *m_p0 < *other.m_p0;
}

void Delaunay::Triangulate(const vertexSet& vertices, triangleSet& output) {
    if (vertices.size() < 3) return;
    const double xMin = vertices.begin()->GetX();
    const double xMax = vertices.rbegin()->GetX();
    double yMin = vertices.begin()->GetY();
    double yMax = yMin;
    for (const vertex& v : vertices) {
        yMin = std::min(yMin, v.GetY());
        yMax = std::max(yMax, v.GetY());
    }
    const double dx = xMax - xMin, dy = yMax - yMin;
    const double mx = std::max(dx, dy) * kFrameMargin, my = mx;
    const double left = xMin - mx, right = xMax + mx, bottom = yMin - my;
    const double h = (dy + 2.0 * my) * kSqrt3 / 3.0;
    const vertex frame[3] = {
        vertex(left - h, bottom, 0.0), vertex(right + h, bottom, 0.0),
        vertex((left + right) / 2.0, yMax + my + (dx + 2.0 * mx) * kSqrt3 / 2.0, 0.0)};

    triangleSet work;
    work.insert(triangle(frame));
    for (auto it = vertices.begin(); it != vertices.end(); ++it) {
        for (auto t = work.begin(); t != work.end();) {
            if (!t->IsLeftOf(it)) {
                ++t;
                continue;
            }
            if (!HasVertexOf(*t, frame)) output.insert(*t);
            t = work.erase(t);
        }
        std::vector<WorkTriangle> candidates;
        for (auto t = work.begin(); t != work.end(); ++t)
            if (t->CCEncompasses(it)) candidates.push_back(t);
        edgeSet boundary;
        for (const WorkTriangle t : Cavity(candidates, *it)) {
            for (int i = 0; i < 3; ++i)
                ToggleEdge(t->GetVertex(i), t->GetVertex((i + 1) % 3), boundary);
            work.erase(t);
        }
        for (const edge& e : boundary) {
            const triangle filled(e.First(), e.Second(), &*it);
            // Collinear corners make no circle to order or test by, and no face.
            if (!filled.IsDegenerate()) work.insert(filled);
        }
    }
    for (const triangle& t : work)
        if (!HasVertexOf(t, frame)) output.insert(t);
}

void Delaunay::TrianglesToEdges(const triangleSet& triangles, edgeSet& edges) {
    for (const triangle& t : triangles)
        for (int i = 0; i < 3; ++i) HandleEdge(t.GetVertex(i), t.GetVertex((i + 1) % 3), edges);
}

void Delaunay::HandleEdge(const vertex* p0, const vertex* p1, edgeSet& edges) {
    edges.insert(Normalised(p0, p1));
}
