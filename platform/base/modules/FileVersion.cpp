#include "platform/base/modules/FileVersion.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/base/modules/ElfSection.h"
#include "platform/base/modules/HandleTable.h"
#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

constexpr char kSection[] = ".kest_version";
constexpr char kStringsSection[] = ".kest_verstr";
constexpr char kRecordTag[8] = {'K', 'E', 'S', 'T', 'V', 'E', 'R', '\0'};
constexpr char kStringsTag[8] = {'K', 'E', 'S', 'T', 'S', 'T', 'R', '\0'};
constexpr char kBlockTag[8] = {'K', 'E', 'S', 'T', 'V', 'B', 'L', 'K'};

// What GetFileVersionInfoW hands out. Empty texts are texts the module does not declare.
struct VersionBlock {
    char tag[8];
    VS_FIXEDFILEINFO fixed;
    WORD translation[2];
    wchar_t fileDescription[256];
    wchar_t internalName[64];
};

template <std::size_t N>
void CopyText(wchar_t (&target)[N], const char* utf8, std::size_t room) {
    const std::wstring text = platform::Utf8ToWide(std::string_view(utf8, strnlen(utf8, room)));
    const std::size_t length = std::min(text.size(), N - 1);
    std::wmemcpy(target, text.data(), length);
    target[length] = 0;
}

void ReadStrings(int fd, VersionBlock& block) {
    const auto section = platform::ReadElfSection(fd, kStringsSection, 4096);
    platform::ModuleVersionStrings strings{};
    if (!section || section->size() < sizeof strings) return;
    std::memcpy(&strings, section->data(), sizeof strings);
    if (std::memcmp(strings.tag, kStringsTag, sizeof kStringsTag) != 0) return;
    CopyText(block.fileDescription, strings.fileDescription, sizeof strings.fileDescription);
    CopyText(block.internalName, strings.internalName, sizeof strings.internalName);
}

// The text a string-table path names, or null.
const wchar_t* FindText(const VersionBlock& block, const CString& path) {
    CString table;
    table.Format(L"\\StringFileInfo\\%04x%04x\\", block.translation[0], block.translation[1]);
    if (path.Left(table.GetLength()).CompareNoCase(table) != 0) return nullptr;
    const CString name = path.Mid(table.GetLength());
    const wchar_t* text = name.CompareNoCase(L"FileDescription") == 0 ? block.fileDescription
                          : name.CompareNoCase(L"InternalName") == 0  ? block.internalName
                                                                      : nullptr;
    return text != nullptr && *text != 0 ? text : nullptr;
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The file's block, or false with the last error set.
bool ReadBlock(LPCWSTR fileName, VersionBlock& block) {
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const HANDLE file = ::CreateFileW(fileName, GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const auto open = platform::FindOpenFile(file);
    const auto section = platform::ReadElfSection(open->fd.Get(), kSection, 4096);
    block = VersionBlock{};
    ReadStrings(open->fd.Get(), block);
    ::CloseHandle(file);
    platform::ModuleVersionRecord record{};
    if (!section || section->size() < sizeof record) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    std::memcpy(&record, section->data(), sizeof record);
    if (std::memcmp(record.tag, kRecordTag, sizeof kRecordTag) != 0)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);

    std::memcpy(block.tag, kBlockTag, sizeof kBlockTag);
    VS_FIXEDFILEINFO& fixed = block.fixed;
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    fixed.dwFileVersionMS = static_cast<DWORD>(record.parts[0]) << 16 | record.parts[1];
    fixed.dwFileVersionLS = static_cast<DWORD>(record.parts[2]) << 16 | record.parts[3];
    fixed.dwProductVersionMS = fixed.dwFileVersionMS;
    fixed.dwProductVersionLS = fixed.dwFileVersionLS;
    block.translation[0] = kVersionStringsLanguage;
    block.translation[1] = kVersionStringsCodePage;
    return true;
}

}  // namespace

DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, DWORD* handle) {
    if (handle != nullptr) *handle = 0;
    VersionBlock block;
    if (!ReadBlock(fileName, block)) return 0;
    SetLastError(ERROR_SUCCESS);
    return sizeof(VersionBlock);
}

BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, void* data) {
    if (data == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    VersionBlock block;
    if (!ReadBlock(fileName, block)) return FALSE;
    if (length < sizeof block) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(data, &block, sizeof block);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length) {
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    auto* versions = static_cast<VersionBlock*>(const_cast<void*>(block));
    if (std::memcmp(versions->tag, kBlockTag, sizeof kBlockTag) != 0)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    if (std::wcscmp(subBlock, L"\\") == 0) {
        *buffer = &versions->fixed;
        *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (CString(subBlock).CompareNoCase(L"\\VarFileInfo\\Translation") == 0) {
        *buffer = versions->translation;
        *length = sizeof versions->translation;
        return TRUE;
    }
    const wchar_t* text = FindText(*versions, subBlock);
    if (text == nullptr) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    *buffer = const_cast<wchar_t*>(text);
    *length = static_cast<UINT>(std::wcslen(text) + 1);
    return TRUE;
}
