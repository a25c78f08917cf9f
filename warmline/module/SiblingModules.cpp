/*
 * Loads the modules the plug-in depends on in table order, logging each, and stops at the first
 * that fails. The specification library needs more than loading: it is bound to the application's
 * data right after its load and unbound before its unload.
 */
#include "warmline/module/SiblingModules.h"

#include <functional>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/tracing/TracingBinding.h"
#include "platform/base/strings/CString.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/devices/DeviceRegister.h"
#include "warmline/module/App.h"
#include "warmline/shell/LogFile.h"

namespace wl {

namespace {

struct SiblingModule {
    const wchar_t* path;
    const wchar_t* logName;
    std::function<void()> afterLoad;
};

// Gives the library access to the device register and the calculation parameters, which belong to
// the application; UnloadModules undoes both bindings.
void BindSpecification() {
    InitSpecDLL(GetApp()->GetDeviceRegister());
    tracing::InitSpecDLLTracing(&GetApp()->GetConfig().GetCalcParamHolder());
}

const SiblingModule kSiblings[] = {
    {L"Lumbra\\Plinth.dll", L"Plinth.dll", {}},
    {L"Lumbra\\KestSpec.dll", L"KestSpec.dll", BindSpecification},
    {L"Lumbra\\KestNotes.dbx", L"KestNotes.dbx", {}},
    {L"Lumbra\\KestSection.dbx", L"KestSection.dbx", {}},
    {L"Lumbra\\Dezudi.dll", L"Dezudi.dll", {}},
};

void UnloadLogged(const wchar_t* path, const CString& logName) {
    const bool unloaded = acrxUnloadModule(path);
    WriteLog(GetLogFile(), logName + (unloaded ? L" unloaded." : L" unloaded FAILD."));
}

}  // namespace

bool LoadModules() {
    for (const SiblingModule& module : kSiblings) {
        // A module that is already loaded is unloaded first, so that the load below starts it
        // afresh and the binding is made to the new load.
        if (acrxDynamicLinker->isModuleLoaded(module.path)) acrxUnloadModule(module.path);
        if (!acrxLoadModule(module.path, true)) {
            WriteLog(GetLogFile(), CString(module.logName) + L" loaded FAILD.");
            // Modules loaded before the failure stay loaded: if KestNotes.dbx fails, Plinth.dll
            // and KestSpec.dll remain, the latter bound.
            return false;
        }
        // Rows with {} hold an empty function, which tests false and is not called.
        if (module.afterLoad) module.afterLoad();
        WriteLog(GetLogFile(), CString(module.logName) + L" loaded.");
    }
    return true;
}

void UnloadModules() {
    UnloadLogged(L"Lumbra\\KestSection.dbx", L"KestSection.dbx");
    // Both bindings are undone while KestSpec.dll is still loaded; after its unload there would be
    // nothing left to unbind.
    UnInitSpecDll();
    tracing::UnInitSpecDllTracing();
    UnloadLogged(L"Lumbra\\KestSpec.dll", L"KestSpec.dbx");
    UnloadLogged(L"Lumbra\\Plinth.dll", L"Plinth.dll");
    // The note menu plug-in still needs the note objects.
    if (!acrxDynamicLinker->isModuleLoaded(L"KestNotesMenu.arx"))
        acrxUnloadModule(L"Lumbra\\KestNotes.dbx");
}

}  // namespace wl
