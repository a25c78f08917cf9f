/*
 * Takes paths apart and checks names and filters purely as text, without touching the disk. Folder
 * and name come from the platform's splitter, while the extension is searched for in the whole
 * path.
 */
#include "common/files/FilePaths.h"

#include <vector>

#include "common/text/Tokens.h"
#include "platform/base/files/PathParts.h"

namespace cmnCommonFuncs {

namespace {

// Compares exact characters, so "A.XML" does not end in "xml".
bool EndsWith(const CString& text, const CString& end) { return text.str().ends_with(end.str()); }

}  // namespace

CString getFileName(const CString& path) { return CString(platform::SplitPath(path.str()).name); }

CString getFileNameWhithoutExt(const CString& path) {
    return CString(platform::SplitExtension(platform::SplitPath(path.str()).name).title);
}

CString getExtension(const CString& path) {
    // The last point counts: "a.tar.gz" gives ".gz", and ".cfg", with its point at 0, gives the
    // whole text.
    const int point = path.ReverseFind(L'.');
    return point >= 0 ? path.Mid(point) : CString();
}

CString getPathByFile(const CString& path) {
    return CString(platform::SplitPath(path.str()).FolderWithoutSeparator());
}

bool isValidFileName(CString name) {
    // The empty test comes first because the two index reads need a character. Blanks at the ends
    // are refused before Trim could hide them; Trim works on the function's own copy.
    if (name.IsEmpty() || name[0] == L' ' || name[name.GetLength() - 1] == L' ') return false;
    name.Trim();
    // "." and ".." name folders, and would lead a path out of its own.
    if (name.IsEmpty() || name == L"." || name == L"..") return false;
    return name.FindOneOf(L"<>?*|\\/:\"") < 0;
}

bool checkFilter(const CString& path, const CString& filter) {
    if (filter == L"*.*") return true;
    const CString fileName = getFileName(path);
    // For "*.xml;*.txt" the first mask splits into "*" and "xml", and "C:\a\b.xml" matches by its
    // ending. A mask without exactly two parts is passed over, and the next one is tried.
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
