#pragma once
// A characteristic point of the route on the plan: a block reference from the point
// template drawing with a note of its marking, holding the point's record of the network
// model. The ordinate text and the insertion type live in its extended data, the position,
// the angle and the block in the block reference, the marking in the note.

#include "model/network/records/CharPointInfo.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CCharPntPropFiller;
class CCharPntTreeItemFiller;

class CCharPoint
    : public CPointObject<CCharPoint, CharPointInfo, CCharPntPropFiller, CCharPntTreeItemFiller> {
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
extern template class CPointObject<CCharPoint, CharPointInfo, CCharPntPropFiller,
                                   CCharPntTreeItemFiller>;

}  // namespace wl::plan
