#pragma once
// An RGB image, rows from the top, three bytes a pixel: what a picture of a window holds.

#include <cstdint>
#include <vector>

#include "platform/ui/windows/Rect.h"
#include "platform/ui/windows/WinTypes.h"

namespace platform::ui {

class Picture {
public:
    Picture(int width, int height, COLORREF background);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    COLORREF Pixel(int x, int y) const;
    // Mixes `color` over the pixel by `coverage` (0: nothing, 255: all of it).
    void Blend(int x, int y, COLORREF color, unsigned coverage);
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace platform::ui
