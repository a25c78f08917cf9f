#pragma once
// The drops of one drawing.

#include "warmline/plan-traces/drop/Overfall.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class COverfallCollection : public CPointCollection<COverfall> {
public:
    // The cache must outlive the collection.
    explicit COverfallCollection(const IObjectCache& cache);

    // "\nНе удалось создать перепад!" on the command line when the drop cannot be made.
    bool CreateOverfall(const OverfallInfo& info) { return CreatePoint(info); }
    // The properties dialog on the record; true on OK.
    bool EditInfo(OverfallInfo& info);
    // The double-click edit; false when the entity is no drop of the drawing.
    bool EditObject(const AcDbObjectId& id);
};

}  // namespace wl::plan
