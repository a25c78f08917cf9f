#include "platform/base/modules/FileVersion.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/files/HandleTable.h"
#include "platform/base/modules/ElfSection.h"
#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

constexpr char kSection[] = ".kest_version";
constexpr char kStringsSection[] = ".kest_verstr";
constexpr char kRecordTag[8] = {'K', 'E', 'S', 'T', 'V', 'E', 'R', '\0'};
constexpr char kStringsTag[8] = {'K', 'E', 'S', 'T', 'S', 'T', 'R', '\0'};
constexpr char kBlockTag[8] = {'K', 'E', 'S', 'T', 'V', 'B', 'L', 'K'};
constexpr char kSpecialBuildSection[] = ".kest_special_build";
constexpr char kSpecialBuildTag[8] = {'K', 'E', 'S', 'T', 'S', 'P', 'B', '\0'};

// What GetFileVersionInfoW hands out. Empty texts are texts the module does not declare.
struct VersionBlock {
    char tag[8];
    VS_FIXEDFILEINFO fixed;
    WORD translation[2];
    wchar_t fileDescription[256];
    wchar_t internalName[64];
    wchar_t specialBuild[platform::kSpecialBuildLimit];
};

template <std::size_t N>
void CopyText(wchar_t (&target)[N], const char* utf8, std::size_t room) {
    const std::wstring text = platform::Utf8ToWide(std::string_view(utf8, strnlen(utf8, room)));
    const std::size_t length = std::min(text.size(), N - 1);
    std::wmemcpy(target, text.data(), length);
    target[length] = 0;
}

// The record a section holds, when the section is there and carries the record's tag.
template <class Record>
std::optional<Record> ReadRecord(int fd, const char* section, const char (&tag)[8]) {
    const auto bytes = platform::ReadElfSection(fd, section, 4096);
    Record record{};
    if (!bytes || bytes->size() < sizeof record) return std::nullopt;
    std::memcpy(&record, bytes->data(), sizeof record);
    if (std::memcmp(record.tag, tag, sizeof tag) != 0) return std::nullopt;
    return record;
}

void ReadStrings(int fd, VersionBlock& block) {
    if (const auto strings =
            ReadRecord<platform::ModuleVersionStrings>(fd, kStringsSection, kStringsTag)) {
        CopyText(block.fileDescription, strings->fileDescription, sizeof strings->fileDescription);
        CopyText(block.internalName, strings->internalName, sizeof strings->internalName);
    }
    if (const auto special = ReadRecord<platform::ModuleSpecialBuildRecord>(
            fd, kSpecialBuildSection, kSpecialBuildTag))
        CopyText(block.specialBuild, special->text, sizeof special->text);
}

// The text a string-table path names, or null.
const wchar_t* FindText(const VersionBlock& block, const CString& path) {
    CString table;
    table.Format(L"\\StringFileInfo\\%04x%04x\\", block.translation[0], block.translation[1]);
    if (path.Left(table.GetLength()).CompareNoCase(table) != 0) return nullptr;
    const CString name = path.Mid(table.GetLength());
    const wchar_t* text = name.CompareNoCase(L"FileDescription") == 0 ? block.fileDescription
                          : name.CompareNoCase(L"InternalName") == 0  ? block.internalName
                          : name.CompareNoCase(L"SpecialBuild") == 0  ? block.specialBuild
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
    const auto record =
        ReadRecord<platform::ModuleVersionRecord>(open->fd.Get(), kSection, kRecordTag);
    block = VersionBlock{};
    ReadStrings(open->fd.Get(), block);
    ::CloseHandle(file);
    if (!record) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);

    std::memcpy(block.tag, kBlockTag, sizeof kBlockTag);
    VS_FIXEDFILEINFO& fixed = block.fixed;
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    fixed.dwFileVersionMS = static_cast<DWORD>(record->parts[0]) << 16 | record->parts[1];
    fixed.dwFileVersionLS = static_cast<DWORD>(record->parts[2]) << 16 | record->parts[3];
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
