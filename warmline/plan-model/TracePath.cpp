#include "warmline/plan-model/TracePath.h"

#include <unordered_set>
#include <utility>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PathPreview.h"

namespace wl {

namespace {

// The path picked so far, which a pick extends by the shortest path from the last point: a
// pick then costs nothing more for the picks before it. Its edges and points are what
// GetPathEdges gives for its whole vertex path.
struct PickedPath {
    // Appends the part when the whole path then reaches no vertex twice and has two vertices
    // at least, as GetPathEdges would tell; otherwise leaves the path as it was.
    bool Extend(const CTraceGraph& graph, const std::vector<std::size_t>& part) {
        if (vertices.size() + part.size() < 2) return false;
        // Each new edge with the vertex it starts from, the vertices it reaches first, and
        // where the last one ends.
        std::vector<std::pair<std::size_t, std::size_t>> added;
        std::vector<std::size_t> reached;
        std::size_t end = CTraceGraph::kNone;
        for (std::size_t i = vertices.empty() ? 1 : 0; i < part.size(); ++i) {
            const std::size_t from = i == 0 ? vertices.back() : part[i - 1];
            const std::size_t edge = graph.FindEdge(from, part[i]);
            if (edge == CTraceGraph::kNone) continue;
            if (visited.insert(from).second) reached.push_back(from);
            if (!visited.insert(part[i]).second) {
                acutPrintf(L"\nУказанная точка уже принадлежит контуру профиля!");
                for (const std::size_t vertex : reached) visited.erase(vertex);
                return false;
            }
            reached.push_back(part[i]);
            added.emplace_back(edge, from);
            end = part[i];
        }
        if (end != CTraceGraph::kNone) {
            // The path's end moves to the last new edge's.
            if (!edges.empty()) points.removeLast();
            for (const auto& [edge, from] : added) {
                edges.push_back(edge);
                points.append(kest::cad::ToAcGe(graph.GetVertex(from)->GetPos()));
            }
            points.append(kest::cad::ToAcGe(graph.GetVertex(end)->GetPos()));
        }
        vertices.insert(vertices.end(), part.begin(), part.end());
        return true;
    }

    // The path of the picked points built anew; false leaves the edges as GetPathEdges left
    // them.
    bool Rebuild(const CTraceGraph& graph, const AcArray<AcGePoint2d>& picked) {
        vertices.clear();
        const bool built =
            JoinTracePath(graph, picked, vertices) && GetPathEdges(graph, vertices, edges, points);
        visited.clear();
        for (const std::size_t edge : edges) {
            std::size_t a = CTraceGraph::kNone;
            std::size_t b = CTraceGraph::kNone;
            graph.GetEdgeVertexes(edge, a, b);
            visited.insert({a, b});
        }
        return built;
    }

    std::vector<std::size_t> vertices;
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    // The vertices the path's edges run through.
    std::unordered_set<std::size_t> visited;
};

}  // namespace

bool JoinTracePath(const CTraceGraph& graph, const AcArray<AcGePoint2d>& picked,
                   std::vector<std::size_t>& vertices) {
    for (int i = 1; i < picked.length(); ++i) {
        std::vector<std::size_t> part;
        if (!graph.GetShortestPath(kest::cad::ToKest(picked[i - 1]), kest::cad::ToKest(picked[i]),
                                   part)) {
            acutPrintf(L"\nНе найден путь между указанными вершинами!");
            return false;
        }
        vertices.insert(vertices.end(), part.begin(), part.end());
    }
    return true;
}

bool GetPathEdges(const CTraceGraph& graph, const std::vector<std::size_t>& vertices,
                  std::vector<std::size_t>& edges, AcArray<AcGePoint2d>& points) {
    edges.clear();
    points.setLogicalLength(0);
    if (vertices.size() < 2) return false;
    std::size_t end = CTraceGraph::kNone;
    // A profile's path is kept only as the segments it runs along: one that came back to a
    // vertex of its own would close a ring, which no walk from its start could tell apart.
    std::unordered_set<std::size_t> visited;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        // Where two joined paths meet, their shared vertex stands twice and has no edge.
        const std::size_t edge = graph.FindEdge(vertices[i - 1], vertices[i]);
        if (edge == CTraceGraph::kNone) continue;
        visited.insert(vertices[i - 1]);
        if (!visited.insert(vertices[i]).second) {
            acutPrintf(L"\nУказанная точка уже принадлежит контуру профиля!");
            return false;
        }
        edges.push_back(edge);
        points.append(kest::cad::ToAcGe(graph.GetVertex(vertices[i - 1])->GetPos()));
        end = vertices[i];
    }
    // The path ends where its last edge does, also when a repeated vertex follows it.
    if (end != CTraceGraph::kNone) points.append(kest::cad::ToAcGe(graph.GetVertex(end)->GetPos()));
    return true;
}

bool PickTracePath(const CTraceGraph& graph, std::vector<std::size_t>& edges,
                   AcArray<AcGePoint2d>& points) {
    PickedPath path;
    AcArray<AcGePoint2d> picked;
    AcDbObjectId preview;
    bool unreachable = false;
    int snaps = OptionValue<int>(L"profile_opt", L"prof-conture-osmode");
    // The preview is drawn on the current layer and redrawn and erased after: a current layer
    // the designer locked would keep every preview drawn.
    const cmnAcadDB::CLayerUnlocker unlocked;
    {
        const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
        for (;;) {
            if (path.points.length() >= 2) DrawPathPolyline(path.points, preview);
            AcGePoint2d point;
            const int status = cmnAcadDB::InputPoint(point, L"\nУкажите вершину трассы:", nullptr);
            if (status == RTNONE) break;
            if (status != RTNORM) {
                path.edges.clear();
                break;
            }
            if (graph.FindVertex(kest::cad::ToKest(point)) == CTraceGraph::kNone) {
                acutPrintf(L"\nУказанная точка не является вершиной трассы!");
                continue;
            }
            picked.append(point);
            const int count = picked.length();
            if (count < 2) continue;
            // An unreachable point stays picked: every later join fails the same way.
            std::vector<std::size_t> part;
            if (unreachable || !graph.GetShortestPath(kest::cad::ToKest(picked[count - 2]),
                                                      kest::cad::ToKest(picked[count - 1]), part)) {
                acutPrintf(L"\nНе найден путь между указанными вершинами!");
                unreachable = true;
                continue;
            }
            if (path.Extend(graph, part)) continue;
            picked.removeLast();
            if (!path.Rebuild(graph, picked))
                acutPrintf(L"\nОшибка при определении пути между указанными вершинами!");
        }
    }
    if (!preview.isNull()) EraseEntity(preview);
    edges = path.edges;
    points = path.points;
    return !edges.empty();
}

}  // namespace wl
