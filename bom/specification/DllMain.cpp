// Process attach and detach of the library: the instance handle, and its resources joined
// to the resource chain as an MFC extension module.

#include "bom/specification/SpecInstance.h"
#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/rx/ProcessAttach.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;

// Of this library alone: a DllMain the dynamic linker could see would be called for the
// attach of every library that names its own DllMain after this one was loaded.
BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* /*lpReserved*/) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_instance = hInstance;
        g_extension.Attach(hInstance);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        g_extension.Detach();
    }
    return TRUE;
}

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("KestSpec", &DllMain);

}  // namespace

HINSTANCE SpecInstance() { return g_instance; }
