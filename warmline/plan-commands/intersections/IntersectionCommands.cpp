#include "warmline/plan-commands/intersections/IntersectionCommands.h"

#include <memory>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/topo/TopoIntersections.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The laying of the trace segment under the point: a main in a channel keeps the clearances
// of the channel, as the topographic import gives them.
bool TraceInChannelAt(CWLDraft& draft, const kest::geometry::CPoint2d& point) {
    const CTraceGraph* graph = draft.GetTraceGraph();
    const std::size_t edge = graph != nullptr ? graph->FindEdge(point) : CTraceGraph::kNone;
    if (edge == CTraceGraph::kNone) return false;
    const auto laying = graph->GetEdge(edge)->GetSegment().GetLaying();
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

}  // namespace

bool AddIntersection(CWLDraft& draft, IntersectInfo& info) {
    info.SetTraceIsInCanal(TraceInChannelAt(draft, info.GetPos()));
    CIntersectCollection& intersects = draft.GetIntersectCollection();
    if (*info.GetIntersectType() != 0) {
        double distance = 0.0;
        if (const CIntersectOptXML* rules = IntersectRules())
            rules->FindRule(info.GetTraceIsInCanal(), info.GetIntersectType(), distance);
        info.SetMinDistanceInLight(distance);
    } else if (!intersects.EditInfo(info)) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    if (intersects.CreateObject(std::make_shared<CPlnIntersect>(info))) return true;
    acutPrintf(L"Не удалось создать пересечение!");
    return false;
}

void CreateIntersections() {
    int snaps = OptionValue<int>(L"intersect-opt", L"OsMode");
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    for (;;) {
        AcGePoint2d point;
        if (cmnAcadDB::InputPoint(point, L"\nУкажите положение пересечения на трассе:", nullptr) !=
            RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return;
        }
        IntersectInfo info;
        info.SetPos(kest::cad::ToKest(point));
        const CTraceGraph* graph = draft->GetTraceGraph();
        kest::geometry::CVector2d direction;
        if (graph == nullptr || !graph->GetDirection(info.GetPos(), direction)) {
            acutPrintf(L"\nУказанная точка не принадлежит трассе!");
            continue;
        }
        info.SetAngle(direction.angle());
        if (!AddIntersection(*draft, info)) return;
    }
}

bool EraseIntersectionsAt(const AcGePoint2dArray& points) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    for (const AcGePoint2d& point : points)
        if (!draft->GetIntersectCollection().EraseAtPoint(point)) {
            acutPrintf(L"\nНе удалось удалить пересечение!");
            return false;
        }
    return true;
}

void IntersectionCommand() {
    CString choice;
    if (!ChooseKeyword(L"Создать С Расставить Р Импортировать И",
                       L"[Создать/Расставить/Импортировать]: <Создать> ", L"Создать", choice))
        return;
    if (choice == L"Создать")
        CreateIntersections();
    else if (choice == L"Импортировать")
        ImportTopoIntersections();
}

}  // namespace wl::plan
