// Process attach and detach of the CREDO importer: it records its instance, whose file
// tells where its classifier file lies, and joins the resource chain as an extension module.

#include "import/support/Messages.h"
#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/rx/ProcessAttach.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;

BOOL DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        if (!g_extension.Attach(instance)) return FALSE;
    } else if (reason == DLL_PROCESS_DETACH) {
        g_extension.Detach();
        g_instance = nullptr;
    }
    return TRUE;
}

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("CredoImport", &DllMain);

}  // namespace

HINSTANCE Support::MessageModule() { return g_instance; }
