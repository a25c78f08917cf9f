#pragma once
// Environment variables as Win32 expands them. Names compare without regard
// to case, as Windows's do. The folders Windows always names in its
// environment (WINDIR, SystemRoot, ProgramFiles, ProgramData,
// ALLUSERSPROFILE, USERPROFILE, APPDATA, LOCALAPPDATA) have their Windows
// values on drive C, which the file layer maps to a folder, unless the
// process environment sets them.

#include <optional>
#include <string>

#include "platform/base/system/Types.h"

// Replaces every "%NAME%" of a set variable with its value; any other text,
// an unset "%NAME%" included, stays as it is. The characters the result needs
// with its terminator; when `size` is smaller nothing is expanded into the
// buffer (it gets an empty text), so no cut path is ever used by mistake.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);

namespace platform {

std::optional<std::wstring> EnvironmentValue(const std::wstring& name);

// Where the layer keeps a store of the user's own: the folder `overrideVariable` names when
// set, else "kest/<name>" in the user's configuration folder.
std::string UserConfigFolder(const char* overrideVariable, const char* name);

}  // namespace platform
