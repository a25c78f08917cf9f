#pragma once
// A drop of the pipes' level on the plan: a block reference from the drop template drawing,
// turned along its trace and half a turn more for a drop that goes down, holding the drop's
// record of the network model. The height and the direction live in its extended data, the
// position and the angle in the block reference.

#include "model/network/records/OverfallInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class COverfallPropFiller;
class COverfallTreeFiller;

class COverfall
    : public CPointObject<COverfall, OverfallInfo, COverfallPropFiller, COverfallTreeFiller> {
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
extern template class CPointObject<COverfall, OverfallInfo, COverfallPropFiller,
                                   COverfallTreeFiller>;

}  // namespace wl::plan
