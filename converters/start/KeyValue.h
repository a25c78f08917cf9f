#pragma once
// A key's value alone: its type, its bytes in the file and its real. An element keeps its keys
// so, 24 bytes each with nothing to destroy, and makes a whole key (StartTag.h) only for one a
// caller holds on to.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "converters/start/KeyText.h"
#include "converters/start/RealText.h"
#include "converters/start/ShortAnsiText.h"

namespace start {

struct KeyValue {
    enum Type : std::uint8_t { kUndefined = 0, kInteger = 1, kReal = 2, kText = 3 };

    std::uint8_t type = kUndefined;
    ShortAnsiText fileText;
    double real = -1.0;

    bool IsDefined() const { return type != kUndefined; }
    // Not kept apart: the real of an integer is exact, and otherwise -1 or the real truncated.
    int Int() const { return type == kReal ? Truncated(real) : static_cast<int>(real); }

    void Set(int value);
    // Inline: a build sets the same offsets on many pipes.
    void Set(const RealText& value) {
        type = kReal;
        real = value.Value();
        fileText = value.Bytes();
    }
    // A text, whose bytes may not spell it whole (Spells).
    void Set(const KeyText& value) {
        type = kText;
        real = -1.0;
        fileText = value.Bytes();
    }
    // A text whose bytes spell it; false, leaving the value as it was, for any other.
    bool SetText(std::wstring_view text);
    // Whether the bytes held spell the value whole, so that nothing else needs keeping for it.
    bool Spells() const { return type != kText || fileText.Spelled(); }

    // The value's text: a number's as the file writes it, a text's as its bytes spell it; "-1"
    // for none.
    std::wstring Text() const;

private:
    // Toward zero; a value beyond the int range, or not a number, gives -1.
    static int Truncated(double value) {
        if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max()))) return -1;
        return static_cast<int>(value);
    }
};

}  // namespace start
