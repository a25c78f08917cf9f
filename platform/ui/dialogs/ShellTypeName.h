#pragma once
// The type name the shell shows for a file: the class its extension names under
// HKEY_CLASSES_ROOT, that class's own name; unregistered extensions read "EXT File".

#include <string>

namespace platform::ui {

std::wstring ShellTypeName(const std::wstring& fileName, bool folder);

}  // namespace platform::ui
