#pragma once
// PLACEHOLDER: the stand-in until the channel and drainage family lands.

#include "warmline/session/standins/StandInCollection.h"

namespace wl::plan {

using CCanal = CStandInObject<kinds::kCanal>;
class CCanalCollection : public CStandInCollection<CCanal> {
public:
    using CStandInCollection::CStandInCollection;
};

}  // namespace wl::plan
