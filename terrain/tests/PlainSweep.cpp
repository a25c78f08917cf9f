/*
 * Triangulates a vertex set in the plane by adding the vertices one at a time in set order to a
 * set of work triangles that starts as one huge frame triangle. For each vertex, finished
 * triangles move to the output, those whose circle holds the vertex are cut out as a cavity, and
 * the cavity is refilled with a fan of triangles to the vertex. Triangles are tied to their
 * corners by address, so the caller's vertices and the local frame must stay in place during the
 * sweep. Whatever touches a frame corner is dropped.
 */
#include "terrain/tests/PlainSweep.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kFrameMargin = 10000.0;
constexpr double kSqrt3 = 1.7320507764816284;

// One order for both directions, so that two triangles walking a shared side in opposite senses
// give the same key.
edge Normalised(const vertex* p0, const vertex* p1) {
    return *p0 < *p1 ? edge(p0, p1) : edge(p1, p0);
}

// A side met a second time goes out again, so only sides belonging to one removed triangle remain.
// Two triangles with a common side give six calls and leave four edges.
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

// Accepts either winding and counts a point on a side as inside. For (0,0), (4,0), (0,4) and the
// point (1,1) the values are 4, 8 and 4.
bool Holds(const triangle& t, const vertex& p) {
    const double sides[3] = {Orientation(t.GetVertex(0), t.GetVertex(1), p),
                             Orientation(t.GetVertex(1), t.GetVertex(2), p),
                             Orientation(t.GetVertex(2), t.GetVertex(0), p)};
    return std::all_of(sides, sides + 3, [](double side) { return side >= 0.0; }) ||
           std::all_of(sides, sides + 3, [](double side) { return side <= 0.0; });
}

using WorkTriangle = triangleSet::iterator;

std::vector<WorkTriangle> Cavity(const std::vector<WorkTriangle>& candidates, const vertex& p) {
    const auto seed = std::find_if(candidates.begin(), candidates.end(),
                                   [&](WorkTriangle t) { return Holds(*t, p); });
    // With no triangle holding the point there is nothing to grow from, so every candidate is
    // taken.
    if (seed == candidates.end()) return candidates;
    std::map<edge, std::vector<std::size_t>> sharing;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        for (int k = 0; k < 3; ++k)
            sharing[Normalised(candidates[i]->GetVertex(k), candidates[i]->GetVertex((k + 1) % 3))]
                .push_back(i);
    std::vector<bool> taken(candidates.size(), false);
    std::vector<std::size_t> pending{static_cast<std::size_t>(seed - candidates.begin())};
    // Marked when queued, not when popped; otherwise a triangle reached over two sides would enter
    // the cavity twice and be erased twice.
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

void PlainSweep(const vertexSet& vertices, triangleSet& output) {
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
    // The padded rectangle fits inside an equilateral triangle: h is its height over tan 60°, the
    // overhang on either side of the base.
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
        // The sides are read before the erase, which ends the life of the triangle behind the
        // iterator.
        for (const WorkTriangle t : Cavity(candidates, *it)) {
            for (int i = 0; i < 3; ++i)
                ToggleEdge(t->GetVertex(i), t->GetVertex((i + 1) % 3), boundary);
            work.erase(t);
        }
        for (const edge& e : boundary) {
            const triangle filled(e.First(), e.Second(), &*it);
            if (!filled.IsDegenerate()) work.insert(filled);
        }
    }
    // No later vertex can break the triangles still at work, so they are finished too.
    for (const triangle& t : work)
        if (!HasVertexOf(t, frame)) output.insert(t);
}
