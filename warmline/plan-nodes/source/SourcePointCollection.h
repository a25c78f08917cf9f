#pragma once
// The source connections of one drawing: the session's trace graph takes its source point
// from the connection of the base model's first source.

#include "warmline/plan-nodes/connection/ConnectionCollection.h"
#include "warmline/plan-nodes/source/SourcePoint.h"

namespace wl::plan {

class CSourcePointCollection : public CConnectionCollection<CPlnSourcePoint> {
public:
    // The cache must outlive the collection.
    explicit CSourcePointCollection(const IObjectCache& cache);

    // "\nНе удалось создать точку подключения к источнику!" on the command line when the
    // connection cannot be made.
    // The double-click edit: the dialog on a copy, turned along the trace on OK; false when
    // the entity is no connection of the drawing.
    bool EditObject(const AcDbObjectId& id);

    bool CreateSourcePoint(const AbonentInfo& info) { return CreatePoint(info); }
};

}  // namespace wl::plan
