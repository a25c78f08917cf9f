/*
 * Asks for points under a temporary object snap mode and looks each one up in the trace graph,
 * repeating until one is a vertex or the user gives none.
 */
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

bool PickStartVertex(std::size_t& vertex, const wchar_t* snapGroup, const wchar_t* snapKey) {
    int snaps = OptionValue<int>(snapGroup, snapKey);
    // A named local, so that the snap mode holds through every repeat of the prompt.
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    const CTraceGraph* graph = draft->GetTraceGraph();
    if (graph == nullptr) {
        acutPrintf(L"\nНе удалось получить граф");
        return false;
    }
    for (;;) {
        AcGePoint2d point;
        if (cmnAcadDB::InputPoint(point, L"\nУкажите начальную конточку, поворот или узел трассы:",
                                  nullptr) != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return false;
        }
        // The result is written even on a miss, so after a miss and then an abort it holds kNone:
        // callers may read it only when the function returns true.
        vertex = graph->FindVertex(kest::cad::ToKest(point));
        if (vertex != CTraceGraph::kNone) return true;
        acutPrintf(L"\nУказанная точка не является конточкой, поворотом или узлом трассы!");
    }
}

}  // namespace wl::plan
