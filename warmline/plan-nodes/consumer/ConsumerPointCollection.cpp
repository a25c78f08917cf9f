#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"

#include "warmline/plan-nodes/connection/ConnectionEdit.h"
#include "warmline/plan-nodes/connection/ConnectionLookups.h"
#include "warmline/plan-nodes/consumer/ConsumerPointDrawer.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CConsumerPointCollection::CConsumerPointCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CPlnConsumerPointDrawer) {}

bool CConsumerPointCollection::EditInfo(AbonentInfo& info) { return EditConnection(info, false); }

bool CConsumerPointCollection::EditObject(const AcDbObjectId& id) {
    // A connection keeps the trace's direction.
    return EditOnTrace(*this, id, [](const AbonentInfo&) { return 0.0; });
}

bool CConsumerPointCollection::FindByConnectionId(int id, AbonentInfo& info) const {
    return FindConnection(GetObjects(), id, info);
}

bool CConsumerPointCollection::GetInfosOnLine(const geometry::polyline2d& line,
                                              std::vector<AbonentInfo>& infos) const {
    AppendConnectionsOnLine(GetObjects(), line, infos);
    return true;
}

}  // namespace wl::plan
