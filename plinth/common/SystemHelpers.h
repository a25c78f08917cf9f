#pragma once
// The system's last error as text, and the choice of a file to open.

#include "platform/base/CString.h"

namespace cmnCommonFuncs {

// The system text of the calling thread's last error.
CString LastError();
// True when the user chose a file; `path` holds the initial name in and the full path out.
bool GetFilePath(const wchar_t* title, const wchar_t* filter, CString& path, CString& name);

}  // namespace cmnCommonFuncs
