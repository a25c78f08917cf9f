/*
 * Keeps a table of system libraries by normalised name and their exports by module handle.
 * Registration obtains the handle from DefineModule and fills both maps; lookups go from name to
 * handle, then from handle and export to address. One mutex guards both maps.
 */
#include "platform/base/modules/SystemLibraries.h"

#include <cwctype>
#include <map>
#include <mutex>

#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"

namespace {

struct SystemLibraries {
    std::mutex mutex;
    std::map<std::wstring, HMODULE> byName;
    std::map<HMODULE, std::vector<platform::SystemExport>> exports;
};

SystemLibraries& libraries() {
    static SystemLibraries registered;
    return registered;
}

// "Shell32.DLL" and "shell32" name one library.
std::wstring Key(std::wstring name) {
    // Lower case comes first, so that the suffix test below also matches ".DLL".
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    // The size test keeps a bare ".dll" from becoming an empty key.
    if (name.size() > 4 && name.ends_with(L".dll")) name.resize(name.size() - 4);
    return name;
}

}  // namespace

namespace platform {

bool IsOrdinal(const char* procName) {
    // Looks at the pointer's value and never reads through it. Null counts as an ordinal here, so
    // SystemExportOf turns it away first.
    return reinterpret_cast<std::uintptr_t>(procName) <= 0xFFFF;
}

bool RegisterSystemLibrary(const std::wstring& name, std::vector<SystemExport> exports) {
    SystemLibraries& all = libraries();
    const std::wstring key = Key(name);
    // Done before locking, so this function never holds the library mutex and the module
    // registry's mutex together.
    HMODULE module = DefineModule(WideToUtf8(key) + ".dll");
    std::lock_guard lock(all.mutex);
    all.byName[key] = module;
    // Registering a name again yields the same handle, and the new exports replace the old ones.
    all.exports[module] = std::move(exports);
    return true;
}

HMODULE SystemLibrary(LPCWSTR name) {
    if (name == nullptr) return nullptr;
    SystemLibraries& all = libraries();
    std::lock_guard lock(all.mutex);
    const auto found = all.byName.find(Key(name));
    return found != all.byName.end() ? found->second : nullptr;
}

bool IsSystemLibrary(HMODULE module) {
    SystemLibraries& all = libraries();
    std::lock_guard lock(all.mutex);
    return all.exports.contains(module);
}

FARPROC SystemExportOf(HMODULE module, const char* procName) {
    if (procName == nullptr) return nullptr;
    SystemLibraries& all = libraries();
    std::lock_guard lock(all.mutex);
    const auto found = all.exports.find(module);
    if (found == all.exports.end()) return nullptr;
    // An ordinal is no valid address, so it must be told apart before any comparison with a name
    // reads through the pointer.
    const bool ordinal = IsOrdinal(procName);
    for (const SystemExport& each : found->second)
        if (ordinal ? each.ordinal == reinterpret_cast<std::uintptr_t>(procName)
                    : !each.name.empty() && each.name == procName)
            return each.address;
    return nullptr;
}

}  // namespace platform
