#pragma once
// Reading an exchange map's entries as numbers.

#include <optional>

#include "converters/zulu/ValueConversions.h"

namespace wl::zulu {

// The entry read as an integer as the C library reads it; nothing when the map lacks it.
std::optional<int> IntEntry(const CStringRecord& map, const CString& key);

}  // namespace wl::zulu
