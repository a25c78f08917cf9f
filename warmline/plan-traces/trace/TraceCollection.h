#pragma once
// PLACEHOLDER: the stand-in until the trace family lands.

#include "warmline/session/standins/StandInCollection.h"

namespace wl::plan {

using CTraceSegmentObject = CStandInObject<kinds::kTraceSegmentObject>;
class CTraceCollection : public CStandInCollection<CTraceSegmentObject> {
public:
    using CStandInCollection::CStandInCollection;
    // Reports zero-length and overlapping segments; a stand-in has none to report.
    void CheckSegments() {}
};

}  // namespace wl::plan
