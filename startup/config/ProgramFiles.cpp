#include "startup/config/ProgramFiles.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/base/modules/ModuleFile.h"

namespace startup {

CString ProgramPath(DWORD limit) {
    std::vector<wchar_t> buffer(limit + 1, 0);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), limit);
    if (length == 0 || length >= limit) return CString();
    return CString(buffer.data(), static_cast<int>(length));
}

int LastSeparator(const CString& path) {
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

CString ProgramFolder(DWORD limit) {
    const CString path = ProgramPath(limit);
    const int separator = LastSeparator(path);
    return separator < 0 ? CString() : path.Left(separator + 1);
}

CString FileBesideProgram(const wchar_t* extension) {
    constexpr DWORD kPathLimit = 520;
    const CString path = ProgramPath(kPathLimit);
    const int separator = LastSeparator(path);
    if (separator < 0) return CString();
    CString name = path.Mid(separator + 1);
    if (const int point = name.ReverseFind(L'.'); point >= 0) name = name.Left(point);
    return path.Left(separator) + L"\\" + name + extension;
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
