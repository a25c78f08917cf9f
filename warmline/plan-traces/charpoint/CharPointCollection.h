#pragma once
// The characteristic points of one drawing.

#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CCharPointCollection : public CPointCollection<CCharPoint> {
public:
    // The cache must outlive the collection.
    explicit CCharPointCollection(const IObjectCache& cache);

    // "\nНе удалось создать ХТ!" on the command line when the point cannot be made.
    bool CreateCharPoint(const CharPointInfo& info) { return CreatePoint(info); }

    // The properties dialog on the record; true on OK, the record then changed.
    bool EditInfo(CharPointInfo& info);
    // The double-click edit: false when the id is not a point's, so that the next kind is
    // tried; a point confirmed in the dialog turns along its trace.
    bool EditObject(const AcDbObjectId& id);
};

}  // namespace wl::plan
