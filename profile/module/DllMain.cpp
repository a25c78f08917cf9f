// Process attach and detach of the library: the instance handle, its resources in the
// resource chain as an extension module, and the CAD program's interface library.

#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/ProcessAttach.h"
#include "profile/module/ProfileApp.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;

// Called for this library alone, by the attachment below.
BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* /*lpReserved*/) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_instance = hInstance;
        g_extension.Attach(hInstance);
        InitAcUiDLL();
    } else if (dwReason == DLL_PROCESS_DETACH) {
        g_extension.Detach();
    }
    return TRUE;
}

// After the statics DllMain uses, so that they outlive its run at detach.
const platform::rx::ProcessAttachment g_attachment("Profile", &DllMain);

}  // namespace

HINSTANCE ProfileInstance() { return g_instance; }
