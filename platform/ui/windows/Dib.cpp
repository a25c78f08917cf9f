/*
 * Converts between packed bitmap rows and KestBitmap, which holds one COLORREF a pixel with the
 * top row first. CreateDIBitmap and SetDIBits both read through CopyRows, while GetDIBits writes
 * the other way. Both directions place rows with TargetRow, so the sign of the height means the
 * same in each. The device context and the usage argument have no effect.
 */
#include "platform/ui/windows/Dib.h"

#include <cstdlib>
#include <cstring>

namespace {

bool KnownDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, 12 bytes.
std::size_t Stride(int width, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

// The row of the bitmap that row `line` of the data holds.
int TargetRow(const BITMAPINFOHEADER& header, int line) {
    const int height = std::abs(header.biHeight);
    return header.biHeight < 0 ? line : height - 1 - line;
}

COLORREF ReadPixel(const BITMAPINFO& info, const BYTE* row, int x) {
    const int bits = info.bmiHeader.biBitCount;
    // These depths store the colour itself, blue first; the fourth byte of a 32-bit pixel is
    // ignored.
    if (bits >= 24) {
        const BYTE* at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
        return RGB(at[2], at[1], at[0]);
    }
    const int perByte = 8 / bits;
    const BYTE byte = row[x / perByte];
    // The leftmost pixel sits in the highest bits: at 4 bits a pixel, x = 0 shifts by 4 and x = 1
    // by 0. The colour table must have an entry for each index the data uses.
    const int shift = (perByte - 1 - x % perByte) * bits;
    const RGBQUAD& colour = info.bmiColors[(byte >> shift) & ((1 << bits) - 1)];
    return RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
}

bool Readable(const BITMAPINFO* info) {
    return info != nullptr && info->bmiHeader.biCompression == BI_RGB &&
           KnownDepth(info->bmiHeader.biBitCount) && info->bmiHeader.biWidth > 0 &&
           info->bmiHeader.biHeight != 0;
}

int CopyRows(KestBitmap& bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO& info) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    // Nothing is scaled or cropped, so the data must describe exactly the bitmap's size; the
    // height may have either sign.
    if (header.biWidth != bitmap.width || std::abs(header.biHeight) != bitmap.height) return 0;
    const std::size_t stride = Stride(header.biWidth, header.biBitCount);
    const auto* data = static_cast<const BYTE*>(bits);
    int copied = 0;
    // Lines past the bitmap's end are dropped: start 8 with 5 lines in a bitmap 10 high copies 2.
    for (UINT line = start; line < start + lines && static_cast<int>(line) < bitmap.height;
         ++line, ++copied) {
        const BYTE* row = data + stride * (line - start);
        const int target = TargetRow(header, static_cast<int>(line));
        for (int x = 0; x < bitmap.width; ++x)
            bitmap
                .pixels[static_cast<std::size_t>(target) * static_cast<std::size_t>(bitmap.width) +
                        static_cast<std::size_t>(x)] = ReadPixel(info, row, x);
    }
    return copied;
}

}  // namespace

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT) {
    if (header == nullptr || header->biWidth <= 0 || header->biHeight == 0 ||
        !KnownDepth(header->biBitCount))
        return nullptr;
    auto* bitmap = new KestBitmap;
    bitmap->width = header->biWidth;
    bitmap->height = std::abs(header->biHeight);
    // The pixels start black and stay so when no data is asked for, or when `info` is unreadable
    // or of another size than `header`; the bitmap is returned all the same.
    bitmap->pixels.assign(
        static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height), 0);
    if ((init & CBM_INIT) != 0 && bits != nullptr && Readable(info))
        CopyRows(*bitmap, 0, static_cast<UINT>(bitmap->height), bits, *info);
    return bitmap;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
    if (bitmap == nullptr || bits == nullptr || info == nullptr) return 0;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biBitCount != 32 || header.biCompression != BI_RGB ||
        header.biWidth != bitmap->width || std::abs(header.biHeight) != bitmap->height)
        return 0;
    auto* out = static_cast<BYTE*>(bits);
    int copied = 0;
    for (UINT line = start; line < start + lines && static_cast<int>(line) < bitmap->height;
         ++line, ++copied) {
        const int source = TargetRow(header, static_cast<int>(line));
        for (int x = 0; x < bitmap->width; ++x) {
            const COLORREF colour = bitmap->pixels[static_cast<std::size_t>(source) *
                                                       static_cast<std::size_t>(bitmap->width) +
                                                   static_cast<std::size_t>(x)];
            // Rows of 32-bit pixels are whole words already, so the offset needs no padding.
            BYTE* at = out + (static_cast<std::size_t>(line - start) *
                                  static_cast<std::size_t>(bitmap->width) +
                              static_cast<std::size_t>(x)) *
                                 4;
            at[0] = GetBValue(colour);
            at[1] = GetGValue(colour);
            at[2] = GetRValue(colour);
            at[3] = 0;
        }
    }
    return copied;
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT) {
    if (bitmap == nullptr || bits == nullptr || !Readable(info)) return 0;
    return CopyRows(*bitmap, start, lines, bits, *info);
}
