#pragma once
// A pump station on the plan: a block reference from the pump-station template drawing,
// turned along its trace, holding the station's record of the network model. The name, the
// ordinate text and the two heads live in its extended data, the position and the angle in
// the block reference.

#include "model/network/records/PumpPlantInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CPumpPlantPropFiller;
class CPumpPlantTreeFiller;

class CPumpPlant
    : public CPointObject<CPumpPlant, PumpPlantInfo, CPumpPlantPropFiller, CPumpPlantTreeFiller> {
public:
    using CPointObject::CPointObject;

    static const PointKind& Kind();
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CPumpPlant, PumpPlantInfo, CPumpPlantPropFiller,
                                   CPumpPlantTreeFiller>;

}  // namespace wl::plan
