/*
 * Turns a picked vertex into a depth-first list of graph edges and lays supports on the trace
 * segment behind each edge.
 */
#include "warmline/plan-commands/SLSupportArrange.h"

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "warmline/plan-commands/StartVertex.h"
#include "warmline/plan-traces/TraceSLSupports.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

bool ArrangeSLSupportsFrom(std::size_t vertex) {
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft != nullptr ? draft->GetTraceGraph() : nullptr;
    std::vector<std::size_t> edges;
    // Without a session the graph is null too, so this one test also covers the use of draft
    // below.
    if (graph == nullptr || !graph->GetDFSEdgePath(vertex, edges)) return false;
    CTraceCollection& traces = draft->GetTraceCollection();
    for (const std::size_t index : edges) {
        const CEdge* edge = graph->GetEdge(index);
        CTraceSegmentObject* segment =
            edge != nullptr ? traces.FindBySegment(edge->GetSegment()) : nullptr;
        // An edge that is missing, or that matches no segment in the collection, ends the walk.
        if (segment == nullptr) return false;
        // A run buried or in a channel has no sliding supports; the runs past it still get
        // theirs.
        if (GetSLSupportBlockName(*segment).IsEmpty()) continue;
        if (!ArrangeSLSupports(segment)) return false;
    }
    return true;
}

void SLSupportArrangeCommand() {
    std::size_t start = 0;
    // A pick that fails ends the command without this message; only a failed walk prints it.
    if (PickStartVertex(start) && !ArrangeSLSupportsFrom(start))
        acutPrintf(L"\nОшибка при расстановке опор!");
}

}  // namespace wl::plan
