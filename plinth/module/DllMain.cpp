// Process attach and detach of the library: the instance handle, the MFC extension module
// that joins the library's resources to the chain, the CAD program's UI library, and the
// geometry library's CAD hook.

#include <memory>

#include "geometry/core/CadInterface.h"
#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/base/modules/Resources.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/ProcessAttach.h"
#include "plinth/common/ModuleInstance.h"
#include "plinth/module/CadHook.h"

namespace {

struct ExtensionModule {
    platform::ExtensionModuleLink link;
    HINSTANCE previousResources = nullptr;
    HINSTANCE resources = nullptr;
};

ExtensionModule g_extension;
std::unique_ptr<kest::ICadInterface> g_cadInterface;

void AttachExtensionModule(HINSTANCE instance) {
    const HINSTANCE previous = AfxGetResourceHandle();
    if (!g_extension.link.Attach(instance)) return;
    g_extension.previousResources = previous;
    g_extension.resources = instance;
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
        g_extension.link.Detach();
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
