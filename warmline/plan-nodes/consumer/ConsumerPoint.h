#pragma once
// A consumer connection on the plan: a block reference from the connection template drawing,
// placed on a trace and turned along it, holding the record that ties it to a consumer of the
// base model by the consumer's id. Levels, texts and the id live in its extended data, the
// position and the turn in the block reference.

#include "warmline/plan-nodes/connection/ConnectionPoint.h"
#include "warmline/plan-nodes/consumer/ConsumerFillers.h"

namespace wl::plan {

class CPlnConsumerPoint : public CConnectionPoint<CPlnConsumerPoint, CPlnConsumerPropFiller,
                                                  CPlnConsumerTreeItemFiller> {
public:
    using CConnectionPoint::CConnectionPoint;

    static const ConnectionKind& Kind();
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CPlnConsumerPoint, AbonentInfo, CPlnConsumerPropFiller,
                                   CPlnConsumerTreeItemFiller>;

}  // namespace wl::plan
