#include "startup/registry/PathList.h"

#include <locale.h>

#include <cwctype>

namespace {

// The user's locale for letter case, made once; C.UTF-8 when the user's cannot be made.
locale_t CaseLocale() {
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_ALL_MASK, "", nullptr);
        return made != nullptr ? made : newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
    }();
    return locale;
}

}  // namespace

namespace startup {

CString LowerCase(const CString& text) {
    std::wstring lower = text.str();
    if (const locale_t locale = CaseLocale())
        for (wchar_t& ch : lower)
            ch = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(ch), locale));
    return CString(std::move(lower));
}

std::vector<CString> SplitPathList(const CString& list) {
    std::vector<CString> entries;
    int start = 0;
    while (start <= list.GetLength()) {
        int end = list.Find(L';', start);
        if (end < 0) end = list.GetLength();
        if (end > start) entries.push_back(list.Mid(start, end - start));
        start = end + 1;
    }
    return entries;
}

CString JoinPathList(const std::vector<CString>& entries) {
    CString list;
    for (const CString& entry : entries) list += entry + L";";
    return list;
}

int FindPathEntry(const std::vector<CString>& entries, const CString& entry) {
    const CString wanted = LowerCase(entry);
    for (size_t i = 0; i < entries.size(); ++i)
        if (LowerCase(entries[i]) == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace startup

bool UpdatePathList(const CString& folder, const CString& list, CString& result) {
    const CString plain = startup::LowerCase(folder);
    const CString withSubfolders = plain + L"\\...";
    std::vector<CString> entries = startup::SplitPathList(list);
    if (startup::FindPathEntry(entries, withSubfolders) >= 0) return false;
    if (const int found = startup::FindPathEntry(entries, plain); found >= 0)
        entries[found] = withSubfolders;
    else
        entries.insert(entries.begin(), withSubfolders);
    result = startup::JoinPathList(entries);
    return true;
}
