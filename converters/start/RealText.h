#pragma once
// A real value that many keys take, as the offsets of pipes laid alike are: its bytes in the
// file are worked out once, not for each key.

#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "converters/start/ShortAnsiText.h"

namespace start {

class RealText {
public:
    // The text a key set from the number writes (DoubleChars).
    explicit RealText(double value);

    double Value() const { return m_value; }
    const ShortAnsiText& Bytes() const { return m_bytes; }

private:
    double m_value;
    ShortAnsiText m_bytes;
};

// The text of the last value asked for, kept for the next: a key set along a run of elements
// often takes the value the element before took.
class RecentRealText {
public:
    // Compared bit by bit: the same bits always make the same text. Made where it stays: a
    // copy of a text just made would wait for the stores of its bytes.
    const RealText& For(double value) {
        if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(m_text.Value()))
            std::construct_at(&m_text, value);
        return m_text;
    }

private:
    static_assert(std::is_trivially_destructible_v<RealText>);
    RealText m_text{0.0};
};

}  // namespace start
