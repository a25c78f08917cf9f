#pragma once
// A sliding support on the plan: a block reference of a support symbol of its own choice,
// turned along its trace, holding the support's record of the network model. The ordinate
// text, the height and the marking live in its extended data, the position, the angle and
// the block in the block reference; an optional note shows the marking too.

#include "model/network/records/SLSupportInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

// The value of the first run of digits in the text; 0 without digits.
int GetNumberFromName(const CString& name);

class CSLSupportPropFiller;
class CSLSupportTreeItemFiller;

class CSLSupport : public CPointObject<CSLSupport, SLSupportInfo, CSLSupportPropFiller,
                                       CSLSupportTreeItemFiller> {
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
extern template class CPointObject<CSLSupport, SLSupportInfo, CSLSupportPropFiller,
                                   CSLSupportTreeItemFiller>;

}  // namespace wl::plan
