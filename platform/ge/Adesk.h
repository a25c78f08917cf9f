/*
 * Aliases standard types: the numbered integers keep their width on every platform, while
 * GsMarker, IntPtr and UIntPtr follow the pointer size and Boolean is plain bool.
 */
#pragma once
// The CAD program's fixed-width scalar names.

#include <cstdint>

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
using GsMarker = std::intptr_t;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk

using ACHAR = wchar_t;
