#include "platform/base/modules/FileVersion.h"

#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/VersionResource.h"
#include "platform/base/strings/CString.h"

namespace {

constexpr char kBlockTag[8] = {'K', 'E', 'S', 'T', 'V', 'B', 'L', 'K'};

// What GetFileVersionInfoW hands out: this header, the translation pairs, then each text as
// its path and value, both terminated, wide as the caller reads them.
struct BlockHeader {
    char tag[8];
    VS_FIXEDFILEINFO fixed;
    DWORD translationCount;
    DWORD stringCount;
};

void Append(std::vector<BYTE>& block, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const BYTE*>(data);
    block.insert(block.end(), bytes, bytes + size);
}

void AppendText(std::vector<BYTE>& block, const std::wstring& text) {
    const DWORD count = static_cast<DWORD>(text.size());
    Append(block, &count, sizeof count);
    Append(block, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

std::vector<BYTE> MakeBlock(const platform::VersionResource& version) {
    BlockHeader header{};
    std::memcpy(header.tag, kBlockTag, sizeof kBlockTag);
    header.fixed = version.fixed;
    header.translationCount = static_cast<DWORD>(version.translations.size());
    header.stringCount = static_cast<DWORD>(version.strings.size());
    std::vector<BYTE> block;
    Append(block, &header, sizeof header);
    for (const auto& [language, codePage] : version.translations) {
        const WORD pair[2] = {language, codePage};
        Append(block, pair, sizeof pair);
    }
    for (const platform::VersionString& text : version.strings) {
        AppendText(block, L"\\StringFileInfo\\" + text.table + L"\\" + text.name);
        AppendText(block, text.value);
    }
    return block;
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The file's block, or nullopt with the last error set.
std::optional<std::vector<BYTE>> ReadBlock(LPCWSTR fileName) {
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND), std::nullopt;
    if (GetFileAttributesW(fileName) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    try {
        const auto bytes = platform::ReadEmbeddedResources(fileName);
        if (bytes)
            for (const platform::ResourceEntry& entry : platform::ReadResourceFile(*bytes))
                if (entry.type == platform::ResourceId{platform::kTypeVersion, {}})
                    return MakeBlock(platform::ReadVersionResource(entry.data));
    } catch (const platform::ResourceFormatError&) {
        return Fail(ERROR_RESOURCE_DATA_NOT_FOUND), std::nullopt;
    }
    return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND), std::nullopt;
}

// Reads the block's texts one after another: path, value, path, value...
class TextWalk {
public:
    explicit TextWalk(const BYTE* at) : m_at(at) {}
    const wchar_t* Next(UINT& count) {
        DWORD length = 0;
        std::memcpy(&length, m_at, sizeof length);
        const auto* text = reinterpret_cast<const wchar_t*>(m_at + sizeof length);
        m_at += sizeof length + (length + 1) * sizeof(wchar_t);
        count = length;
        return text;
    }

private:
    const BYTE* m_at;
};

}  // namespace

DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, DWORD* handle) {
    if (handle != nullptr) *handle = 0;
    const auto block = ReadBlock(fileName);
    if (!block) return 0;
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(block->size());
}

BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, void* data) {
    if (data == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    const auto block = ReadBlock(fileName);
    if (!block) return FALSE;
    if (length < block->size()) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(data, block->data(), block->size());
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length) {
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    auto* bytes = static_cast<BYTE*>(const_cast<void*>(block));
    auto* header = reinterpret_cast<BlockHeader*>(bytes);
    if (std::memcmp(header->tag, kBlockTag, sizeof kBlockTag) != 0)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    BYTE* translations = bytes + sizeof(BlockHeader);
    if (std::wcscmp(subBlock, L"\\") == 0) {
        *buffer = &header->fixed;
        *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (CString(subBlock).CompareNoCase(L"\\VarFileInfo\\Translation") == 0) {
        if (header->translationCount == 0) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
        *buffer = translations;
        *length = header->translationCount * 2 * sizeof(WORD);
        return TRUE;
    }
    TextWalk walk(translations + header->translationCount * 2 * sizeof(WORD));
    for (DWORD index = 0; index < header->stringCount; ++index) {
        UINT pathLength = 0;
        UINT valueLength = 0;
        const wchar_t* path = walk.Next(pathLength);
        const wchar_t* value = walk.Next(valueLength);
        if (CString(path).CompareNoCase(subBlock) != 0) continue;
        *buffer = const_cast<wchar_t*>(value);
        *length = valueLength + 1;
        return TRUE;
    }
    return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
}
