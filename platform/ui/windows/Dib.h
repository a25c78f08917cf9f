#pragma once
// Device-independent bitmaps: the packed layout (a 40-byte header, a colour table for up to
// 8 bits a pixel, then rows padded to four bytes, from the bottom unless the height is
// negative) made into bitmaps and read back from them.

#include <cstdint>

#include "platform/ui/windows/Gdi.h"

// A device context handle; the layer's bitmaps do not depend on the device.
using HDC = void*;

struct BITMAPINFOHEADER {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD CBM_INIT = 0x04;
inline constexpr UINT DIB_RGB_COLORS = 0;

// A bitmap of the header's size; with CBM_INIT its pixels are read from `bits` with the
// colour table of `info`. Null for a size or a depth (1, 4, 8, 24, 32 bits, uncompressed)
// the layer does not take.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
// The bitmap's rows into `bits` in the header's layout (32 bits a pixel only); the number
// of rows copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
// The rows of `bits` into the bitmap; the number of rows set, 0 on failure.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);
