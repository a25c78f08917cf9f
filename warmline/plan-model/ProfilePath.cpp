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

bool Carries(const CEdge& edge, const std::wstring& handle) {
    return edge.GetSegment().GetProfIdentMap().contains(handle);
}

}  // namespace

// Maps each profile handle to the edge it begins on and the end of that edge it begins from. When
// several edges claim to begin the same handle, try_emplace keeps the first in edge order. A
// handle that is only continued gets no entry, so GetProfilePath returns false for it.
CPlanModel::ProfileStarts CPlanModel::GetProfileStarts() const {
    ProfileStarts starts;
    const CTraceGraph* graph = GetTraceGraph();
    if (graph == nullptr) return starts;
    for (const auto& [id, edge] : graph->GetEdgeMap()) {
        const CHeatMainSegment& segment = edge.GetSegment();
        for (const auto& [handle, how] : segment.GetProfIdentMap())
            if (how != HeatingMainType::kContinues)
                starts.try_emplace(handle, ProfileStart{id, how == HeatingMainType::kBeginsAtStart
                                                                ? segment.GetStart()
                                                                : segment.GetEnd()});
    }
    return starts;
}

// Scans all edges for the starts on each call; for many handles, get the starts once and use the
// other overload.
bool CPlanModel::GetProfilePath(const CString& handle, std::vector<std::size_t>& vertices) const {
    return GetProfilePath(GetProfileStarts(), handle, vertices);
}

bool CPlanModel::GetProfilePath(const ProfileStarts& starts, const CString& handle,
                                std::vector<std::size_t>& vertices) const {
    // Returns before the clear, so in these two states the caller's vertices stay as they were.
    if (m_state == kEmpty || m_state == kProfile) return false;
    vertices.clear();
    const CTraceGraph* graph = GetTraceGraph();
    const std::wstring key(handle);
    const auto found = starts.find(key);
    if (graph == nullptr || found == starts.end()) return false;
    std::size_t walked = found->second.edge;
    std::size_t a = CTraceGraph::kNone;
    std::size_t b = CTraceGraph::kNone;
    if (!graph->GetEdgeVertexes(walked, a, b)) return false;
    // Orders the ends so that a is the vertex at the profile's starting point and the walk leaves
    // through b.
    if (!graph->GetVertex(a)->GetPos().isEqualTo(found->second.point,
                                                 kest::geometry::CContext::gTol))
        std::swap(a, b);
    vertices = {a, b};
    // Each turn looks for a next edge at the last vertex. On a ring there is always one, so only
    // the step limit ends the walk, and vertices then still holds what was walked.
    for (int step = 1;; ++step) {
        if (step > kStepLimit) {
            acutPrintf(L"\nОбнаружен циклический профиль!");
            return false;
        }
        std::vector<std::size_t> incident;
        if (!graph->GetIncedentEdges(vertices.back(), incident)) return false;
        std::size_t next = CTraceGraph::kNone;
        for (const std::size_t edge : incident) {
            // Without this the walk would turn straight back along the edge it came by. Only that
            // one edge is excluded, not the earlier ones.
            if (edge == walked) continue;
            const CEdge* candidate = graph->GetEdge(edge);
            if (candidate == nullptr) return false;
            if (Carries(*candidate, key)) {
                next = edge;
                break;
            }
        }
        // No further edge carries the handle, so the profile ends here; a profile of one segment
        // returns its two vertices.
        if (next == CTraceGraph::kNone) return true;
        if (!graph->GetEdgeVertexes(next, a, b)) return false;
        // Adds the far end of the edge: standing at vertex 9, the edge 7–9 adds 7.
        vertices.push_back(a != vertices.back() ? a : b);
        walked = next;
    }
}

bool CPlanModel::GetProfilePoints(const CString& handle, AcGePoint2dArray& points) const {
    std::vector<std::size_t> vertices;
    return GetProfilePath(handle, vertices) && GetVertexPoints(vertices, points);
}

// Appends without emptying points first, and a missing vertex leaves the points before it in
// place.
bool CPlanModel::GetVertexPoints(const std::vector<std::size_t>& vertices,
                                 AcGePoint2dArray& points) const {
    const CTraceGraph* graph = GetTraceGraph();
    if (graph == nullptr) return false;
    for (const std::size_t id : vertices) {
        const CVertex* vertex = graph->GetVertex(id);
        if (vertex == nullptr) return false;
        points.append(kest::cad::ToAcGe(vertex->GetPos()));
    }
    return true;
}

}  // namespace wl
