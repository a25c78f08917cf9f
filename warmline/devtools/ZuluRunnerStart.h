#pragma once
// The hydraulic runner beside the plug-in, started on an exchange file.

#include "platform/base/strings/CString.h"

namespace wl {

// Starts "ZuluRunner.exe" of the plug-in's folder on the file and waits until it has ended;
// false, with the reason and the quoted program path in `error`, when it cannot be started.
bool RunZuluRunner(const CString& exchangeFile, CString& error);

}  // namespace wl
