/*
 * Looks for vertices that nearly touch a foreign edge: a grid narrows the candidates, and an exact
 * distance decides.
 */
#include "warmline/plan-check/ShortEnds.h"

#include <algorithm>

#include "geometry/curves/LineSegment2d.h"
#include "model/network/graph/EdgeGrid.h"
#include "model/network/graph/TraceGraph.h"

namespace wl {

namespace {

constexpr double kOnSegment = 1e-6;
constexpr double kShortOf = 0.001;

bool StopsShortOf(const kest::geometry::CPoint2d& point, const CEdge& edge) {
    const kest::geometry::CLineSegment2d line(edge.GetSegment().GetStart(),
                                              edge.GetSegment().GetEnd());
    const double distance = line.closestPointTo(point).distanceTo(point);
    // Both bounds are strict: 0.0005 counts, while 0 and 0.002 do not.
    return kOnSegment < distance && distance < kShortOf;
}

}  // namespace

std::vector<ShortEnd> FindShortEnds(const CTraceGraph& graph) {
    std::vector<ShortEnd> found;
    CEdgeGrid grid;
    // The edge id is not passed on, yet the numbers Near returns serve as edge ids below, so the
    // two must agree.
    for (const auto& [id, edge] : graph.GetEdgeMap()) grid.Add(edge.GetSegment(), kShortOf);
    std::vector<std::size_t> incident;
    std::vector<std::size_t> near;
    for (const auto& [vertex, node] : graph.GetVertexMap()) {
        // Without its own edges a vertex cannot be judged, so it is recorded once and skipped.
        if (!graph.GetIncedentEdges(vertex, incident)) {
            found.push_back({vertex, CTraceGraph::kNone});
            continue;
        }
        grid.Near(node.GetPos(), near);
        for (const std::size_t edge : near) {
            // The vertex is an end of these, so they are not segments it stops short of.
            if (std::find(incident.begin(), incident.end(), edge) != incident.end()) continue;
            if (StopsShortOf(node.GetPos(), *graph.GetEdge(edge))) found.push_back({vertex, edge});
        }
    }
    return found;
}

}  // namespace wl
