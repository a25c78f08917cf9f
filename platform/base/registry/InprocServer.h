#pragma once
// A component class served in the process: HKEY_CLASSES_ROOT\CLSID\{class id}\InprocServer32,
// whose default value names the library, as the library's installer leaves it.

#include <string>

#include "platform/base/system/Guid.h"

namespace platform {

// False when the registry refuses.
bool RegisterInprocServer(const CLSID& clsid, const std::wstring& library);
bool IsInprocServerRegistered(const CLSID& clsid);
// The default text value of a key under HKEY_CLASSES_ROOT; empty when there is none.
std::wstring ClassesRootText(const std::wstring& keyName);

}  // namespace platform
