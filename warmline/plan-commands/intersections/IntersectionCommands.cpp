/*
 * Places intersections on the plan's traces: at picked points, at the crossings of selected lines,
 * or through the topographic import, as the keyword in IntersectionCommand decides.
 * CreateIntersections and ArrangeIntersections give a record its position and the trace's
 * direction there, then leave AddIntersection to complete and store it. Arranging runs in a fixed
 * order: select lines, find crossings, ask for the properties, erase what stands there, then
 * place. The current draft supplies the trace graph, the traces and the intersection collection.
 */
#include "warmline/plan-commands/intersections/IntersectionCommands.h"

#include <memory>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/entities/Texts.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/pickers/LinePickers.h"
#include "warmline/plan-commands/topo/TopoIntersections.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlg.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The laying of the trace segment under the point: a main in a channel keeps the clearances
// of the channel, as the topographic import gives them.
bool TraceInChannelAt(CWLDraft& draft, const kest::geometry::CPoint2d& point) {
    const CTraceGraph* graph = draft.GetTraceGraph();
    // A missing graph and a point on no edge end alike: the place counts as outside a channel.
    const std::size_t edge = graph != nullptr ? graph->FindEdge(point) : CTraceGraph::kNone;
    if (edge == CTraceGraph::kNone) return false;
    const auto laying = graph->GetEdge(edge)->GetSegment().GetLaying();
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

}  // namespace

bool AddIntersection(CWLDraft& draft, IntersectInfo& info) {
    // Set first, because the rule lookup below reads the flag back from the record.
    info.SetTraceIsInCanal(TraceInChannelAt(draft, info.GetPos()));
    CIntersectCollection& intersects = draft.GetIntersectCollection();
    // A record that already has a type skips the dialog, which is how one answer serves a whole
    // batch of crossings.
    if (*info.GetIntersectType() != 0) {
        // Stays 0 when there are no rules or none matches. In the tests a water main gets 1.5
        // across a channelless trace and 0 across one in a through channel.
        double distance = 0.0;
        if (const CIntersectOptXML* rules = IntersectRules())
            rules->FindRule(info.GetTraceIsInCanal(), info.GetIntersectType(), distance);
        info.SetMinDistanceInLight(distance);
    } else if (!intersects.EditInfo(info)) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    // The crossing is drawn on the current layer and written to after: a current layer the
    // designer locked would refuse the writes.
    const cmnAcadDB::CLayerUnlocker unlocked;
    if (intersects.CreateObject(std::make_shared<CPlnIntersect>(info))) return true;
    acutPrintf(L"Не удалось создать пересечение!");
    return false;
}

void CreateIntersections() {
    int snaps = OptionValue<int>(L"intersect-opt", L"OsMode");
    // Held for the whole loop, so each prompt uses the snap modes of the option.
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
        // A fresh record has no type, so AddIntersection opens the dialog for each point.
        IntersectInfo info;
        info.SetPos(kest::cad::ToKest(point));
        // Asked of the draft anew on each pass, so no graph pointer is kept across the adding of
        // an intersection.
        const CTraceGraph* graph = draft->GetTraceGraph();
        kest::geometry::CVector2d direction;
        if (graph == nullptr || !graph->GetDirection(info.GetPos(), direction)) {
            acutPrintf(L"\nУказанная точка не принадлежит трассе!");
            continue;
        }
        info.SetAngle(direction.angle());
        // A cancelled dialog or a failed creation ends the command, while a point off the traces
        // just asks again.
        if (!AddIntersection(*draft, info)) return;
    }
}

bool FindTraceCrossings(const AcDbObjectIdArray& ids, AcGePoint2dArray& crossings) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    for (const AcDbObjectId& id : ids) {
        AcGePoint2dArray vertices;
        if (!GetLinePoints(id, vertices)) {
            acutPrintf(L"\nНе удалось получить доступ к указанной ЛИНИИ/ПОЛИЛИНИИ!");
            return false;
        }
        const geometry::polyline2d line(vertices);
        for (const auto& trace : draft->GetTraceCollection().GetObjects()) {
            AcGePoint2dArray ends;
            trace->GetPoints(ends);
            AcGePoint2dArray found;
            geometry::polyline2d(ends).intersectWith(line, found);
            // Duplicates are kept: a line through (10, 0), where two segments meet, gives that
            // point once per segment, and ArrangeIntersections then places two intersections
            // there.
            for (const AcGePoint2d& point : found) crossings.append(point);
        }
    }
    if (crossings.length() > 0) return true;
    acutPrintf(L"\nПересечения отсутствуют!");
    return false;
}

void ArrangeIntersections() {
    AcDbObjectIdArray ids;
    if (!SelectLinesOrPolylines(ids, {CTraceSegmentObject::Kind().stored.key})) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    AcGePoint2dArray crossings;
    if (!FindTraceCrossings(ids, crossings)) return;
    IntersectInfo info;
    CPlnIntersectDlg dialog(info, true);
    if (ShowPlanDialog(dialog) != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    // Erasing comes after the dialog, so a cancel leaves the plan as it was, and before any
    // placing, or a point listed twice would erase the intersection just placed on it.
    if (!EraseIntersectionsAt(crossings)) return;
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    int placed = 0;
    for (const AcGePoint2d& point : crossings) {
        info.SetPos(kest::cad::ToKest(point));
        const CTraceGraph* graph = draft->GetTraceGraph();
        kest::geometry::CVector2d direction;
        // A point without a direction in the graph is passed over without a message; the printed
        // count covers the ones placed.
        if (graph == nullptr || !graph->GetDirection(info.GetPos(), direction)) continue;
        info.SetAngle(direction.angle());
        if (AddIntersection(*draft, info)) ++placed;
    }
    acutPrintf(L"\nРасставлено %d пересечений.", placed);
}

bool EraseIntersectionsAt(const AcGePoint2dArray& points) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    // Intersections erased before a failure stay erased; an empty list succeeds.
    for (const AcGePoint2d& point : points)
        if (!draft->GetIntersectCollection().EraseAtPoint(point)) {
            acutPrintf(L"\nНе удалось удалить пересечение!");
            return false;
        }
    return true;
}

void IntersectionCommand() {
    CString choice;
    if (!ChooseKeyword(L"", L"Создать С Расставить Р Импортировать И",
                       L"[Создать/Расставить/Импортировать]: <Создать> ", L"Создать", choice))
        return;
    if (choice == L"Создать")
        CreateIntersections();
    else if (choice == L"Расставить")
        ArrangeIntersections();
    else if (choice == L"Импортировать")
        ImportTopoIntersections();
}

}  // namespace wl::plan
