/*
 * Pairs the units with their driver and runs the edit of one unit: refresh its record, show the
 * dialog on a copy, turn the copy along its trace and write it back.
 */
#include "warmline/plan-nodes/thermal/CameraCollection.h"

#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-nodes/thermal/CameraDriver.h"
#include "warmline/plan-nodes/thermal/CameraPropDlg.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

CCameraCollection::CCameraCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CCameraDriver) {}

bool CCameraCollection::EditInfo(CameraInfo& info) { return ShowCameraPropDlg(info); }

bool CCameraCollection::EditObject(const AcDbObjectId& id) {
    CWLDraft* draft = CurrentDraft();
    // Read again first, so that a move or turn by hand is in the record.
    if (draft == nullptr || !UpdateData(id) || !Find(id)) return false;
    CCamera& unit = *GetCurrent();
    // The dialog writes into this copy, so a cancelled edit never reaches the unit.
    CameraInfo info = unit.GetInfo();
    if (!EditInfo(info)) return true;
    kest::geometry::CVector2d direction;
    const CTraceGraph* graph = draft->GetTraceGraph();
    // Without a graph, or without a direction at that position, the angle stays as it was.
    if (graph != nullptr && graph->GetDirection(info.GetPos(), direction))
        info.SetAngle(direction.angle());
    return UpdateInfo(unit, info);
}

}  // namespace wl::plan
