#pragma once
// The value a rule file's text names, from a table of (text, value); the fallback for any
// other text.

#include <utility>

#include "platform/base/strings/CString.h"

namespace tracing {

// The comparison words of the assortment and tracing rule files, 0 to 5 in both.
inline constexpr std::pair<const wchar_t*, int> kComparisonWords[] = {
    {L"equal", 0},      {L"more", 1},       {L"less", 2},
    {L"equal-more", 3}, {L"equal-less", 4}, {L"not-equal", 5},
};
// Their value types; any other word reads as text (2).
inline constexpr std::pair<const wchar_t*, int> kValueTypeWords[] = {
    {L"int", 0},
    {L"double", 1},
    {L"string", 2},
};

template <class Table, class Value>
Value LookupName(const Table& table, const CString& text, Value fallback) {
    for (const auto& [name, value] : table) {
        if (text == name) return value;
    }
    return fallback;
}

}  // namespace tracing
