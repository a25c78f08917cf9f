// The system's common controls library: programs load "comctl32.dll" by name to learn the
// version of the controls they get.

#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/system/HResult.h"
#include "platform/ui/controls/CommonControls.h"

namespace {

constexpr DWORD kMajorVersion = 6;
constexpr DWORD kMinorVersion = 0;

HRESULT DllGetVersion(DLLVERSIONINFO* info) {
    if (info == nullptr) return E_POINTER;
    if (info->cbSize != sizeof(DLLVERSIONINFO)) return E_INVALIDARG;
    info->dwMajorVersion = kMajorVersion;
    info->dwMinorVersion = kMinorVersion;
    info->dwBuildNumber = 0;
    info->dwPlatformID = DLLVER_PLATFORM_NT;
    return S_OK;
}

const bool registered = platform::RegisterSystemLibrary(
    L"comctl32", {{"DllGetVersion", 0, reinterpret_cast<FARPROC>(&DllGetVersion)}});

}  // namespace
