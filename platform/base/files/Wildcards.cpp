/*
 * Compares a name with a mask in one forward pass that returns to the latest star on a mismatch,
 * then retries names without a point against the mask less its ending.
 */
#include "platform/base/files/Wildcards.h"

namespace platform {

namespace {

bool MatchesPlain(std::wstring_view name, std::wstring_view mask) {
    constexpr auto npos = std::wstring_view::npos;
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starInMask = npos;
    std::size_t starInName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == L'?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == L'*') {
            starInMask = m++;
            starInName = n;
        } else if (starInMask != npos) {
            // Let the last star take one more character and try again.
            m = starInMask + 1;
            // With "aab" and "*ab" the star first takes nothing and "b" fails against the second
            // "a"; the star then takes one "a" and the rest matches.
            n = ++starInName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == L'*') ++m;
    return m == mask.size();
}

}  // namespace

bool MatchesWildcard(std::wstring_view name, std::wstring_view mask) {
    if (MatchesPlain(name, mask)) return true;
    if (name.find(L'.') != std::wstring_view::npos) return false;
    // "README" fails "*.*" as written, then matches the "*" that is left.
    if (mask.ends_with(L".*")) return MatchesPlain(name, mask.substr(0, mask.size() - 2));
    if (mask.ends_with(L'.')) return MatchesPlain(name, mask.substr(0, mask.size() - 1));
    return false;
}

bool HasWildcards(std::wstring_view text) {
    return text.find_first_of(L"*?") != std::wstring_view::npos;
}

}  // namespace platform
