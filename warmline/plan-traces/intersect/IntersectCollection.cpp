#include "warmline/plan-traces/intersect/IntersectCollection.h"

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlg.h"
#include "warmline/plan-traces/intersect/PlnIntersectDrawer.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

CIntersectCollection::CIntersectCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CPlnIntersectDrawer) {}

bool CIntersectCollection::EditInfo(IntersectInfo& info) {
    CPlnIntersectDlg dialog(info, false);
    return ShowPlanDialog(dialog) == IDOK;
}

bool CIntersectCollection::EditObject(const AcDbObjectId& id) {
    return EditOnTrace(*this, id, [](const IntersectInfo&) { return 0.0; });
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
