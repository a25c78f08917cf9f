// Process attach and detach of the library: the instance handle, the MFC extension module
// that joins the library's resources to the chain, the CAD program's UI library, and the
// geometry library's CAD hook.

#include <memory>

#include "geometry/CadInterface.h"
#include "platform/base/Resources.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/ProcessAttach.h"
#include "plinth/common/ModuleInstance.h"
#include "plinth/module/CadHook.h"

namespace {

struct ExtensionModule {
    bool attached = false;
    HINSTANCE previousResources = nullptr;
    HINSTANCE resources = nullptr;
    AFX_EXTENSION_MODULE module;
    std::unique_ptr<CDynLinkLibrary> library;
};

ExtensionModule g_extension;
std::unique_ptr<kest::ICadInterface> g_cadInterface;

void AttachExtensionModule(HINSTANCE instance) {
    if (g_extension.attached || !AfxInitExtensionModule(g_extension.module, instance)) return;
    g_extension.attached = true;
    g_extension.previousResources = AfxGetResourceHandle();
    g_extension.resources = instance;
    g_extension.library = std::make_unique<CDynLinkLibrary>(g_extension.module);
}

void DetachExtensionModule() {
    if (!g_extension.attached) return;
    g_extension.library.reset();
    AfxTermExtensionModule(g_extension.module);
    g_extension.attached = false;
}

}  // namespace

BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* /*lpReserved*/) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        SetPlinthInstance(hInstance);
        AttachExtensionModule(hInstance);
        InitAcUiDLL();
        g_cadInterface = cmnAcadDB::CreateCadInterface();
        kest::SetCADInterface(g_cadInterface.get());
    } else if (dwReason == DLL_PROCESS_DETACH) {
        DetachExtensionModule();
        // The geometry library must not reach the hook once it is gone.
        kest::SetCADInterface(nullptr);
        g_cadInterface.reset();
    }
    return TRUE;
}

namespace {

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("Plinth", &DllMain);

}  // namespace
