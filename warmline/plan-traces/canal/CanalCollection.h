#pragma once
// The channel outlines of one drawing.

#include "warmline/plan-traces/canal/Canal.h"
#include "warmline/plan-traces/canal/CompanionCollection.h"

namespace wl::plan {

using CCanalDriver = CCompanionDriver<CCanal>;

class CCanalCollection : public CCompanionCollection<CCanal> {
public:
    using CCompanionCollection::CCompanionCollection;
};

}  // namespace wl::plan
