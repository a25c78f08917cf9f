#include "platform/rx/DynamicLinker.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/LibrarySearch.h"
#include "platform/base/modules/RunningApplication.h"
#include "platform/base/strings/Utf8.h"
#include "platform/rx/LispFunctions.h"

namespace platform::rx {

struct LoadedModule {
    std::filesystem::path file;
    void* library = nullptr;
    AcRxEntryPointFunc entry = nullptr;
    // A module stays loaded until it unlocks itself.
    bool locked = true;
    bool mdiAware = false;

    std::wstring name() const { return platform::Utf8ToWide(file.string()); }

    // The module's code runs while it handles the message.
    AcRx::AppRetCode send(AcRx::AppMsgCode message, void* argument) {
        const platform::RunningApplicationScope running(name());
        return entry(message, argument);
    }
};

}  // namespace platform::rx

using platform::rx::LoadedModule;

AcRxDynamicLinker::AcRxDynamicLinker() = default;

AcRxDynamicLinker::~AcRxDynamicLinker() = default;

bool AcRxDynamicLinker::fail(std::wstring reason, bool printit) {
    m_lastError = std::move(reason);
    if (printit) std::fprintf(stderr, "%s\n", platform::WideToUtf8(m_lastError).c_str());
    return false;
}

bool AcRxDynamicLinker::loadModule(const ACHAR* moduleName, bool printit, bool) {
    const std::wstring name = moduleName != nullptr ? moduleName : L"";
    if (find(moduleName) != nullptr) return true;
    const std::optional<std::filesystem::path> file = platform::FindLibraryFile(name);
    if (!file) return fail(L"Unable to find module " + name, printit);
    void* library = nullptr;
    {
        const platform::AttachWatch watch;
        library = ::dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr && watch.refused()) {
            ::dlclose(library);
            return fail(name + L" refused its attach", printit);
        }
    }
    if (library == nullptr)
        return fail(L"Unable to load " + name + L": " + platform::Utf8ToWide(::dlerror()), printit);
    auto entry = reinterpret_cast<AcRxEntryPointFunc>(::dlsym(library, "acrxEntryPoint"));
    if (entry == nullptr) {
        ::dlclose(library);
        return fail(name + L" has no acrxEntryPoint", printit);
    }
    auto module = std::make_unique<LoadedModule>();
    module->file = *file;
    module->library = library;
    module->entry = entry;
    LoadedModule* loading = module.get();
    // Listed before its initialisation, which may unlock it by its identifier.
    m_modules.push_back(std::move(module));
    if (loading->send(AcRx::kInitAppMsg, loading) == AcRx::kRetError) {
        close(loading);
        return fail(name + L" refused to initialise", printit);
    }
    // Loaded once initialised: a module that loads others while it initialises comes after
    // them, so the session's end takes it down before them.
    const auto listed = std::find_if(m_modules.begin(), m_modules.end(),
                                     [loading](const auto& kept) { return kept.get() == loading; });
    std::rotate(listed, listed + 1, m_modules.end());
    m_lastError.clear();
    return true;
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* moduleName, bool) {
    LoadedModule* module = find(moduleName);
    const std::wstring name = moduleName != nullptr ? moduleName : L"";
    if (module == nullptr) return fail(name + L" is not loaded", false);
    if (module->locked) return fail(name + L" is locked", false);
    // Its own command runs: the module leaves once the command has ended.
    if (module->name() == platform::RunningApplication() &&
        platform::DeferToCommandEnd([this, file = module->name()] { unloadModule(file.c_str()); }))
        return true;
    if (module->send(AcRx::kUnloadAppMsg, module) == AcRx::kRetError)
        return fail(name + L" refused to unload", false);
    close(module);
    m_lastError.clear();
    return true;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* moduleName) const {
    return find(moduleName) != nullptr;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
    LoadedModule* module = byAppId(appId);
    if (module == nullptr) return false;
    module->locked = false;
    return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
    LoadedModule* module = byAppId(appId);
    if (module == nullptr) return false;
    module->locked = true;
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* moduleName) const {
    const LoadedModule* module = find(moduleName);
    return module != nullptr && module->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
    LoadedModule* module = byAppId(appId);
    if (module == nullptr) return false;
    module->mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
    LoadedModule* module = byAppId(appId);
    if (module == nullptr) return false;
    module->mdiAware = false;
    return true;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* moduleName) const {
    const LoadedModule* module = find(moduleName);
    return module != nullptr && module->mdiAware;
}

AcRx::AppRetCode AcRxDynamicLinker::sendTo(const ACHAR* moduleName, AcRx::AppMsgCode message,
                                           void* argument) {
    LoadedModule* module = find(moduleName);
    return module != nullptr ? module->send(message, argument) : AcRx::kRetError;
}

std::vector<std::wstring> AcRxDynamicLinker::loadedModules() const {
    std::vector<std::wstring> files;
    for (const auto& module : m_modules)
        files.push_back(platform::Utf8ToWide(module->file.string()));
    return files;
}

void AcRxDynamicLinker::sendToAll(AcRx::AppMsgCode message, void* argument) {
    // A module may load or unload others while it handles the message.
    std::vector<LoadedModule*> order;
    for (const auto& module : m_modules) order.push_back(module.get());
    for (LoadedModule* module : order)
        if (std::any_of(m_modules.begin(), m_modules.end(),
                        [module](const auto& kept) { return kept.get() == module; }))
            module->send(message, argument);
}

void AcRxDynamicLinker::unloadAll() {
    while (!m_modules.empty()) {
        LoadedModule* last = m_modules.back().get();
        last->send(AcRx::kUnloadAppMsg, last);
        close(last);
    }
}

LoadedModule* AcRxDynamicLinker::find(const ACHAR* moduleName) const {
    if (moduleName == nullptr) return nullptr;
    const std::optional<std::filesystem::path> file = platform::FindLibraryFile(moduleName);
    if (!file) return nullptr;
    for (const auto& module : m_modules)
        if (module->file == *file) return module.get();
    return nullptr;
}

LoadedModule* AcRxDynamicLinker::byAppId(void* appId) const {
    for (const auto& module : m_modules)
        if (module.get() == appId) return module.get();
    return nullptr;
}

void AcRxDynamicLinker::close(LoadedModule* module) {
    const auto found = std::find_if(m_modules.begin(), m_modules.end(),
                                    [module](const auto& kept) { return kept.get() == module; });
    if (found == m_modules.end()) return;
    std::unique_ptr<LoadedModule> closing = std::move(*found);
    m_modules.erase(found);
    platform::rx::UndefineFunctionsOf(closing->name());
    ::dlclose(closing->library);
}

AcRxDynamicLinker* acrxDynamicLinkerPtr() {
    static AcRxDynamicLinker linker;
    return &linker;
}

bool acrxLoadModule(const ACHAR* moduleName, bool printit, bool asCmd) {
    return acrxDynamicLinker->loadModule(moduleName, printit, asCmd);
}

bool acrxUnloadModule(const ACHAR* moduleName, bool asCmd) {
    return acrxDynamicLinker->unloadModule(moduleName, asCmd);
}
