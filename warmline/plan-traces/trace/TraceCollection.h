#pragma once
// PLACEHOLDER: the stand-in until the trace family lands.

#include "warmline/session/standins/StandInCollection.h"

namespace wl::plan {

using CTraceStandIn = CStandInObject<kinds::kTraceSegmentObject>;
class CTraceCollection : public CStandInCollection<CTraceStandIn> {
public:
    using CStandInCollection::CStandInCollection;
    // Reports zero-length and overlapping segments; a stand-in has none to report.
    void CheckSegments() {}
};

}  // namespace wl::plan
