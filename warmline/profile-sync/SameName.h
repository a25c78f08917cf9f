#pragma once
// Records of the two models meet by name: exact and case-sensitive.

#include <algorithm>
#include <cwchar>
#include <vector>

namespace wl::sync {

inline bool SameName(const wchar_t* first, const wchar_t* second) {
    return std::wcscmp(first != nullptr ? first : L"", second != nullptr ? second : L"") == 0;
}

template <class Record>
bool NamedIn(const wchar_t* name, const std::vector<Record>& records) {
    return std::any_of(records.begin(), records.end(),
                       [name](const Record& record) { return SameName(name, record.GetName()); });
}

}  // namespace wl::sync
