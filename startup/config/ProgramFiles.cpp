#include "startup/config/ProgramFiles.h"

#include <climits>
#include <vector>

#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"

namespace startup {

CString ProgramPath(DWORD limit) {
    std::vector<wchar_t> buffer(limit + 1, 0);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), limit);
    if (length == 0 || length >= limit) return CString();
    return CString(buffer.data(), static_cast<int>(length));
}

CString ProgramFolder(DWORD limit) {
    const CString path = ProgramPath(limit);
    return CString(std::wstring(platform::SplitPath(path.str()).folder));
}

CString FileBesideProgram(const wchar_t* extension) {
    constexpr DWORD kPathLimit = 520;
    const CString path = ProgramPath(kPathLimit);
    const platform::PathSplit split = platform::SplitPath(path.str());
    if (split.folder.empty()) return CString();
    const std::wstring title(platform::SplitExtension(split.name).title);
    return CString(std::wstring(split.FolderWithoutSeparator()) + L"\\" + title + extension);
}

int LeadingNumber(const CString& text) {
    long long value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace startup
