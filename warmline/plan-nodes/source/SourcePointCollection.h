#pragma once
// The source connections of one drawing: the session's trace graph takes its source point
// from the connection of the base model's first source.

#include <vector>

#include "warmline/plan-nodes/source/SourcePoint.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CSourcePointCollection : public CPointCollection<CPlnSourcePoint> {
public:
    // The cache must outlive the collection.
    explicit CSourcePointCollection(const IObjectCache& cache);

    // "\nНе удалось создать точку подключения к источнику!" on the command line when the
    // connection cannot be made.
    bool CreateSourcePoint(const AbonentInfo& info) { return CreatePoint(info); }
    // The source connection dialog on the record; true on OK once the base model is saved.
    bool EditInfo(AbonentInfo& info);
    // The double-click edit; false when the entity is no source connection of the drawing.
    bool EditObject(const AcDbObjectId& id);

    // The first connection, in collection order, of the source; the output is left as it was
    // when there is none.
    bool FindByConnectionId(int id, AbonentInfo& info) const;

    using CPointCollection::GetInfosOnLine;
    // Copies of the records on the line (closer than 1e-6) appended, in collection order;
    // always true.
    bool GetInfosOnLine(const geometry::polyline2d& line, std::vector<AbonentInfo>& infos) const;
};

}  // namespace wl::plan
