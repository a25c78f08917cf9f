#include "platform/basemodelui/UiModule.h"

namespace wl::BaseModel {

const platform::LibraryModule& UiModule() {
    static const platform::LibraryModule module("wlBaseModelUI");
    return module;
}

namespace {
// Joined to the resource chain as the library is loaded.
const bool attached = (UiModule(), true);
}  // namespace

}  // namespace wl::BaseModel
