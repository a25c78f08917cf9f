/*
 * Asks Windows for module paths, version resources, file times and the system version, and formats
 * the answers as text for logs and settings. The text queries answer a failed system call with an
 * empty string. CurrentDateTimeToStr only reads the clock and leaves the layout to DateTimeToStr,
 * so both write times alike.
 */
#include "common/files/ModuleInfo.h"

#include <vector>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/MaxPath.h"
#include "platform/base/modules/FileVersion.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/OsVersion.h"

namespace cmnCommonFuncs {

CString GetModuleFileNameW(HMODULE module) {
    // Paths here may be longer than Windows's, so a cut one is read again in
    // a larger buffer.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        const DWORD length = ::GetModuleFileNameW(module, buffer.data(), size);
        if (length == 0) return CString();
        // A path that fits is counted without its closing zero, so the length stays below the
        // size; a cut one fills the buffer. The sizes tried are 260, 520, 1040 and so on.
        if (length < size) return CString(buffer.data(), static_cast<int>(length));
        buffer.resize(buffer.size() * 2);
    }
}

CString GetModuleVersion(const CString& path) {
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path, &handle);
    if (size == 0) return CString();
    std::vector<BYTE> block(size);
    if (!::GetFileVersionInfoW(path, handle, size, block.data())) return CString();
    void* value = nullptr;
    UINT length = 0;
    // The root block "\" holds the fixed version numbers. The pointer returned leads into `block`,
    // which must therefore live until the text is formatted.
    if (!::VerQueryValueW(block.data(), L"\\", &value, &length) ||
        length < sizeof(VS_FIXEDFILEINFO))
        return CString();
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    CString version;
    version.Format(L"%d.%d.%d.%d", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                   HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    return version;
}

CString GetModuleCreationDate(const CString& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return CString();
    SYSTEMTIME time{};
    // No conversion to local time takes place, so near midnight the day can differ from the one a
    // local clock showed.
    if (!::FileTimeToSystemTime(&data.ftCreationTime, &time)) return CString();
    CString date;
    date.Format(L"%02d.%02d.%d", time.wDay, time.wMonth, time.wYear);
    return date;
}

CString DateTimeToStr(const SYSTEMTIME& time) {
    CString text;
    text.Format(L"%02d.%02d.%04d %02d:%02d:%02d", time.wDay, time.wMonth, time.wYear, time.wHour,
                time.wMinute, time.wSecond);
    return text;
}

CString CurrentDateTimeToStr() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return DateTimeToStr(now);
}

bool IsWindowsXP() {
    OSVERSIONINFOW info{};
    // The call requires the structure's size to be filled in beforehand and fails without it. A
    // failed call counts as not 5.1.
    info.dwOSVersionInfoSize = sizeof info;
    return ::GetVersionExW(&info) && info.dwMajorVersion == 5 && info.dwMinorVersion == 1;
}

}  // namespace cmnCommonFuncs
