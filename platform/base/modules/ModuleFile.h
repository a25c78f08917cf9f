#pragma once
// The file each module was loaded from. A null handle stands for the
// process's program; a module record learns its file when the module binds
// it (from any address inside the module, such as one of its functions).

#include <string>

#include "platform/base/system/LastError.h"
#include "platform/base/system/Types.h"

namespace platform {

// False when the address lies in no loaded module.
bool BindModuleFile(HMODULE module, const void* addressInModule);

// Makes `file` the program's own file for GetModuleFileNameW(nullptr), so that a test
// program can run a program's code as if it lay elsewhere; an empty text restores the
// real file.
void SetProgramFile(const std::wstring& file);

}  // namespace platform

// The absolute path; ERROR_MOD_NOT_FOUND (and 0) for a module that never bound
// its file. A path longer than the buffer is cut to size - 1 characters,
// terminated, and answered with `size` and ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
