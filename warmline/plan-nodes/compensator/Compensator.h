#pragma once
// A compensator on the plan: a block reference of the U-shaped loop of its side or of the
// bellows, with a note of its marking, holding the compensator's record of the network model.
// The texts, type, side, reach and added data live in its extended data, the loop's sizes in
// the block's dynamic properties (in drawing units), the position and angle in the reference,
// the marking in the note.

#include "model/network/records/CompensatorInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CPCompensatorPropFiller;
class CPCompensatorTreeItemFiller;

class CCompensator : public CPointObject<CCompensator, CompensatorInfo, CPCompensatorPropFiller,
                                         CPCompensatorTreeItemFiller> {
public:
    using CPointObject::CPointObject;

    static const PointKind& Kind();
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    // By type and side; "Error" for a U-shaped loop of no known side.
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CCompensator, CompensatorInfo, CPCompensatorPropFiller,
                                   CPCompensatorTreeItemFiller>;

}  // namespace wl::plan
