#pragma once
// The token stream of a geometry dump file: decimal numbers, each followed by one space, no
// header and no line breaks. The record count, then per record its item count, its kind and
// its items, each an item code and the value's tokens.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/dump/GeometryRecord.h"

namespace kest::geometry {

// Reals are written with the fewest of 16 or 17 significant digits that read back exactly.
std::string FormatDump(const std::vector<CGeometryRecord>& records);
// False for anything but a whole, well-formed stream: an unreadable token, a negative count, a
// count larger than the rest of the text could hold, an unknown item code, a stream that ends
// early (also inside its last token: the last token must be followed by white space) or goes
// on after the last record. White space of any kind separates tokens.
bool ParseDump(std::string_view text, std::vector<CGeometryRecord>& records);

}  // namespace kest::geometry
