#pragma once
// The object of a connection kind: a point object over the shared record whose stored
// values, block, template drawing and entity options come from the kind's row (`Self::Kind()`).

#include "model/network/records/AbonentInfo.h"
#include "warmline/plan-nodes/connection/ConnectionValues.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

template <class Self, class PropFiller, class TreeFiller>
class CConnectionPoint : public CPointObject<Self, AbonentInfo, PropFiller, TreeFiller> {
    using Base = CPointObject<Self, AbonentInfo, PropFiller, TreeFiller>;

public:
    using Base::Base;

    void Data2Map(CoreMap& map, CKestObject::DataType part) const override {
        ConnectionToMap(this->GetInfo(), map, part);
    }
    bool Map2Data(const CoreMap& map, CKestObject::DataType part) override {
        return MapToConnection(map, part, Self::Kind(), this->Info());
    }
    CString BlockName() const override { return ConnectionBlockName(Self::Kind()); }
    CString GetTemplatePath() const override { return ConnectionTemplatePath(Self::Kind()); }
    const CEntOptItem& GetDefOptions() const override {
        return ConnectionEntityOptions(Self::Kind());
    }
};

}  // namespace wl::plan
