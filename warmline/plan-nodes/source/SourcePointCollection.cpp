/*
 * Joins the shared connection collection to the source's block driver and sends edits through
 * EditOnTrace with an angle callback that ignores the record.
 */
#include "warmline/plan-nodes/source/SourcePointCollection.h"

#include "warmline/plan-nodes/source/SourcePointDriver.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CSourcePointCollection::CSourcePointCollection(const IObjectCache& cache)
    : CConnectionCollection(cache, new CPlnSourcePointDriver) {}

bool CSourcePointCollection::EditObject(const AcDbObjectId& id) {
    // A connection keeps the trace's direction.
    return EditOnTrace(*this, id, [](const AbonentInfo&) { return 0.0; });
}

}  // namespace wl::plan
