/*
 * Keeps a drawing's elevation marks and answers questions about them by walking the whole list.
 * The line queries build a polyline from the points and test marks against it, while GetMarkAt
 * hands all the records to a ground calculator that does the choosing. New marks go through
 * CreateMark; CreateMarkPoints calls it for a batch, taking the collection from the current draft
 * and the angle from its trace graph.
 */
#include "warmline/plan-traces/mark/MarkPointCollection.h"

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "terrain/marks/GroundCalculator.h"
#include "warmline/plan-traces/mark/MarkDriver.h"
#include "warmline/plan-traces/mark/MarkPointDlg.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

CMarkPointCollection::CMarkPointCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CMarkDriver) {}

bool CMarkPointCollection::EraseOnLine(const AcGePoint2dArray& points) {
    const geometry::polyline2d line(points);
    // From the last: an erase moves the ones after it.
    for (std::size_t i = m_objects.size(); i-- > 0;) {
        CMarkPoint* mark = m_objects[i].get();
        if (mark->CKestObject::IsObjectOnLine(line) && !EraseObject(mark)) return false;
    }
    return true;
}

// The pointers lead into the marks themselves, so they must not be used once their mark is gone.
void CMarkPointCollection::GetGroundMarks(std::vector<const dtm::CGroundMark*>& marks) const {
    for (const auto& mark : m_objects) marks.push_back(&mark->GetInfo());
}

bool CMarkPointCollection::GetGroundMarksOnLine(const AcGePoint2dArray& points,
                                                std::vector<const dtm::CGroundMark*>& marks,
                                                int type) const {
    const geometry::polyline2d line(points);
    for (const auto& mark : m_objects)
        if (mark->GetInfo().GetType() == type && mark->CKestObject::IsObjectOnLine(line))
            marks.push_back(&mark->GetInfo());
    // True even when no mark was found; the caller has to look at the vector.
    return true;
}

bool CMarkPointCollection::GetMarkAt(const AcGePoint2d& point, double& mark,
                                     const AcGePoint2d& start, const AcGePoint2d& end,
                                     bool project) const {
    std::vector<const dtm::CGroundMark*> marks;
    // Marks of both types go in, and the type to use is named in the call below. The vector is
    // declared before the calculator and so outlives it.
    GetGroundMarks(marks);
    const dtm::GroundCalculator calculator(marks);
    return calculator.GetMark(
        point, mark, project ? dtm::CGroundMark::Project : dtm::CGroundMark::Natural, start, end);
}

bool CMarkPointCollection::EditInfo(dtm::CGroundMark& info) {
    CMarkPointDlg dialog(info);
    return ShowPlanDialog(dialog) == IDOK;
}

bool CMarkPointCollection::EditObject(const AcDbObjectId& id) {
    // The record holds no angle, so the function passed here gives 0.0 for every mark.
    return EditOnTrace(*this, id, [](const dtm::CGroundMark&) { return 0.0; });
}

bool CMarkPointCollection::CreateMark(const dtm::CGroundMark& info, double angle) {
    auto mark = std::make_shared<CMarkPoint>(info);
    // Set before CreateObject, because the record cannot carry the angle to the new entity.
    mark->SetAngle(angle);
    // A failed connection returns false too, but without the message below.
    if (CreateObject(mark)) return ConnectObject(mark->getObjectId(), false);
    acutPrintf(CMarkPoint::Kind().createFailure);
    return false;
}

bool CreateMarkPoints(const std::vector<dtm::MarkPoint>& points) {
    const cmnAcadDB::CDocLocker lock;
    CWLDraft* draft = CurrentDraft();
    const CTraceGraph* graph = draft == nullptr ? nullptr : draft->GetTraceGraph();
    if (graph == nullptr) return false;
    for (const dtm::MarkPoint& point : points) {
        kest::geometry::CVector2d direction;
        if (!graph->GetDirection(kest::geometry::CPoint2d(point.point.x, point.point.y), direction))
            continue;
        const dtm::CGroundMark info(
            point.isProject ? dtm::CGroundMark::Project : dtm::CGroundMark::Natural, point.point,
            point.surface);
        // The angle is counted from the X axis: a trace running along (0, 1) turns its mark by
        // π/2. The result is not looked at, so one mark that fails does not stop the rest.
        draft->GetMarkPointCollection().CreateMark(info, kest::cad::ToAcGe(direction).angle());
    }
    return true;
}

}  // namespace wl::plan
