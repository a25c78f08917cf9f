#pragma once
// The number that the digits of a name give.

#include <cstdint>

namespace wl {

// Every digit of the name, in order, read as one decimal number ("Н2-14" gives 214); 0 when
// there is none, the largest 32-bit number when the digits exceed it.
std::int32_t NumberOfName(const wchar_t* name);

}  // namespace wl
