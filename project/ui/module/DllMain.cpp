// Process attach and detach of the module: its instance, the MFC extension module that
// joins its resources to the chain, the CAD program's UI library, and the file renamer the
// project model calls for files of open drawings.

#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/ProcessAttach.h"
#include "project/ui/files/FileRenamer.h"
#include "project/ui/module/ModuleResources.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;
kest::project::CFileRenamer g_renamer;

}  // namespace

BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* /*lpReserved*/) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_instance = hInstance;
        g_extension.Attach(hInstance);
        InitAcUiDLL();
        kest::project::SetFileRenamer(&g_renamer);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        kest::project::SetFileRenamer(nullptr);
        g_extension.Detach();
        g_instance = nullptr;
    }
    return TRUE;
}

namespace kest::project {

HINSTANCE ModuleInstance() { return g_instance; }

}  // namespace kest::project

namespace {

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("KestProjectUI", &DllMain);

}  // namespace
