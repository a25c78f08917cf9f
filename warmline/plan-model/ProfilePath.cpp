// The course of a profile through the trace graph: from the segment that starts it, along the
// segments that carry its handle.

#include "geometry/core/Tol.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl {

namespace {

// A ring of profile segments never runs out of edges to walk.
constexpr int kStepLimit = 50000;

bool Carries(const CEdge& edge, const CString& handle) {
    const auto& profiles = edge.GetSegment().GetProfIdentMap();
    return profiles.find(std::wstring(handle)) != profiles.end();
}

// The first edge in id order on which the profile begins, and the point it begins at.
const CEdge* StartEdge(const CTraceGraph& graph, const CString& handle, std::size_t& id,
                       kest::geometry::CPoint2d& start) {
    for (const auto& [edgeId, edge] : graph.GetEdgeMap()) {
        HeatingMainType::StartProfIdent how{};
        if (!edge.GetSegment().GetProdIdent(std::wstring(handle), how)) continue;
        if (how == HeatingMainType::kContinues) continue;
        start = how == HeatingMainType::kBeginsAtStart ? edge.GetSegment().GetStart()
                                                       : edge.GetSegment().GetEnd();
        id = edgeId;
        return &edge;
    }
    return nullptr;
}

}  // namespace

bool CPlanModel::GetProfilePath(const CString& handle, std::vector<std::size_t>& vertices) const {
    if (m_state == kEmpty || m_state == kProfile) return false;
    vertices.clear();
    const CTraceGraph* graph = GetTraceGraph();
    if (graph == nullptr) return false;
    std::size_t walked = CTraceGraph::kNone;
    kest::geometry::CPoint2d start;
    if (StartEdge(*graph, handle, walked, start) == nullptr) return false;
    std::size_t a = CTraceGraph::kNone;
    std::size_t b = CTraceGraph::kNone;
    if (!graph->GetEdgeVertexes(walked, a, b)) return false;
    if (!graph->GetVertex(a)->GetPos().isEqualTo(start, kest::geometry::CContext::gTol))
        std::swap(a, b);
    vertices = {a, b};
    for (int step = 1;; ++step) {
        if (step > kStepLimit) {
            acutPrintf(L"\nОбнаружен циклический профиль!");
            return false;
        }
        std::vector<std::size_t> incident;
        if (!graph->GetIncedentEdges(vertices.back(), incident)) return false;
        std::size_t next = CTraceGraph::kNone;
        for (const std::size_t edge : incident) {
            if (edge == walked) continue;
            const CEdge* candidate = graph->GetEdge(edge);
            if (candidate == nullptr) return false;
            if (Carries(*candidate, handle)) {
                next = edge;
                break;
            }
        }
        if (next == CTraceGraph::kNone) return true;
        if (!graph->GetEdgeVertexes(next, a, b)) return false;
        vertices.push_back(a != vertices.back() ? a : b);
        walked = next;
    }
}

bool CPlanModel::GetProfilePoints(const CString& handle, AcGePoint2dArray& points) const {
    const CTraceGraph* graph = GetTraceGraph();
    std::vector<std::size_t> vertices;
    if (graph == nullptr || !GetProfilePath(handle, vertices)) return false;
    for (const std::size_t id : vertices) {
        const CVertex* vertex = graph->GetVertex(id);
        if (vertex == nullptr) return false;
        points.append(kest::cad::ToAcGe(vertex->GetPos()));
    }
    return true;
}

}  // namespace wl
