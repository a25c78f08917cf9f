#pragma once
// The tags before each value of the modeler's binary form (SAB), little-endian values after.

#include <cstdint>

namespace platform::db {

enum ModelerTag : std::uint8_t {
    kTagInt = 0x04,
    kTagDouble = 0x06,
    kTagText = 0x07,  // a length byte, then the characters
    kTagSet = 0x0A,
    kTagUnset = 0x0B,
    kTagPointer = 0x0C,
    kTagKind = 0x0D,
    kTagKindPart = 0x0E,
    kTagSubtypeStart = 0x0F,
    kTagSubtypeEnd = 0x10,
    kTagRecordEnd = 0x11,
    kTagLiteral = 0x12,  // a length of four bytes, then the characters
    kTagLocation = 0x13,
    kTagDirection = 0x14,
    kTagEnum = 0x15,
    kTagDouble2 = 0x17,
};

}  // namespace platform::db
