#include "warmline/plan-traces/charpoint/CharPointCollection.h"

#include "warmline/plan-traces/charpoint/CharPointDriver.h"

namespace wl::plan {

CCharPointCollection::CCharPointCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CCharPointDriver) {}

}  // namespace wl::plan
