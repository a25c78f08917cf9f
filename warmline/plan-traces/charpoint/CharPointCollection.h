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
};

}  // namespace wl::plan
