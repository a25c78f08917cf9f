#pragma once
// A component class served in the process: HKEY_CLASSES_ROOT\CLSID\{class id}\InprocServer32,
// whose default value names the library, as the library's installer leaves it.

#include <string>

#include "platform/base/system/Guid.h"

namespace platform {

// False when the registry refuses.
bool RegisterInprocServer(const CLSID& clsid, const std::wstring& library);
bool IsInprocServerRegistered(const CLSID& clsid);

}  // namespace platform
