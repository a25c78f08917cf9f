#include "platform/base/modules/FileVersion.h"

#include <cstring>
#include <cwchar>

#include "platform/base/modules/ElfSection.h"
#include "platform/base/files/HandleTable.h"
#include "platform/base/system/LastError.h"

namespace {

constexpr char kSection[] = ".kest_version";
constexpr char kRecordTag[8] = {'K', 'E', 'S', 'T', 'V', 'E', 'R', '\0'};
constexpr char kBlockTag[8] = {'K', 'E', 'S', 'T', 'V', 'B', 'L', 'K'};

// What GetFileVersionInfoW hands out.
struct VersionBlock {
    char tag[8];
    VS_FIXEDFILEINFO fixed;
};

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
    ::CloseHandle(file);
    platform::ModuleVersionRecord record{};
    if (!section || section->size() < sizeof record) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    std::memcpy(&record, section->data(), sizeof record);
    if (std::memcmp(record.tag, kRecordTag, sizeof kRecordTag) != 0)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);

    block = VersionBlock{};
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
    if (std::memcmp(versions->tag, kBlockTag, sizeof kBlockTag) != 0 ||
        std::wcscmp(subBlock, L"\\") != 0)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    *buffer = const_cast<VS_FIXEDFILEINFO*>(&versions->fixed);
    *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}
