#pragma once
// Little-endian fields of a binary workbook's bytes; zero where a field runs past the end.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::office {

using FileBytes = std::vector<unsigned char>;

inline std::uint16_t U16(const FileBytes& bytes, std::size_t at) {
    return at + 2 <= bytes.size() ? static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8) : 0;
}

inline std::uint32_t U32(const FileBytes& bytes, std::size_t at) {
    return at + 4 <= bytes.size() ? static_cast<std::uint32_t>(U16(bytes, at)) |
                                        static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16
                                  : 0;
}

}  // namespace platform::office
