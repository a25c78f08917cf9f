#include "converters/hydroui/module/HydroUiModule.h"

#include <vector>

#include "platform/base/modules/LibraryModule.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"

namespace wl::zulu {

namespace {

const platform::LibraryModule& Module() {
    static const platform::LibraryModule module("wlHydroUI");
    return module;
}

// The library joins the chain as it is loaded, not at its first use.
const bool attached = (Module(), true);

}  // namespace

HINSTANCE HydroUiModule() { return Module().Handle(); }

CString HydroUiModuleFile() {
    std::vector<wchar_t> path(260);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(HydroUiModule(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return CString();
        if (length < path.size()) return CString(path.data());
        path.resize(path.size() * 2);
    }
}

}  // namespace wl::zulu
