#include "warmline/plan-commands/StartVertex.h"

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

bool PickStartVertex(std::size_t& vertex) {
    int snaps = OptionValue<int>(L"trace-section", L"osnap-mode");
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft != nullptr ? draft->GetTraceGraph() : nullptr;
    if (graph == nullptr) return false;
    for (;;) {
        AcGePoint2d point;
        if (cmnAcadDB::InputPoint(point, L"\nУкажите начальную конточку, поворот или узел трассы:",
                                  nullptr) != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return false;
        }
        vertex = graph->FindVertex(kest::cad::ToKest(point));
        if (vertex != CTraceGraph::kNone) return true;
        acutPrintf(L"\nУказанная точка не является конточкой, поворотом или узлом трассы!");
    }
}

}  // namespace wl::plan
