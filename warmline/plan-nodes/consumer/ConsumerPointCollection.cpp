/*
 * Joins the shared connection collection to the consumer's block drawer, which is created here,
 * and passes the double-click edit to EditOnTrace with a zero turn for each record.
 */
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"

#include "warmline/plan-nodes/consumer/ConsumerPointDrawer.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CConsumerPointCollection::CConsumerPointCollection(const IObjectCache& cache)
    : CConnectionCollection(cache, new CPlnConsumerPointDrawer) {}

bool CConsumerPointCollection::EditObject(const AcDbObjectId& id) {
    // A connection keeps the trace's direction.
    return EditOnTrace(*this, id, [](const AbonentInfo&) { return 0.0; });
}

}  // namespace wl::plan
