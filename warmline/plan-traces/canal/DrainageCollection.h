#pragma once
// PLACEHOLDER: the stand-in until the channel and drainage family lands.

#include "warmline/session/standins/StandInCollection.h"

namespace wl::plan {

using CDrainage = CStandInObject<kinds::kDrainage>;
class CDrainageCollection : public CStandInCollection<CDrainage> {
public:
    using CStandInCollection::CStandInCollection;
};

}  // namespace wl::plan
