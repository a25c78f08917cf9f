#include "import/credo/ClassifierSource.h"

#include <string>

#include "import/credo/CredoResource.h"
#include "import/support/DataTexts.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"

namespace credo {
namespace {

constexpr DWORD kPathSize = 260;
constexpr UINT kBlockSize = 4096;

std::wstring ClassifierFileBeside(HMODULE module) {
    wchar_t file[kPathSize] = {};
    const DWORD length = GetModuleFileNameW(module, file, kPathSize);
    // A path cut to the buffer would name another folder.
    if (length == 0 || length >= kPathSize) Support::ThrowLastSystemError();
    const platform::PathSplit split = platform::SplitPath(std::wstring_view(file, length));
    return std::wstring(split.folder) + kClassifierFileName;
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ReadWholeFile(const std::wstring& path) {
    CFile file(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    std::string bytes;
    char block[kBlockSize];
    for (UINT read; (read = file.Read(block, kBlockSize)) > 0;) bytes.append(block, read);
    return bytes;
}

}  // namespace

std::wstring LoadClassifierText(HMODULE module) {
    const std::wstring path = ClassifierFileBeside(module);
    if (IsFile(path)) return Support::DecodeUtf8(ReadWholeFile(path));
    return Support::LoadUtf8Resource(IDR_CREDO_CLASSIFIER);
}

}  // namespace credo
