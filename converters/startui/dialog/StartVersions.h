#pragma once
// The START versions the model registers names for, oldest first; an export targets one.

#include <vector>

namespace start {

const std::vector<const wchar_t*>& RegisteredStartVersions();

// The version an export targets unless the user picks another.
inline constexpr const wchar_t* kDefaultStartVersion = L"4.60";

}  // namespace start
