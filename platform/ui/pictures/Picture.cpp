/*
 * Stores pixels as red, green and blue bytes without row padding and mixes colours into them.
 * Pixel and Blend check the bounds first, so callers may draw past the edges.
 */
#include "platform/ui/pictures/Picture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

Picture::Picture(int width, int height, COLORREF background) : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A picture needs a size");
    // Widened before multiplying, so large sizes do not overflow int.
    m_bytes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t at = 0; at < m_bytes.size(); at += 3) {
        m_bytes[at] = GetRValue(background);
        m_bytes[at + 1] = GetGValue(background);
        m_bytes[at + 2] = GetBValue(background);
    }
}

COLORREF Picture::Pixel(int x, int y) const {
    // CLR_INVALID is no RGB colour, so it cannot be mistaken for a pixel.
    if (!Contains(x, y)) return CLR_INVALID;
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 3;
    return RGB(m_bytes[at], m_bytes[at + 1], m_bytes[at + 2]);
}

void Picture::Blend(int x, int y, COLORREF color, unsigned coverage) {
    if (!Contains(x, y) || coverage == 0) return;
    coverage = std::min(coverage, 255u);
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 3;
    const std::uint8_t channels[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    // Adding 127 rounds to the nearest value: white at coverage 128 over black gives 32767 / 255,
    // which is 128.
    for (std::size_t c = 0; c < 3; ++c)
        m_bytes[at + c] = static_cast<std::uint8_t>(
            (channels[c] * coverage + m_bytes[at + c] * (255 - coverage) + 127) / 255);
}

}  // namespace platform::ui
