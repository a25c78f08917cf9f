#pragma once
// The companions of one kind in one drawing, found by the trace segment that owns them.

#include <memory>
#include <vector>

#include "plinth/database/Layers.h"
#include "warmline/plan-traces/canal/CompanionDriver.h"
#include "warmline/plan-traces/pattern/PlanCollection.h"

namespace wl::plan {

template <class Object>
class CCompanionCollection : public CPlanCollection<Object> {
public:
    using typename CPlanCollection<Object>::Pointer;

    explicit CCompanionCollection(const IObjectCache& cache)
        : CPlanCollection<Object>(cache, new CCompanionDriver<Object>) {}

    // The companions of the segment, in collection order; false when it has none. One whose
    // owner no longer resolves belongs to no segment, and the walk goes on past it.
    bool FindByTrace(const AcDbObjectId& trace, std::vector<Pointer>& found) const {
        found.clear();
        for (const Pointer& object : this->GetObjects()) {
            AcDbObjectId owner;
            if (cmnAcadDB::getObjectId(object->GetTraceHandle(), owner) != Acad::eOk) continue;
            if (owner == trace) found.push_back(object);
        }
        return !found.empty();
    }
};

}  // namespace wl::plan
