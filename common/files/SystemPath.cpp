#include "common/files/SystemPath.h"

#include <vector>

#include "platform/base/files/Environment.h"
#include "platform/base/system/OsVersion.h"

namespace cmnFileNameSkin {

namespace {

CString Expand(const wchar_t* variable) {
    // A value longer than the first buffer is expanded again into one that
    // fits, so no folder is ever cut short.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        const DWORD needed =
            ::ExpandEnvironmentStringsW(variable, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (needed == 0) return CString();
        if (needed <= buffer.size()) return CString(buffer.data());
        buffer.resize(needed);
    }
}

}  // namespace

CString CSystemPath::GetWindowsPath() { return Expand(L"%WINDIR%"); }

CString CSystemPath::GetProgramsFiles() { return Expand(L"%PROGRAMFILES%"); }

CString CSystemPath::GetAppDataFiles() { return Expand(L"%APPDATA%"); }

CString CSystemPath::GetCommonAppDataFolder() { return Expand(L"%ALLUSERSPROFILE%"); }

int CSystemPath::GetOSVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!::GetVersionExW(&info)) return 5;
    for (DWORD major = 5; major <= 11; ++major) {
        for (DWORD minor = 0; minor <= 4; ++minor) {
            if (info.dwMajorVersion == major && info.dwMinorVersion == minor)
                return static_cast<int>(major);
        }
    }
    return 5;
}

}  // namespace cmnFileNameSkin
