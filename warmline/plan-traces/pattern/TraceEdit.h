#pragma once
// The double-click edit of a point kind whose block lies along its trace: the entity is read
// again, its record edited on a copy and, on OK, turned along the trace graph's direction at
// its position (plus the kind's own turn) and stored. Cancel changes nothing and still takes
// the double-click; an entity of no point of the collection is left to the next kind.

#include "model/network/graph/TraceGraph.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace traceedit {
// Records keep their position in either point type.
inline kest::geometry::CPoint2d PlanPoint(const kest::geometry::CPoint2d& point) { return point; }
inline kest::geometry::CPoint2d PlanPoint(const AcGePoint2d& point) {
    return kest::cad::ToKest(point);
}
}  // namespace traceedit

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
    if (graph != nullptr && graph->GetDirection(traceedit::PlanPoint(info.GetPos()), direction)) {
        const double angle = direction.angle() + turn(info);
        // A kind whose record has no angle keeps it on its object.
        if constexpr (requires { point.SetAngle(angle); })
            point.SetAngle(angle);
        else
            info.SetAngle(angle);
    }
    return points.UpdateInfo(point, info);
}

}  // namespace wl::plan
