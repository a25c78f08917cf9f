#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"

#include "platform/ed/CommandLine.h"
#include "warmline/plan-nodes/consumer/ConsumerPointDrawer.h"
#include "warmline/session/SessionHost.h"

namespace wl::plan {

CConsumerPointCollection::CConsumerPointCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CPlnConsumerPointDrawer) {}

bool CConsumerPointCollection::EditInfo(AbonentInfo&) {
    ISessionHost* host = GetSessionHost();
    if (host == nullptr || host->GetBaseModel() == nullptr)
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
    return false;
}

bool CConsumerPointCollection::FindByConnectionId(int id, AbonentInfo& info) const {
    for (const auto& point : GetObjects()) {
        if (point->GetInfo().GetConnectionObjectId() != id) continue;
        info = point->GetInfo();
        return true;
    }
    return false;
}

bool CConsumerPointCollection::GetInfosOnLine(const geometry::polyline2d& line,
                                              std::vector<AbonentInfo>& infos) const {
    for (const auto& point : GetObjects())
        if (point->CKestObject::IsObjectOnLine(line)) infos.push_back(point->GetInfo());
    return true;
}

}  // namespace wl::plan
