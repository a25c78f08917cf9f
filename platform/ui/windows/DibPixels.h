#pragma once
// The pixels of a device-independent bitmap as resources hold it: a BITMAPINFOHEADER, then
// rows from the bottom up, blue, green, red (and alpha) a pixel. Bitmap and icon resources
// both store their images so.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/windows/WinTypes.h"

namespace platform::ui {

struct DibImage {
    int width = 0;
    int height = 0;
    // Top row first; a 32-bit pixel of no alpha is CLR_INVALID when `transparent` is asked.
    std::vector<COLORREF> pixels;
};

// `rows` is the number of rows to read (an icon's header counts its mask rows too); none
// when the header or the size is not of a 24- or 32-bit image.
std::optional<DibImage> ReadDib(const unsigned char* bytes, std::size_t size,
                                std::optional<int> rows = std::nullopt, bool transparent = false);

}  // namespace platform::ui
