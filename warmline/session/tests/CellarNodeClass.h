#pragma once
// The class of the cellar templates' node, registered for a test as the cellar module
// registers it while it is loaded beside every session of the plug-in.

#include "dezudi/templates/DwgSerialize.h"

namespace wltest {

class CellarNodeClass {
public:
    CellarNodeClass() { dezudi::CDezudiDwgNode::rxInit(); }
    ~CellarNodeClass() {
        if (AcRxClass* registered = dezudi::CDezudiDwgNode::desc()) deleteAcRxClass(registered);
    }
    CellarNodeClass(const CellarNodeClass&) = delete;
    CellarNodeClass& operator=(const CellarNodeClass&) = delete;
};

}  // namespace wltest
