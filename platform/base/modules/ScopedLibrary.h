#pragma once
// A library loaded for the length of a scope, and the folder a module was loaded from.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files/PathParts.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleFile.h"

namespace platform {

class ScopedLibrary {
public:
    explicit ScopedLibrary(LPCWSTR path) : m_module(LoadLibraryW(path)) {}
    ~ScopedLibrary() {
        if (m_module != nullptr) FreeLibrary(m_module);
    }
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;

    bool IsLoaded() const { return m_module != nullptr; }
    // The export under its undecorated name as a function of type F; null when the library
    // is not loaded or has no such export.
    template <class F>
    F Find(const char* name) const {
        return m_module == nullptr ? nullptr : reinterpret_cast<F>(GetProcAddress(m_module, name));
    }

private:
    HMODULE m_module;
};

// The folder of the module's file, with its last separator; empty when the module has none.
// Read wide, so that a folder named outside the code page is found all the same.
inline std::wstring ModuleFolder(HMODULE module) {
    std::vector<wchar_t> path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return std::wstring();
    return std::wstring(SplitPath(std::wstring_view(path.data(), length)).folder);
}

}  // namespace platform
