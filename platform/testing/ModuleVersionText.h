#pragma once
// One text of a loaded module's version record, as the tests of a module's entry read it.

#include <string>
#include <vector>

#include "platform/base/modules/FileVersion.h"
#include "platform/base/modules/ModuleFile.h"

namespace kest::testing {

// The value of `name` in the Russian string table of the record; empty when there is none.
inline std::wstring ModuleVersionText(HINSTANCE module, const wchar_t* name) {
    wchar_t path[4096] = {};
    const DWORD pathLength = GetModuleFileNameW(module, path, 4096);
    const std::wstring file(path, pathLength);
    DWORD handle = 0;
    std::vector<BYTE> block(GetFileVersionInfoSizeW(file.c_str(), &handle));
    if (block.empty() || !GetFileVersionInfoW(file.c_str(), handle, block.size(), block.data()))
        return L"";
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\041904b0\\") + name;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length)) return L"";
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

}  // namespace kest::testing
