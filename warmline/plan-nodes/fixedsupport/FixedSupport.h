#pragma once
// A fixed support on the plan: a block reference of the support template's block, turned
// along its trace, with a note of its marking, holding the support's record of the network
// model. The ordinate text and the support map live in its extended data, the position and
// the angle in the block reference, the marking in the note.

#include "model/network/records/FixedSupportInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CFixedSupportPropFiller;
class CFixedSupportTreeItemFiller;

class CFixedSupport : public CPointObject<CFixedSupport, FixedSupportInfo, CFixedSupportPropFiller,
                                          CFixedSupportTreeItemFiller> {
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
extern template class CPointObject<CFixedSupport, FixedSupportInfo, CFixedSupportPropFiller,
                                   CFixedSupportTreeItemFiller>;

}  // namespace wl::plan
