#pragma once
// The drawing program's name patterns: "*" any run, "?" one character, "#" a digit, "@" a
// letter, "." a character that is neither, "[...]" one of a class ("[~...]" none of it,
// "a-z" ranges), "~" before a pattern negates it, "," separates alternatives and a reverse
// quote takes the next character literally. Letter case does not count.

#include <string_view>

namespace platform::ed {

bool MatchesCadWildcard(std::wstring_view text, std::wstring_view pattern);

}  // namespace platform::ed
