/*
 * Draws the legend of the layings used in the project's network. The command builds the full plan
 * model, copies the segments out of its trace graph, asks for an insertion point and passes the
 * segments, sorted by laying, to DrawExplication. A step that fails prints its message and ends
 * the command.
 */
#include "warmline/plan-commands/explication/ExplicationCommand.h"

#include <algorithm>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-commands/explication/ExplicationTable.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

void ExplicationCommand() {
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    CString projectFile;
    // The project and the model are checked before the prompt, so the user is not asked for a
    // point that could not be used.
    if (!CurrentProjectFile(projectFile)) {
        acutPrintf(L"\nНет активного проекта!");
        return;
    }
    CPlanModel model;
    if (!CPlanModelBuilder().BuildFullModel(model)) {
        acutPrintf(L"\nНе удалось собрать полную модель плана!");
        return;
    }
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) {
        acutPrintf(L"\nНе удалось получить граф трасс!");
        return;
    }
    std::vector<CHeatMainSegment> segments;
    for (const auto& [id, edge] : graph->GetEdgeMap()) segments.push_back(edge.GetSegment());

    AcGePoint3d insertion;
    if (cmnAcadDB::InputPoint(insertion, L"\nУкажите точку вставки экспликации сетей:", nullptr) !=
        RTNORM) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    // The sort fixes the order of the rows. Being stable, it keeps segments of one laying in the
    // graph's order, and the first of them gives the row its name.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const CHeatMainSegment& a, const CHeatMainSegment& b) {
                         return a.GetLaying() < b.GetLaying();
                     });
    if (!DrawExplication(insertion, segments))
        acutPrintf(L"\nОшибка при нанесении экспликации сетей!");
}

}  // namespace wl::plan
