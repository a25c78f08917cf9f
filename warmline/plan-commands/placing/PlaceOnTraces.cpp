#include "warmline/plan-commands/placing/PlaceOnTraces.h"

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

void PlaceOnTraces(const PlacementPrompt& kind, const PlaceAt& place) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    int snaps = OptionValue<int>(kind.group, kind.osmodeKey);
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    for (;;) {
        AcGePoint2d picked;
        if (cmnAcadDB::InputPoint(picked, kind.prompt, nullptr) != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return;
        }
        // The graph is asked again for every point: the objects made may have rebuilt it.
        const CTraceGraph* graph = draft->GetTraceGraph();
        const kest::geometry::CPoint2d point = kest::cad::ToKest(picked);
        kest::geometry::CVector2d direction;
        if (graph == nullptr || !graph->GetDirection(point, direction)) {
            acutPrintf(L"\nУказанная точка не принадлежит трассе!");
            continue;
        }
        // The object is drawn on the current layer and written to after: a current layer the
        // designer locked would refuse the writes.
        const cmnAcadDB::CLayerUnlocker unlocked;
        if (!place(*draft, point, direction.angle())) return;
    }
}

}  // namespace wl::plan
