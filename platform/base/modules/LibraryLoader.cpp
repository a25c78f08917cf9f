#include "platform/base/modules/LibraryLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/modules/LibrarySearch.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

struct LoadedLibraries {
    std::mutex mutex;
    // Every successful load keeps its loader handle, so each FreeLibrary undoes one.
    std::map<HMODULE, std::vector<void*>> handles;
};

LoadedLibraries& Loaded() {
    static LoadedLibraries loaded;
    return loaded;
}

thread_local platform::AttachWatch* t_watch = nullptr;

std::filesystem::path WithDefaultExtension(std::filesystem::path path) {
    if (!path.has_extension()) path += ".dll";
    return path;
}

void* Open(const std::filesystem::path& path) {
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The product's own search first; what it does not find, the system loader looks for.
void* OpenLibrary(const std::filesystem::path& name) {
    for (const std::filesystem::path& candidate :
         platform::LibraryCandidates(platform::Utf8ToWide(name.string())))
        if (void* handle = Open(candidate)) return handle;
    return name.has_parent_path() ? nullptr : Open(name);
}

// An address inside the library, for the record to learn the library's file.
const void* AddressIn(void* handle) {
    link_map* map = nullptr;
    return ::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr ? map->l_ld : nullptr;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (fileName == nullptr || *fileName == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (HMODULE system = platform::SystemLibrary(fileName)) return system;
    const std::filesystem::path name = WithDefaultExtension(platform::DiskPath(fileName));
    void* handle = nullptr;
    {
        const platform::AttachWatch watch;
        handle = OpenLibrary(name);
        if (handle != nullptr && watch.refused()) {
            ::dlclose(handle);
            SetLastError(ERROR_DLL_INIT_FAILED);
            return nullptr;
        }
    }
    if (handle == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    HMODULE module = platform::DefineModule(name.filename().string());
    platform::BindModuleFile(module, AddressIn(handle));
    LoadedLibraries& loaded = Loaded();
    std::lock_guard lock(loaded.mutex);
    loaded.handles[module].push_back(handle);
    return module;
}

BOOL FreeLibrary(HMODULE module) {
    if (platform::IsSystemLibrary(module)) return TRUE;
    void* handle = nullptr;
    {
        LoadedLibraries& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
        const auto found = loaded.handles.find(module);
        if (found == loaded.handles.end()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return FALSE;
        }
        handle = found->second.back();
        found->second.pop_back();
        if (found->second.empty()) loaded.handles.erase(found);
    }
    ::dlclose(handle);
    return TRUE;
}

HMODULE GetModuleHandleW(LPCWSTR name) {
    if (name != nullptr && *name != 0) {
        if (HMODULE system = platform::SystemLibrary(name)) return system;
        HMODULE module = platform::DefineModule(
            WithDefaultExtension(platform::DiskPath(name)).filename().string());
        LoadedLibraries& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
        if (loaded.handles.contains(module)) return module;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
    if (platform::IsSystemLibrary(module)) {
        FARPROC address = platform::SystemExportOf(module, procName);
        if (address == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
        return address;
    }
    void* handle = nullptr;
    {
        LoadedLibraries& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
        const auto found = loaded.handles.find(module);
        if (found != loaded.handles.end()) handle = found->second.back();
    }
    if (handle == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // The product's own libraries export by name only.
    void* address = !platform::IsOrdinal(procName) ? ::dlsym(handle, procName) : nullptr;
    if (address == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(address);
}

namespace platform {

AttachWatch::AttachWatch() : m_outer(t_watch) { t_watch = this; }

AttachWatch::~AttachWatch() { t_watch = m_outer; }

void RefuseAttach() {
    if (t_watch != nullptr) t_watch->m_refused = true;
}

}  // namespace platform
