/*
 * Builds the text that identifies a segment in messages, and applies it to the graph edges that
 * have no contour in the model.
 */
#include "warmline/plan-model/SegmentNames.h"

#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/shell/PointHelpers.h"

namespace wl {

CString SegmentName(const CHeatMainSegment& segment) {
    const CString ends = FormatPoint(segment.GetStart()) + L"-" + FormatPoint(segment.GetEnd());
    const CString section = segment.GetSectionNumber();
    return section.IsEmpty() ? ends : L"разрез " + section + L" " + ends;
}

std::vector<CString> SegmentsWithoutProfile(const CPlanModel& model) {
    std::vector<CString> names;
    const CTraceGraph* graph = model.GetTraceGraph();
    // An empty list therefore means either that there is no graph or that every edge has a
    // contour.
    if (graph == nullptr) return names;
    // A profile's walk gives each edge of its path a contour.
    for (const auto& [id, edge] : graph->GetEdgeMap())
        if (!model.GetEdgeContours().contains(id)) names.push_back(SegmentName(edge.GetSegment()));
    return names;
}

}  // namespace wl
