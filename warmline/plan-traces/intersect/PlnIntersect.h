#pragma once
// A crossing of the route with another utility on the plan: a block reference from the
// intersection template drawing holding the crossing's record of the network model. What is
// crossed and how it lies live in its extended data, the position and the angle in the block
// reference; the block is always the option's, and there is no label.

#include "model/network/records/IntersectInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CPlnIntersectPropFiller;
class CPlnIntersectTreeItemFiller;

class CPlnIntersect : public CPointObject<CPlnIntersect, IntersectInfo, CPlnIntersectPropFiller,
                                          CPlnIntersectTreeItemFiller> {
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
extern template class CPointObject<CPlnIntersect, IntersectInfo, CPlnIntersectPropFiller,
                                   CPlnIntersectTreeItemFiller>;

}  // namespace wl::plan
