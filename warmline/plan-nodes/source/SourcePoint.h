#pragma once
// A source connection on the plan: the consumer connection's twin, a block on a trace tied to
// a source of the base model by the source's id. Its record's source flag is set at every
// read; a block turned against its trace stays turned against it when the trace moves.

#include "warmline/plan-nodes/connection/ConnectionPoint.h"
#include "warmline/plan-nodes/source/SourceFillers.h"

namespace wl::plan {

class CPlnSourcePoint
    : public CConnectionPoint<CPlnSourcePoint, CPlnSourcePropFiller, CPlnSourceTreeItemFiller> {
public:
    using CConnectionPoint::CConnectionPoint;

    static const ConnectionKind& Kind();
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CPlnSourcePoint, AbonentInfo, CPlnSourcePropFiller,
                                   CPlnSourceTreeItemFiller>;

}  // namespace wl::plan
