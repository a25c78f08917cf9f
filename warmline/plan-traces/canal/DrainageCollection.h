#pragma once
// The drainage lines of one drawing.

#include "warmline/plan-traces/canal/CompanionCollection.h"
#include "warmline/plan-traces/canal/Drainage.h"

namespace wl::plan {

using CDrainageDriver = CCompanionDriver<CDrainage>;

class CDrainageCollection : public CCompanionCollection<CDrainage> {
public:
    using CCompanionCollection::CCompanionCollection;
};

}  // namespace wl::plan
