#pragma once
// The module's instance, and the scope in which its resources are current on the CAD
// program's resource stack, so that its dialogs find their templates.

#include "platform/base/system/Types.h"
#include "platform/ed/ModuleResourceOverride.h"

namespace kest::project {

// Null before the module's attach and after its detach.
HINSTANCE ModuleInstance();

class ModuleResources : public CAcModuleResourceOverride {
public:
    ModuleResources() : CAcModuleResourceOverride(ModuleInstance()) {}
};

}  // namespace kest::project
