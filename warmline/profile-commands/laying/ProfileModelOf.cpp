/*
 * Rebuilds the profile model of an existing frame from the plan. The frame's handle finds its path
 * in a freshly built plan model, and the path's vertices are turned into the edges and points that
 * the application builds the profile from.
 */
#include "warmline/profile-commands/laying/ProfileModelOf.h"

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "plinth/module/GeConversions.h"
#include "plinth/xdata/HandleText.h"
#include "profile/info/ProfInfo.h"
#include "warmline/module/App.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl::profile {

// The caller's model is not touched until the last call, so an earlier false leaves it as it was.
bool BuildProfileModelOf(CProfObject* frame, CPlanModel& model) {
    if (frame == nullptr) return false;
    CPlanModel plan;
    if (!GetApp()->BuildPlanModel(plan)) return false;
    std::vector<std::size_t> vertices;
    if (!plan.GetProfilePath(utlXData::handleToStr(frame->getObjectId().handle()), vertices))
        return false;
    const CTraceGraph* graph = plan.GetTraceGraph();
    if (graph == nullptr) return false;
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const CVertex* vertex = graph->GetVertex(vertices[i]);
        if (vertex == nullptr) return false;
        // The first vertex has no edge before it: four vertices give four points and three edges.
        if (i > 0) edges.push_back(graph->FindEdge(vertices[i - 1], vertices[i]));
        points.append(kest::cad::ToAcGe(vertex->GetPos()));
    }
    // Required by the call but dropped on return; callers get the model alone.
    CProfInfo geometry;
    return GetApp()->BuildProfileModel(plan, edges, points, model, geometry);
}

}  // namespace wl::profile
