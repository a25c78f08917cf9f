#pragma once
// The operating system's message text for an error code.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace cmnCommonFuncs {

// As the system gives it, its line break included; empty for 0 and for a
// code the system has no text for.
CString GetLastErrorStr(DWORD error);
// The same for the calling thread's last error.
CString GetLastErrorStr();

}  // namespace cmnCommonFuncs
