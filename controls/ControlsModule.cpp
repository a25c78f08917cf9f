#include "controls/ControlsModule.h"

#include "platform/base/modules/LibraryModule.h"

namespace kest::controls {

namespace {

const platform::LibraryModule& Module() {
    static const platform::LibraryModule module("KestControls");
    return module;
}

// The library joins the chain as it is loaded, not at its first use.
const bool attached = (Module(), true);

}  // namespace

HINSTANCE ControlsModule() { return Module().Handle(); }

}  // namespace kest::controls
