#include "platform/base/modules/FileVersion.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

#include "platform/base/modules/ElfSection.h"
#include "platform/base/modules/HandleTable.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

constexpr char kSection[] = ".kest_version";
constexpr char kRecordTag[8] = {'K', 'E', 'S', 'T', 'V', 'E', 'R', '\0'};
constexpr char kBlockTag[8] = {'K', 'E', 'S', 'T', 'V', 'B', 'L', 'K'};
constexpr char kSpecialBuildSection[] = ".kest_special_build";
constexpr char kSpecialBuildTag[8] = {'K', 'E', 'S', 'T', 'S', 'P', 'B', '\0'};
constexpr wchar_t kSpecialBuildBlock[] = L"\\StringFileInfo\\041904b0\\SpecialBuild";

// What GetFileVersionInfoW hands out.
struct VersionBlock {
    char tag[8];
    VS_FIXEDFILEINFO fixed;
    bool hasSpecialBuild;
    wchar_t specialBuild[platform::kSpecialBuildLimit];
};

// The declared special-build text into the block, when the file has one.
void ReadSpecialBuild(int fd, VersionBlock& block) {
    const auto section = platform::ReadElfSection(fd, kSpecialBuildSection, 4096);
    platform::ModuleSpecialBuildRecord record{};
    if (!section || section->size() < sizeof record) return;
    std::memcpy(&record, section->data(), sizeof record);
    if (std::memcmp(record.tag, kSpecialBuildTag, sizeof kSpecialBuildTag) != 0) return;
    record.text[sizeof record.text - 1] = 0;
    const std::wstring text = platform::Utf8ToWide(record.text);
    const size_t length = std::min(text.size(), std::size(block.specialBuild) - 1);
    std::wmemcpy(block.specialBuild, text.c_str(), length);
    block.specialBuild[length] = 0;
    block.hasSpecialBuild = true;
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
    ReadSpecialBuild(open->fd.Get(), block);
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
    const auto* versions = static_cast<const VersionBlock*>(block);
    if (std::memcmp(versions->tag, kBlockTag, sizeof kBlockTag) != 0)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    if (versions->hasSpecialBuild && std::wcscmp(subBlock, kSpecialBuildBlock) == 0) {
        *buffer = const_cast<wchar_t*>(versions->specialBuild);
        *length = static_cast<UINT>(std::wcslen(versions->specialBuild) + 1);
        return TRUE;
    }
    if (std::wcscmp(subBlock, L"\\") != 0) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    *buffer = const_cast<VS_FIXEDFILEINFO*>(&versions->fixed);
    *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}
