#pragma once
// Libraries the system itself provides (the shell's and the like): they have no file on
// disk, a layer registers their exports at start-up, and LoadLibraryW, GetModuleHandleW and
// GetProcAddress find them by name ("shell32" or "shell32.dll", in any case), their exports
// by name or by ordinal.

#include <string>
#include <vector>

#include "platform/base/modules/LibraryLoader.h"

// An ordinal in place of an export's name, as GetProcAddress takes it.
inline const char* MAKEINTRESOURCEA(WORD ordinal) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(ordinal));
}

// The module of a library already loaded (or of the system); null with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleW(LPCWSTR name);

namespace platform {

struct SystemExport {
    std::string name;  // empty for an export by ordinal only
    WORD ordinal = 0;
    FARPROC address = nullptr;
};

// Always true, so that a layer may register from a static initialiser.
bool RegisterSystemLibrary(const std::wstring& name, std::vector<SystemExport> exports);
// The system library's module, or null when no such library is registered.
HMODULE SystemLibrary(LPCWSTR name);
// The export by name or by ordinal (MAKEINTRESOURCEA); null when it has none.
FARPROC SystemExportOf(HMODULE module, const char* procName);
// True for a module of the system's own libraries.
bool IsSystemLibrary(HMODULE module);
// An ordinal rather than a name.
bool IsOrdinal(const char* procName);

}  // namespace platform
