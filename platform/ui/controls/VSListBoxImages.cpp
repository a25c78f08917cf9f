#include "platform/ui/controls/VSListBoxImages.h"

#include <cstdlib>

#include "platform/ui/controls/VSListBox.h"

namespace platform::ui {

namespace {

constexpr COLORREF kClear = CLR_INVALID;
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kCross = RGB(200, 30, 30);

// A new entry: a dotted frame.
COLORREF NewPixel(int x, int y) {
    const bool frame =
        (x == 3 || x == 12 || y == 3 || y == 12) && x >= 3 && x <= 12 && y >= 3 && y <= 12;
    return frame && (x + y) % 2 == 0 ? kInk : kClear;
}

// Delete: a red cross.
COLORREF DeletePixel(int x, int y) {
    const bool inside = x >= 4 && x <= 11 && y >= 4 && y <= 11;
    return inside && (std::abs(x - y) <= 1 || std::abs(x + y - 15) <= 1) ? kCross : kClear;
}

// An arrow pointing up: a head of five rows over a shaft two pixels wide.
COLORREF UpPixel(int x, int y) {
    if (y >= 3 && y <= 7) return x >= 7 - (y - 3) && x <= 8 + (y - 3) ? kInk : kClear;
    return y >= 8 && y <= 12 && (x == 7 || x == 8) ? kInk : kClear;
}

COLORREF DownPixel(int x, int y) { return UpPixel(x, kListButtonImageSize - 1 - y); }

}  // namespace

HBITMAP NewListButtonImage(UINT button) {
    COLORREF (*pixel)(int, int) = nullptr;
    switch (button) {
        case AFX_VSLISTBOX_BTN_NEW:
            pixel = NewPixel;
            break;
        case AFX_VSLISTBOX_BTN_DELETE:
            pixel = DeletePixel;
            break;
        case AFX_VSLISTBOX_BTN_UP:
            pixel = UpPixel;
            break;
        case AFX_VSLISTBOX_BTN_DOWN:
            pixel = DownPixel;
            break;
        default:
            break;
    }
    auto* image = new KestBitmap;
    image->width = image->height = kListButtonImageSize;
    for (int y = 0; y < kListButtonImageSize; ++y)
        for (int x = 0; x < kListButtonImageSize; ++x)
            image->pixels.push_back(pixel != nullptr ? pixel(x, y) : kClear);
    return image;
}

}  // namespace platform::ui
