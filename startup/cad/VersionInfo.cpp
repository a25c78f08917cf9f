#include "startup/cad/VersionInfo.h"

#include <vector>

#include "platform/base/modules/FileVersion.h"
#include "startup/config/ProgramFiles.h"

namespace startup {

namespace {

constexpr int kVersionYear = 2020;
constexpr DWORD kPathLimit = 1000;

}  // namespace

void ReadFileVersion(const CString& file, CString& version, CString& specialBuild) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &handle);
    if (size == 0) return;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(file, handle, size, block.data())) return;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", &value, &length) &&
        length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        if (fixed->dwSignature == VS_FFI_SIGNATURE)
            version.Format(L"%d.%d.%d.%d", HIWORD(fixed->dwFileVersionMS),
                           LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                           LOWORD(fixed->dwFileVersionLS));
    }
    if (VerQueryValueW(block.data(), L"\\StringFileInfo\\041904b0\\SpecialBuild", &value,
                       &length) &&
        length > 0)
        specialBuild = CString(static_cast<const wchar_t*>(value));
}

void ReadProductVersion(const CLoaderConfig& config, CVersionInfo& info) {
    CString folder = ProgramFolder(kPathLimit);
    if (!folder.IsEmpty()) folder = folder.Left(folder.GetLength() - 1);
    CCadRelease release;
    if (!config.FindRelease(kVersionYear, release)) return;
    ReadFileVersion(folder + L"\\" + release.kestDir + L"\\" + config.dllName, info.version,
                    info.specialBuild);
}

}  // namespace startup
