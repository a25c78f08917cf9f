#pragma once
// Starting the hydraulic runner on an exchange file and waiting, within a time limit, until
// it has ended.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace wl::zulu {

// HKEY_CURRENT_USER\Software\Kest\wlHydroUI, DWORD "RunnerTimeLimit": the seconds a
// calculation may take.
extern const wchar_t* const kHydroUiSettingsKey;
extern const wchar_t* const kRunnerTimeLimitValue;

// The setting, 600 seconds while none is made.
DWORD RunnerTimeLimitSeconds();

// "ZuluRunner.exe" in the folder of `moduleFile`, the path whole however long.
CString RunnerBeside(const CString& moduleFile);

// Starts `"runner" exchangeFile` (the runner reads the rest of its command line verbatim, so
// the file's path goes unquoted) and waits for its end. False, with the reason and the quoted
// runner path in `error`, when it cannot be started or has not ended within `limitMs` (then
// it is ended).
bool RunRunner(const CString& runner, const CString& exchangeFile, DWORD limitMs, CString& error);

}  // namespace wl::zulu
