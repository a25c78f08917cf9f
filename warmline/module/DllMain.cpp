// Process attach and detach: the instance handle, the module's resources joined to the
// resource chain as an MFC extension module, and the CAD program's UI library.

#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/ProcessAttach.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/shell/Folders.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;

BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* /*lpReserved*/) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_instance = hInstance;
        wl::SetModuleInstance(hInstance);
        g_extension.Attach(hInstance);
        InitAcUiDLL();
    } else if (dwReason == DLL_PROCESS_DETACH) {
        g_extension.Detach();
    }
    return TRUE;
}

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("Warmline", &DllMain);

}  // namespace

HINSTANCE wl::WarmlineInstance() { return g_instance; }
