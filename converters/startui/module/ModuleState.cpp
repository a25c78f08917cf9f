#include "converters/startui/module/ModuleState.h"

#include "platform/base/modules/LibraryModule.h"
#include "platform/base/modules/Resources.h"

namespace start {

namespace {

const platform::LibraryModule& Module() {
    static const platform::LibraryModule module("StartBridgeUI");
    return module;
}

// The library joins the chain as it is loaded, not at its first use.
const bool attached = (Module(), true);

}  // namespace

HINSTANCE StartUiModule() { return Module().Handle(); }

}  // namespace start
