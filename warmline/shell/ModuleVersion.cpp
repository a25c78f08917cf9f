/*
 * Fetches a module's version resource in the order the Win32 calls need (size, block, root record)
 * and formats the four file version numbers.
 */
#include "warmline/shell/ModuleVersion.h"

#include <vector>

#include "platform/base/modules/FileVersion.h"
#include "platform/base/strings/WinFormat.h"

namespace wl {

void ReadModuleVersion(const CString& modulePath, CString& version) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(modulePath, &handle);
    if (size == 0) return;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(modulePath, handle, size, block.data())) return;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return;
    // The record lies inside block, so it is valid only while block lives.
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
    if (info->dwSignature != 0xFEEF04BD) return;
    version = platform::FormatWin(L"%d.%d.%d.%d", HIWORD(info->dwFileVersionMS),
                                  LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
                                  LOWORD(info->dwFileVersionLS))
                  .c_str();
}

}  // namespace wl
