/*
 * Copies a fixed path of 10 characters: size 11 returns 10; size 10 or a null buffer returns 11.
 */
#include "platform/base/system/SystemFolders.h"

#include <cwchar>
#include <string_view>

UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size) {
    constexpr std::wstring_view folder = L"C:\\Windows";
    const auto length = static_cast<UINT>(folder.size());
    if (buffer == nullptr || size <= length) return length + 1;
    std::wmemcpy(buffer, folder.data(), folder.size());
    buffer[length] = 0;
    return length;
}
