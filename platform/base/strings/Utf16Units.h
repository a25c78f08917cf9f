#pragma once
// Wide text written as UTF-16 straight into a writer's own buffer, by the rule WideToUtf16
// keeps: binary writers store many texts and a temporary string for each costs more than the
// text.

#include <cstddef>
#include <string_view>

namespace platform {

// The units WideToUtf16 gives for the text, stored from `out` in the machine's byte order;
// `out` has room for two units a character (four bytes). Returns the units written; no byte
// past them is touched.
std::size_t EncodeUtf16(std::wstring_view wide, unsigned char* out);

}  // namespace platform
