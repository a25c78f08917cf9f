/*
 * Finds the classifier's text and returns it as a wide string. The path is built from the module's
 * own file name; a file found there is read whole as bytes and checked as UTF-8 before it is
 * decoded. Once the file is found, a failure to read or decode it leaves as an exception instead
 * of falling back to the built-in resource.
 */
#include "import/credo/ClassifierSource.h"

#include <algorithm>
#include <string>

#include "import/credo/CredoResource.h"
#include "import/support/DataTexts.h"
#include "import/support/Errors.h"
#include "import/support/Messages.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/Utf8.h"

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
    // The name is joined on directly, so the folder part must keep its trailing separator.
    return std::wstring(split.folder) + kClassifierFileName;
}

// A missing path and a folder of that name both give false, which sends the caller to the
// resource.
bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ReadWholeFile(const std::wstring& path) {
    CFile file(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    std::string bytes;
    char block[kBlockSize];
    // Appends only the count just read, since the rest of the block may hold older bytes.
    for (UINT read; (read = file.Read(block, kBlockSize)) > 0;) bytes.append(block, read);
    return bytes;
}

// A file in another encoding would decode into replacement characters, every description lost.
std::wstring DecodeClassifierFile(const std::wstring& path, const std::string& bytes) {
    bool invalid = false;
    const std::size_t valid = platform::ValidUtf8Prefix(bytes, invalid);
    if (valid < bytes.size()) {
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + valid, '\n');
        CString text;
        text.Format(Support::LoadMessage(IDS_CLASSIFIER_NOT_UTF8), path.c_str(),
                    static_cast<int>(line));
        throw Support::CError(text);
    }
    return Support::DecodeUtf8(bytes);
}

}  // namespace

std::wstring LoadClassifierText(HMODULE module) {
    const std::wstring path = ClassifierFileBeside(module);
    if (IsFile(path)) return DecodeClassifierFile(path, ReadWholeFile(path));
    return Support::LoadUtf8Resource(IDR_CREDO_CLASSIFIER);
}

}  // namespace credo
