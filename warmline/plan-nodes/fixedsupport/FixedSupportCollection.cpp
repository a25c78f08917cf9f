#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"

#include <algorithm>
#include <map>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportDriver.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportPropDlg.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

namespace {

using Pointer = CFixedSupportCollection::Pointer;

// The supports on the path under their distance along it, walked from the last so that the
// earliest of one distance stays.
std::map<double, Pointer> ByDistanceOnPath(const std::vector<Pointer>& supports,
                                           const AcGePoint2dArray& path) {
    const geometry::polyline2d line(path);
    std::map<double, Pointer> filed;
    for (auto it = supports.rbegin(); it != supports.rend(); ++it) {
        if (!(*it)->IsObjectOnLine(line)) continue;
        AcGePoint2d closest;
        double distance = 0.0;
        if (!line.getClosestPointTo((*it)->GetInsertPosition(), closest) ||
            !line.GetDistAtPoint(closest, distance))
            continue;
        filed[distance] = *it;
    }
    return filed;
}

}  // namespace

CFixedSupportCollection::CFixedSupportCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CFixedSupportDriver) {}

int CFixedSupportCollection::GetMaxNumber() const {
    int greatest = 0;
    for (const Pointer& support : m_objects)
        greatest = std::max(greatest, support->GetInfo().GetNumber());
    return greatest;
}

void CFixedSupportCollection::GetNextName(CString& name) const {
    name.Format(L"%s%d",
                static_cast<const wchar_t*>(
                    OptionValue<CString>(L"fixed-support-opt", L"fixed-support-prefix")),
                GetMaxNumber() + 1);
}

bool CFixedSupportCollection::FindOnPolyline(const geometry::polyline2d& line,
                                             std::vector<Pointer>& found) const {
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        if ((*it)->IsObjectOnLine(line)) found.push_back(*it);
    return !found.empty();
}

bool CFixedSupportCollection::GetRecordsOnPath(const AcGePoint2dArray& path,
                                               std::vector<FixedSupportInfo>& records) const {
    records.clear();
    for (const auto& [distance, support] : ByDistanceOnPath(m_objects, path))
        records.push_back(support->GetInfo());
    return !records.empty();
}

bool CFixedSupportCollection::GetObjectsOnPath(const AcGePoint2dArray& path,
                                               std::vector<Pointer>& supports) const {
    supports.clear();
    for (const auto& [distance, support] : ByDistanceOnPath(m_objects, path))
        supports.push_back(support);
    return !supports.empty();
}

bool CFixedSupportCollection::EditInfo(FixedSupportInfo& info) {
    return ShowFixedSupportPropDlg(*this, info);
}

bool CFixedSupportCollection::EditObject(const AcDbObjectId& id) {
    return EditOnTrace(*this, id, [](const FixedSupportInfo&) { return 0.0; });
}

}  // namespace wl::plan
