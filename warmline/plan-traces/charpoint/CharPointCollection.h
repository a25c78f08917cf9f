#pragma once
// PLACEHOLDER: the stand-in until the characteristic point family lands.

#include "warmline/session/standins/StandInCollection.h"

namespace wl::plan {

using CCharPoint = CStandInObject<kinds::kCharPoint>;
class CCharPointCollection : public CStandInCollection<CCharPoint> {
public:
    using CStandInCollection::CStandInCollection;
};

}  // namespace wl::plan
