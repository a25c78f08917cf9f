#pragma once
// The file version of a module as the about box shows it.

#include "platform/base/strings/CString.h"

namespace wl {

// "major.minor.build.revision" of the file's version record; empty when the file has none
// or its fixed part is not one.
void ReadModuleVersion(const CString& modulePath, CString& version);

}  // namespace wl
