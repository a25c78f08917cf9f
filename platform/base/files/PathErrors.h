#pragma once
// Win32 codes for a failed call on a path, as Win32 reports them.

#include <string>

#include "platform/base/system/Types.h"

namespace platform {

// The code for errno `error` of a call on `diskPath`: a missing entry is
// "path not found" when its folder is missing too, else "file not found".
DWORD PathError(int error, const std::string& diskPath);

}  // namespace platform
