#pragma once
// The entries of wlHydroUI: the calculation dialog on an exchange file, and one run of the
// runner on it.

#include <cstdint>

#include "platform/base/strings/CString.h"

class CWnd;

namespace wl::zulu {

// IDOK when the user asked for the report, IDCANCEL when the dialog was closed, -1 when it
// could not be created. `lockKind` keeps the user to the calculation kind in the file.
std::intptr_t ShowCalcModelDlg(const CString& path, bool lockKind, CWnd* parent);

// Runs ZuluRunner.exe beside this library on the file and waits for its end, within the time
// limit setting; false, with the reason in `error`, when it did not start or did not end.
bool RunZuluRunnerTask(const CString& path, CString& error);

}  // namespace wl::zulu
