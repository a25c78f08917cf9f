#pragma once
// Texts of enumeration values, looked up in a small table.

#include <cstdint>
#include <initializer_list>

namespace wl {

struct ValueText {
    std::int64_t value;
    const wchar_t* text;
};

inline const wchar_t* LookupText(std::initializer_list<ValueText> table, std::int64_t value,
                                 const wchar_t* otherwise) {
    for (const ValueText& entry : table)
        if (entry.value == value) return entry.text;
    return otherwise;
}

// Text setters take C strings; a null one stands for the empty text.
inline const wchar_t* TextOrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

}  // namespace wl
