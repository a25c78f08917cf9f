#pragma once
// Names in any letter case, compared and hashed without folding a copy: equal when each pair of
// characters is equal or folds to the same letter.

#include <cstddef>
#include <string_view>

#include "platform/base/strings/CString.h"

namespace platform::db {

// Extended data folds to lower case, the symbol tables to upper case, as their names were always
// compared; ASCII letters without a call.
inline wchar_t FoldedChar(wchar_t ch) {
    if (ch >= 0x80) return KestToLower(ch);
    return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch + 32) : ch;
}

inline wchar_t UpperFoldedChar(wchar_t ch) {
    if (ch >= 0x80) return KestToUpper(ch);
    return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - 32) : ch;
}

template <wchar_t (*Fold)(wchar_t)>
struct FoldedHashOf {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view name) const noexcept {
        std::size_t hash = 14695981039346656037ULL;  // FNV-1a
        for (const wchar_t ch : name) {
            hash ^= static_cast<std::size_t>(Fold(ch));
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

template <wchar_t (*Fold)(wchar_t)>
struct FoldedEqualOf {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const noexcept {
        if (a.size() != b.size()) return false;
        // Nearly always written in the same letters: compared whole first.
        if (a == b) return true;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && Fold(a[i]) != Fold(b[i])) return false;
        return true;
    }
};

using FoldedHash = FoldedHashOf<FoldedChar>;
using FoldedEqual = FoldedEqualOf<FoldedChar>;

}  // namespace platform::db
