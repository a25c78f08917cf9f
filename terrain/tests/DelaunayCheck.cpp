/*
 * Turns a triangulation into numbered points and directed sides, then looks for the first broken
 * rule. Each triangle puts its three sides into one map, and a side whose reverse is absent
 * belongs to the hull. The hull sides are then walked as a ring and every vertex is tested against
 * them, before the triangle count is compared. Signs come from the exact predicates, so no
 * tolerance enters.
 */
#include "terrain/tests/DelaunayCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "terrain/delaunay/ExactPredicates.h"

namespace {

using dtm::PlanPoint;

// The start goes into the high half and the end into the low, so 1 to 2 and 2 to 1 get different
// keys.
std::uint64_t SideKey(int from, int to) {
    return static_cast<std::uint64_t>(from) << 32 | static_cast<std::uint32_t>(to);
}

std::string Fault(const char* what, const std::vector<PlanPoint>& points,
                  std::initializer_list<int> at) {
    std::ostringstream text;
    text.precision(17);
    text << what;
    for (const int i : at) text << " (" << points[i].x << ", " << points[i].y << ")";
    return text.str();
}

// For p on the line of u and v: whether it lies strictly between them.
bool OnOpenSide(const PlanPoint& u, const PlanPoint& v, const PlanPoint& p) {
    // Compares on x unless the side is vertical, where all x are equal and only y can decide.
    const auto between = [](double from, double at, double to) {
        return std::min(from, to) < at && at < std::max(from, to);
    };
    return u.x != v.x ? between(u.x, p.x, v.x) : between(u.y, p.y, v.y);
}

bool AllOnOneLine(const std::vector<PlanPoint>& points) {
    for (std::size_t k = 2; k < points.size(); ++k)
        if (dtm::OrientationSign(points[0], points[1], points[k]) != 0) return false;
    return true;
}

}  // namespace

std::string DelaunayFault(const vertexSet& vertices, const triangleSet& triangles) {
    std::unordered_map<const vertex*, int> index;
    std::vector<PlanPoint> points;
    for (const vertex& v : vertices) {
        // Triangles refer to their corners by address, so the map must be keyed by the addresses
        // within this very set.
        index.emplace(&v, static_cast<int>(points.size()));
        points.push_back({v.GetX(), v.GetY()});
    }
    // Each side counter-clockwise round its triangle, with the corner across it.
    std::unordered_map<std::uint64_t, int> across;
    for (const triangle& t : triangles) {
        int c[3];
        for (int i = 0; i < 3; ++i) {
            const auto found = index.find(t.GetVertex(i));
            if (found == index.end()) return "a corner that is no vertex";
            c[i] = found->second;
        }
        if (!std::isfinite(t.GetCenter().x) || !std::isfinite(t.GetCenter().y))
            return Fault("a circle of no finite centre", points, {c[0], c[1], c[2]});
        const int turn = dtm::OrientationSign(points[c[0]], points[c[1]], points[c[2]]);
        if (turn == 0) return Fault("a triangle on one line", points, {c[0], c[1], c[2]});
        // With every triangle counter-clockwise, two neighbours run along their shared side in
        // opposite directions; a repeated direction therefore means overlap.
        if (turn < 0) std::swap(c[1], c[2]);
        for (int i = 0; i < 3; ++i)
            if (!across.emplace(SideKey(c[i], c[(i + 1) % 3]), c[(i + 2) % 3]).second)
                return Fault("a side used twice", points, {c[i], c[(i + 1) % 3]});
    }
    if (triangles.empty())
        return AllOnOneLine(points) ? "" : "no triangle of vertices not all on one line";

    std::unordered_map<int, int> hullNext;
    for (const auto& [key, corner] : across) {
        const int from = static_cast<int>(key >> 32), to = static_cast<int>(key & 0xffffffffu);
        const auto twin = across.find(SideKey(to, from));
        if (twin == across.end()) {
            if (!hullNext.emplace(from, to).second)
                return Fault("the hull leaves a vertex twice", points, {from});
        } else if (dtm::InCircleSign(points[from], points[to], points[corner],
                                     points[twin->second]) > 0) {
            return Fault("a vertex inside the circle of the triangle across", points,
                         {twin->second, from, to, corner});
        }
    }
    // There is a first hull side: if every side had its twin, the positive areas of the triangles
    // would have to sum to zero.
    const int start = hullNext.begin()->first;
    std::size_t steps = 0;
    for (int at = start; steps == 0 || at != start; ++steps) {
        const auto next = hullNext.find(at);
        if (next == hullNext.end()) return Fault("the hull stops at a vertex", points, {at});
        // Ends a walk that runs into a loop not containing the start.
        if (steps > hullNext.size()) return "the hull does not close";
        at = next->second;
    }
    if (steps != hullNext.size()) return "the hull is more than one ring";
    for (const auto& [from, to] : hullNext)
        for (int p = 0; p < static_cast<int>(points.size()); ++p) {
            // The interior lies left of each hull side, so a negative sign is outside. The side's
            // own ends give zero but are not strictly between.
            const int side = dtm::OrientationSign(points[from], points[to], points[p]);
            if (side < 0 || (side == 0 && OnOpenSide(points[from], points[to], points[p])))
                return Fault("a vertex beyond or on the hull side", points, {p, from, to});
        }
    // A square with its centre has n = 5 and h = 4, hence 10 - 2 - 4 = 4 triangles.
    const std::size_t expected = 2 * points.size() - 2 - hullNext.size();
    if (triangles.size() != expected) {
        std::ostringstream text;
        text << triangles.size() << " triangles where 2n - 2 - h is " << expected;
        return text.str();
    }
    return "";
}
