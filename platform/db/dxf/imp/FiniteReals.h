#pragma once
// A real the writer derives (an angle in degrees, a ratio) can overflow to infinity or
// become NaN; no reader takes such a file back, so a save is refused instead.

#include <optional>
#include <string_view>

namespace platform::db {

// The code of the first real group of the pairs' file text whose value is not a finite
// number, if any; `text` starts with a code line.
std::optional<int> FirstNonFiniteReal(std::string_view text);

}  // namespace platform::db
