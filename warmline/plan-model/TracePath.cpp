#include "warmline/plan-model/TracePath.h"

#include <algorithm>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PathPreview.h"

namespace wl {

namespace {

// The vertex path of the picked points, and its edges and points; false leaves the edges as
// GetPathEdges left them.
bool RebuildPath(const CTraceGraph& graph, const AcArray<AcGePoint2d>& picked,
                 std::vector<std::size_t>& edges, AcArray<AcGePoint2d>& points) {
    std::vector<std::size_t> vertices;
    return JoinTracePath(graph, picked, vertices) && GetPathEdges(graph, vertices, edges, points);
}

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
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        // Where two joined paths meet, their shared vertex stands twice and has no edge.
        const std::size_t edge = graph.FindEdge(vertices[i - 1], vertices[i]);
        if (edge == CTraceGraph::kNone) continue;
        if (std::find(edges.begin(), edges.end(), edge) != edges.end()) {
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
    edges.clear();
    AcArray<AcGePoint2d> path;
    AcArray<AcGePoint2d> picked;
    AcDbObjectId preview;
    int snaps = OptionValue<int>(L"profile_opt", L"prof-conture-osmode");
    {
        const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
        for (;;) {
            if (path.length() >= 2) DrawPathPolyline(path, preview);
            AcGePoint2d point;
            const int status = cmnAcadDB::InputPoint(point, L"\nУкажите вершину трассы:", nullptr);
            if (status == RTNONE) break;
            if (status != RTNORM) {
                edges.clear();
                break;
            }
            if (graph.FindVertex(kest::cad::ToKest(point)) == CTraceGraph::kNone) {
                acutPrintf(L"\nУказанная точка не является вершиной трассы!");
                continue;
            }
            picked.append(point);
            if (picked.length() < 2) continue;
            std::vector<std::size_t> vertices;
            // An unreachable point stays picked: every later join fails the same way.
            if (!JoinTracePath(graph, picked, vertices)) continue;
            if (GetPathEdges(graph, vertices, edges, path)) continue;
            picked.removeLast();
            if (!RebuildPath(graph, picked, edges, path))
                acutPrintf(L"\nОшибка при определении пути между указанными вершинами!");
        }
    }
    if (!preview.isNull()) EraseEntity(preview);
    points = path;
    return !edges.empty();
}

}  // namespace wl
