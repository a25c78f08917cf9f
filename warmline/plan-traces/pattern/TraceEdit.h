#pragma once
// The double-click edit of a point kind whose block lies along its trace: the entity is read
// again, its record edited on a copy and, on OK, turned along the trace graph's direction at
// its position (plus the kind's own turn) and stored. Cancel changes nothing and still takes
// the double-click; an entity of no point of the collection is left to the next kind.

#include "model/network/graph/TraceGraph.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

template <class Collection>
bool EditOnTrace(Collection& points, const AcDbObjectId& id,
                 double (*turn)(const typename Collection::Info&)) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr || !points.UpdateData(id) || !points.Find(id)) return false;
    auto& point = *points.GetCurrent();
    const cmnAcadDB::CLayerUnlocker unlocked;
    typename Collection::Info info = point.GetInfo();
    if (!points.EditInfo(info)) return true;
    kest::geometry::CVector2d direction;
    const CTraceGraph* graph = draft->GetTraceGraph();
    if (graph != nullptr && graph->GetDirection(info.GetPos(), direction))
        info.SetAngle(direction.angle() + turn(info));
    return points.UpdateInfo(point, info);
}

}  // namespace wl::plan
