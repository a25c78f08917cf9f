#pragma once
// The type name the shell shows for a file: the class its extension names under
// HKEY_CLASSES_ROOT, that class's own name; unregistered extensions read "EXT File".

#include <string>

#include "platform/base/system/Types.h"

// SHGetFileInfoW: the type name into szTypeName.
inline constexpr UINT SHGFI_TYPENAME = 0x0400;

namespace platform::ui {

std::wstring ShellTypeName(const std::wstring& fileName, bool folder);

}  // namespace platform::ui
