#include "warmline/plan-traces/intersect/IntersectCollection.h"

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/base/modules/Resources.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlg.h"
#include "warmline/plan-traces/intersect/PlnIntersectDrawer.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

bool RunDialog(CPlnIntersectDlg& dialog) {
    const HINSTANCE resources = DialogResources();
    if (resources == nullptr) return dialog.DoModal() == IDOK;
    const platform::ResourceHandleScope scope(resources);
    return dialog.DoModal() == IDOK;
}

}  // namespace

CIntersectCollection::CIntersectCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CPlnIntersectDrawer) {}

bool CIntersectCollection::EditInfo(IntersectInfo& info) {
    CPlnIntersectDlg dialog(info, false);
    return RunDialog(dialog);
}

bool CIntersectCollection::EditObject(const AcDbObjectId& id) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr || !UpdateData(id) || !Find(id)) return false;
    CPlnIntersect* intersect = GetCurrent();
    IntersectInfo info = intersect->GetInfo();
    if (!EditInfo(info)) return true;
    kest::geometry::CVector2d direction;
    if (const CTraceGraph* graph = draft->GetTraceGraph();
        graph != nullptr && graph->GetDirection(info.GetPos(), direction))
        info.SetAngle(direction.angle());
    return UpdateInfo(*intersect, info);
}

bool CIntersectCollection::EraseAtPoint(const AcGePoint2d& point) {
    std::vector<CPlnIntersect*> standing;
    for (const auto& intersect : GetObjects())
        if (intersect->IsObjectInPoint(point)) standing.push_back(intersect.get());
    for (CPlnIntersect* intersect : standing)
        if (!EraseObject(intersect)) return false;
    return true;
}

bool CIntersectCollection::GetInfosOnLine(const AcGePoint2dArray& vertices,
                                          std::vector<IntersectInfo>& infos) const {
    const geometry::polyline2d line(vertices);
    const auto& intersects = GetObjects();
    for (auto intersect = intersects.rbegin(); intersect != intersects.rend(); ++intersect)
        if ((*intersect)->IsObjectOnLine(line)) infos.push_back((*intersect)->GetInfo());
    return !infos.empty();
}

}  // namespace wl::plan
