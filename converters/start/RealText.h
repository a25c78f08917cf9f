#pragma once
// A real value that many keys take, as the offsets of pipes laid alike are: its bytes in the
// file are worked out once, not for each key.

#include <array>
#include <bit>
#include <cstddef>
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

// The texts of the last few values asked for, kept for the next: a key set along a run of
// elements often takes a value one of the elements just before took, as the offsets of a
// zigzag or of pipes laid side by side do. A text given stays as it is until the next ask.
class RecentRealText {
public:
    // Compared bit by bit: the same bits always make the same text. Made where it stays: a
    // copy of a text just made would wait for the stores of its bytes. A new value takes the
    // place of the one kept longest.
    const RealText& For(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (RealText& text : m_texts)
            if (bits == std::bit_cast<std::uint64_t>(text.Value())) return text;
        RealText& oldest = m_texts[m_next];
        m_next = (m_next + 1) % kKept;
        std::construct_at(&oldest, value);
        return oldest;
    }

private:
    static_assert(std::is_trivially_destructible_v<RealText>);
    static constexpr std::size_t kKept = 4;
    std::array<RealText, kKept> m_texts{RealText(0.0), RealText(0.0), RealText(0.0), RealText(0.0)};
    std::size_t m_next = 0;
};

}  // namespace start
