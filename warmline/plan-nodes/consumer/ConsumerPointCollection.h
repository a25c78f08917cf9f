#pragma once
// The consumer connections of one drawing: the session's trace graph finds a consumer's
// connection by the consumer's id, the model builder takes the records along a trace line.

#include "warmline/plan-nodes/connection/ConnectionCollection.h"
#include "warmline/plan-nodes/consumer/ConsumerPoint.h"

namespace wl::plan {

class CConsumerPointCollection : public CConnectionCollection<CPlnConsumerPoint> {
public:
    // The cache must outlive the collection.
    explicit CConsumerPointCollection(const IObjectCache& cache);

    // "\nНе удалось создать точку подключения к потребителю!" on the command line when the
    // connection cannot be made.
    // The double-click edit: the dialog on a copy, turned along the trace on OK; false when
    // the entity is no connection of the drawing.
    bool EditObject(const AcDbObjectId& id);

    bool CreateConsumerPoint(const AbonentInfo& info) { return CreatePoint(info); }
};

}  // namespace wl::plan
