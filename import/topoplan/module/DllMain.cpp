// Process attach and detach of the importer: it loads only with Topoplan's object enabler,
// taken from its own folder, and joins the resource chain as an extension module.

#include <string>

#include "import/support/Messages.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/ProcessAttach.h"

namespace {

HINSTANCE g_instance = nullptr;
platform::ExtensionModuleLink g_extension;
// The enabler as this module loaded it; empty when it was loaded already, so that it stays.
std::wstring g_enabler;

std::wstring EnablerBesideModule(HINSTANCE module) {
    wchar_t file[4096] = {};
    const DWORD length = GetModuleFileNameW(module, file, 4096);
    const platform::PathSplit split = platform::SplitPath(std::wstring_view(file, length));
    return std::wstring(split.folder) + L"TopoplanObj.dbx";
}

bool LoadEnabler(HINSTANCE module) {
    const std::wstring enabler = EnablerBesideModule(module);
    const bool loadedBefore = acrxDynamicLinker->isModuleLoaded(enabler.c_str());
    if (!acrxDynamicLinker->loadModule(enabler.c_str(), true, false)) return false;
    if (!loadedBefore) g_enabler = enabler;
    return true;
}

void UnloadEnabler() {
    if (!g_enabler.empty()) acrxDynamicLinker->unloadModule(g_enabler.c_str(), false);
    g_enabler.clear();
}

BOOL DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        if (!LoadEnabler(instance)) return FALSE;
        if (!g_extension.Attach(instance)) {
            UnloadEnabler();
            return FALSE;
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        g_extension.Detach();
        UnloadEnabler();
    }
    return TRUE;
}

// Defined after the statics DllMain uses, so that they exist when it runs and still exist
// when it runs again at detach.
const platform::rx::ProcessAttachment g_attachment("TopoplanImport", &DllMain);

}  // namespace

HINSTANCE Support::MessageModule() { return g_instance; }
