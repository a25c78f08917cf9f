#pragma once
// The pump stations of one drawing.

#include "warmline/plan-nodes/pump/PumpPlant.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CPumpPlantCollection : public CPointCollection<CPumpPlant> {
public:
    // The cache must outlive the collection.
    explicit CPumpPlantCollection(const IObjectCache& cache);

    // "\nНе удалось создать насосную станцию!" on the command line when it cannot be made.
    bool CreatePumpPlant(const PumpPlantInfo& info) { return CreatePoint(info); }
    // The properties dialog on the record; true on OK.
    bool EditInfo(PumpPlantInfo& info);
    // The double-click edit; false when the entity is no station of the drawing.
    bool EditObject(const AcDbObjectId& id);
};

}  // namespace wl::plan
