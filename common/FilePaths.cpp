#include "common/FilePaths.h"

#include <vector>

#include "common/Tokens.h"

namespace cmnCommonFuncs {

namespace {

int LastSeparator(const CString& path) { return static_cast<int>(path.str().find_last_of(L"\\/")); }

bool EndsWith(const CString& text, const CString& end) { return text.str().ends_with(end.str()); }

}  // namespace

CString getFileName(const CString& path) {
    const int cut = LastSeparator(path);
    return cut >= 0 ? path.Mid(cut + 1) : path;
}

CString getFileNameWhithoutExt(const CString& path) {
    const CString name = getFileName(path);
    const int point = name.ReverseFind(L'.');
    return point >= 0 ? name.Left(point) : name;
}

CString getExtension(const CString& path) {
    const int point = path.ReverseFind(L'.');
    return point >= 0 ? path.Mid(point) : CString();
}

CString getPathByFile(const CString& path) {
    const int cut = LastSeparator(path);
    return cut >= 0 ? path.Left(cut) : CString();
}

bool isValidFileName(CString name) {
    if (name.IsEmpty() || name[0] == L' ' || name[name.GetLength() - 1] == L' ') return false;
    name.Trim();
    // "." and ".." name folders, and would lead a path out of its own.
    if (name.IsEmpty() || name == L"." || name == L"..") return false;
    return name.FindOneOf(L"<>?*|\\/:\"") < 0;
}

bool checkFilter(const CString& path, const CString& filter) {
    if (filter == L"*.*") return true;
    const CString fileName = getFileName(path);
    for (const CString& mask : TokenString(filter, L";")) {
        if (mask.Find(L'.') < 0) continue;
        const std::vector<CString> parts = TokenString(mask, L".");
        if (parts.size() != 2) continue;
        const bool nameMatches = parts[0] == L"*" || parts[0] == fileName;
        if (nameMatches && EndsWith(path, parts[1])) return true;
    }
    return false;
}

}  // namespace cmnCommonFuncs
