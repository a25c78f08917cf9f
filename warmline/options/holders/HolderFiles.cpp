#include "warmline/options/holders/HolderFiles.h"

#include <cwchar>

#include "common/text/NumberText.h"
#include "platform/base/files/FileAttributes.h"

namespace wl::holders {

bool FileExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

double PointNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

double CommaNumber(const CString& text) {
    return PointNumber(cmnCommonFuncs::CorrectDataStr(text));
}

}  // namespace wl::holders
