#pragma once
// Search masks as Win32 reads them: "*" stands for any run of characters, "?"
// for one; a mask ending in ".*" also takes a name without a point ("*.*"
// takes every name) and one ending in "." takes only names without a point.
// Characters compare exactly, as the disk's names do.

#include <string_view>

namespace platform {

bool MatchesWildcard(std::wstring_view name, std::wstring_view mask);

bool HasWildcards(std::wstring_view text);

}  // namespace platform
