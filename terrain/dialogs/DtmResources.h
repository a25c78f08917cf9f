#pragma once
// The terrain library's resources made current on the CAD program's resource stack for as
// long as a dialog of the library runs, and the previous ones restored after it.

#include "platform/ed/ModuleResourceOverride.h"

namespace dtm {

class DtmResources : public CAcModuleResourceOverride {
public:
    DtmResources();
};

}  // namespace dtm
