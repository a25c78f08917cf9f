#pragma once
// Application names in any letter case, compared and hashed as extended data compares them:
// equal when each pair of characters is equal or folds to the same letter. The names are
// nearly always ASCII, folded here without a call.

#include <cstddef>
#include <string_view>

#include "platform/base/strings/CString.h"

namespace platform::db {

inline wchar_t FoldedChar(wchar_t ch) {
    if (ch >= 0x80) return KestToLower(ch);
    return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch + 32) : ch;
}

struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view name) const noexcept {
        std::size_t hash = 14695981039346656037ULL;
        for (const wchar_t ch : name) {
            hash ^= static_cast<std::size_t>(FoldedChar(ch));
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const noexcept {
        if (a.size() != b.size()) return false;
        // Nearly always written in the same letters: compared whole first.
        if (a == b) return true;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && FoldedChar(a[i]) != FoldedChar(b[i])) return false;
        return true;
    }
};

}  // namespace platform::db
