#pragma once
// The standard system folders, as the environment names them (without a
// separator at the end); a variable that is not set stays unexpanded.

#include "platform/base/strings/CString.h"

namespace cmnFileNameSkin {

class CSystemPath {
public:
    static CString GetWindowsPath();
    static CString GetProgramsFiles();
    static CString GetAppDataFiles();
    static CString GetCommonAppDataFolder();
    // The major version of the system, tested from 5.0 to 11.4; 5 when none matches.
    static int GetOSVersion();
};

}  // namespace cmnFileNameSkin
