#include "warmline/plan-nodes/source/SourcePointCollection.h"

#include "warmline/plan-nodes/connection/ConnectionEdit.h"
#include "warmline/plan-nodes/connection/ConnectionLookups.h"
#include "warmline/plan-nodes/source/SourcePointDriver.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CSourcePointCollection::CSourcePointCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CPlnSourcePointDriver) {}

bool CSourcePointCollection::EditInfo(AbonentInfo& info) { return EditConnection(info, true); }

bool CSourcePointCollection::EditObject(const AcDbObjectId& id) {
    return EditOnTrace(*this, id, [](const AbonentInfo&) { return 0.0; });
}

bool CSourcePointCollection::FindByConnectionId(int id, AbonentInfo& info) const {
    return FindConnection(GetObjects(), id, info);
}

bool CSourcePointCollection::GetInfosOnLine(const geometry::polyline2d& line,
                                            std::vector<AbonentInfo>& infos) const {
    AppendConnectionsOnLine(GetObjects(), line, infos);
    return true;
}

}  // namespace wl::plan
