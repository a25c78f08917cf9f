#pragma once
// Loading and unloading modules by name. Loading opens the shared library, finds its
// exported acrxEntryPoint and sends it the initialisation message; a module that refuses
// it is closed again. Unloading sends the unload message before the library is closed, and
// is refused while the module keeps itself locked (it has not called unlockApplication).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ge/Adesk.h"
#include "platform/rx/AcRx.h"

namespace platform::rx {
struct LoadedModule;
}

class AcRxDynamicLinker {
public:
    AcRxDynamicLinker();
    ~AcRxDynamicLinker();
    AcRxDynamicLinker(const AcRxDynamicLinker&) = delete;
    AcRxDynamicLinker& operator=(const AcRxDynamicLinker&) = delete;

    // True when loaded now or before; with printit a failure is reported on standard error.
    bool loadModule(const ACHAR* moduleName, bool printit, bool asCmd = false);
    // False for a module not loaded, locked, or refusing the unload message. A module that
    // asks for its own unload inside its command leaves when the command has ended.
    bool unloadModule(const ACHAR* moduleName, bool asCmd = false);
    bool isModuleLoaded(const ACHAR* moduleName) const;

    // Called by a module with the identifier its initialisation message brought.
    bool unlockApplication(void* appId) const;
    bool lockApplication(void* appId) const;
    bool isApplicationLocked(const ACHAR* moduleName) const;
    bool registerAppMDIAware(void* appId) const;
    bool registerAppNotMDIAware(void* appId) const;
    bool isAppMDIAware(const ACHAR* moduleName) const;

    // The files of the loaded modules, in the order their initialisation ended.
    std::vector<std::wstring> loadedModules() const;
    // Sends a message to one module; kRetError when it is not loaded.
    AcRx::AppRetCode sendTo(const ACHAR* moduleName, AcRx::AppMsgCode message, void* argument);
    // Sends a message to every loaded module, in loading order.
    void sendToAll(AcRx::AppMsgCode message, void* argument);
    // Unloads every module, the last loaded first, whatever locks they hold: the session
    // ends.
    void unloadAll();
    // Why the last load or unload failed.
    const std::wstring& lastError() const { return m_lastError; }

private:
    platform::rx::LoadedModule* find(const ACHAR* moduleName) const;
    platform::rx::LoadedModule* byAppId(void* appId) const;
    void close(platform::rx::LoadedModule* module);
    bool fail(std::wstring reason, bool printit);

    std::vector<std::unique_ptr<platform::rx::LoadedModule>> m_modules;
    std::wstring m_lastError;
};

AcRxDynamicLinker* acrxDynamicLinkerPtr();
#define acrxDynamicLinker acrxDynamicLinkerPtr()

bool acrxLoadModule(const ACHAR* moduleName, bool printit, bool asCmd = false);
bool acrxUnloadModule(const ACHAR* moduleName, bool asCmd = false);
