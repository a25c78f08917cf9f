#pragma once
// A consumer connection on the plan: a block reference from the connection template drawing,
// placed on a trace and turned along it, holding the record that ties it to a consumer of the
// base model by the consumer's id. Levels, texts and the id live in its extended data, the
// position and the turn in the block reference.

#include "model/network/records/AbonentInfo.h"
#include "warmline/plan-nodes/connection/ConnectionKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CPlnConsumerPropFiller;
class CPlnConsumerTreeItemFiller;

class CPlnConsumerPoint : public CPointObject<CPlnConsumerPoint, AbonentInfo,
                                              CPlnConsumerPropFiller, CPlnConsumerTreeItemFiller> {
public:
    using CPointObject::CPointObject;

    static const ConnectionKind& Kind();
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CPlnConsumerPoint, AbonentInfo, CPlnConsumerPropFiller,
                                   CPlnConsumerTreeItemFiller>;

}  // namespace wl::plan
