/*
 * Decodes an uncompressed 24- or 32-bit image from raw bytes into colours with the top row first.
 * The header and the total size are checked before a pixel is read, so a truncated image gives
 * nothing rather than a part.
 */
#include "platform/ui/windows/DibPixels.h"

#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

std::optional<DibImage> ReadDib(const unsigned char* bytes, std::size_t size,
                                std::optional<int> rows, bool transparent) {
    // Builds a little-endian value from its highest byte down, whatever the alignment: bytes 28 00
    // 00 00 give 40.
    auto read = [bytes](std::size_t at, int count) {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i)
            value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
        return value;
    };
    if (bytes == nullptr || size < 40 || read(0, 4) < 40) return std::nullopt;
    const int width = static_cast<int>(static_cast<std::int32_t>(read(4, 4)));
    const int height = rows.value_or(static_cast<int>(static_cast<std::int32_t>(read(8, 4))));
    const int bits = static_cast<int>(read(14, 2));
    // A negative height is refused here too, unless `rows` replaces it. The limits also bound the
    // sizes computed below, to 4096 * 4 * 4096 bytes at most.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || (bits != 24 && bits != 32))
        return std::nullopt;
    const std::size_t stride =
        (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits / 8) + 3) / 4 * 4;
    // The header's first field is its own length, and the pixels are taken to follow it directly.
    const std::size_t start = read(0, 4);
    if (size < start + stride * static_cast<std::size_t>(height)) return std::nullopt;
    DibImage image{width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Rows are stored bottom up: in an image 10 high, output row 0 comes from stored row 9.
        const std::size_t line = start + stride * static_cast<std::size_t>(height - 1 - row);
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                line + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
            const bool clear = transparent && bits == 32 && bytes[at + 3] == 0;
            image.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)] =
                clear ? CLR_INVALID : RGB(bytes[at + 2], bytes[at + 1], bytes[at]);
        }
    }
    return image;
}

}  // namespace platform::ui
