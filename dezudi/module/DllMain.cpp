// Process attach and detach of the library: the instance handle, and its resources joined
// to the resource chain as an MFC extension module.

#include "dezudi/module/DezudiInstance.h"
#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/rx/ProcessAttach.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;

// Of this library alone, as the dynamic linker would call a visible one for every library.
BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* /*lpReserved*/) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_instance = hInstance;
        g_extension.Attach(hInstance);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        g_extension.Detach();
    }
    return TRUE;
}

// After the statics DllMain uses, so that they outlive its run at detach.
const platform::rx::ProcessAttachment g_attachment("Dezudi", &DllMain);

}  // namespace

HINSTANCE DezudiInstance() { return g_instance; }
