#pragma once
// Small queries about the running system for logs and settings: module paths
// and versions, file dates, the present time as text, the system's version.

#include "platform/base/strings/CString.h"
#include "platform/base/system/SystemTime.h"
#include "platform/base/system/Types.h"

namespace cmnCommonFuncs {

// The full path of the module's file; a null handle gives the program's.
// Empty for a module whose file is unknown.
CString GetModuleFileNameW(HMODULE module);
// The file version "major.minor.build.revision"; empty for a file without one.
CString GetModuleVersion(const CString& path);
// The file's creation date "dd.mm.yyyy" in universal time; empty when the
// file's attributes cannot be read.
CString GetModuleCreationDate(const CString& path);
// The local date and time "dd.mm.yyyy hh:mm:ss".
CString CurrentDateTimeToStr();
// The time as CurrentDateTimeToStr writes it.
CString DateTimeToStr(const SYSTEMTIME& time);
// True exactly for version 5.1.
bool IsWindowsXP();

}  // namespace cmnCommonFuncs
