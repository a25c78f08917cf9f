/*
 * Draws the standard message icons from formulas instead of bitmaps. A caller's id or message box
 * type picks an entry of kStock, and Draw asks that entry's shape function for the colour at the
 * centre of each pixel. The shapes work in a unit square with y growing downwards, so the same
 * formulas serve any size.
 */
#include "platform/ui/windows/StockIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

namespace {

constexpr COLORREF kErrorRed = RGB(0xD3, 0x2F, 0x2F);
constexpr COLORREF kWarningYellow = RGB(0xF9, 0xC8, 0x0E);
constexpr COLORREF kInformationBlue = RGB(0x1E, 0x63, 0xC8);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0x20, 0x20, 0x20);

// The radius of 0.47 leaves a margin of 0.03 on each side, about one pixel in a 32-pixel icon.
bool InDisc(double x, double y) { return std::hypot(x - 0.5, y - 0.5) <= 0.47; }

// Projects the point onto the segment and clamps the projection to its ends, which rounds the
// stroke's tips. The ends must differ, since the squared length is a divisor.
bool NearSegment(double x, double y, double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double along =
        std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x0 + along * dx), y - (y0 + along * dy)) <= width / 2;
}

COLORREF ErrorMark(double x, double y) {
    if (!InDisc(x, y)) return CLR_INVALID;
    const bool cross =
        NearSegment(x, y, 0.3, 0.3, 0.7, 0.7, 0.13) || NearSegment(x, y, 0.7, 0.3, 0.3, 0.7, 0.13);
    return cross ? kWhite : kErrorRed;
}

COLORREF WarningMark(double x, double y) {
    // A triangle standing on its base, its apex at the top middle.
    const double half = (y - 0.06) * 0.5 / 0.88;
    // The half width grows linearly from the apex: at y = 0.5 it is 0.44 * 0.5 / 0.88 = 0.25, so x
    // from 0.25 to 0.75 is inside. At the base, 0.94, it reaches 0.5.
    if (y < 0.06 || y > 0.94 || std::abs(x - 0.5) > half) return CLR_INVALID;
    const bool mark =
        NearSegment(x, y, 0.5, 0.36, 0.5, 0.66, 0.11) || std::hypot(x - 0.5, y - 0.81) <= 0.065;
    return mark ? kBlack : kWarningYellow;
}

COLORREF InformationMark(double x, double y) {
    if (!InDisc(x, y)) return CLR_INVALID;
    const bool mark =
        NearSegment(x, y, 0.5, 0.45, 0.5, 0.76, 0.12) || std::hypot(x - 0.5, y - 0.28) <= 0.07;
    return mark ? kWhite : kInformationBlue;
}

COLORREF QuestionMark(double x, double y) {
    if (!InDisc(x, y)) return CLR_INVALID;
    const double ring = std::hypot(x - 0.5, y - 0.38);
    // The hook is a ring with its lower left quarter cut away; the short stem starts inside the
    // ring's bottom edge, so the two join.
    const bool hook = (ring >= 0.1 && ring <= 0.2 && !(y > 0.38 && x < 0.5)) ||
                      NearSegment(x, y, 0.5, 0.53, 0.5, 0.64, 0.1);
    const bool mark = hook || std::hypot(x - 0.5, y - 0.78) <= 0.065;
    return mark ? kWhite : kInformationBlue;
}

// Each mark tells what a point of the unit square shows: a colour, or nothing (CLR_INVALID).
struct Stock {
    std::uintptr_t id;
    const wchar_t* name;
    COLORREF (*shape)(double, double);
};

constexpr Stock kStock[] = {{32513, L"error", &ErrorMark},
                            {32514, L"question", &QuestionMark},
                            {32515, L"warning", &WarningMark},
                            {32516, L"information", &InformationMark}};

HICON Draw(const Stock& stock, int width, int height) {
    auto* icon = new KestIcon{width, height, {}, stock.name};
    // Pixels go in row by row from the top, and points outside the mark are stored as CLR_INVALID,
    // so the list has exactly width * height entries.
    icon->pixels.reserve(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            icon->pixels.push_back(stock.shape((column + 0.5) / width, (row + 0.5) / height));
    return icon;
}

}  // namespace

HICON StockIcon(LPCWSTR id, int width, int height) {
    // The id is a number carried in a pointer, so it is compared and never dereferenced.
    const auto number = reinterpret_cast<std::uintptr_t>(id);
    // Checked before Draw, which divides by both sizes.
    if (width <= 0 || height <= 0) return nullptr;
    for (const Stock& stock : kStock)
        if (stock.id == number) return Draw(stock, width, height);
    return nullptr;
}

HICON MessageBoxIcon(UINT type, int size) {
    // The mask drops the button and default-button bits that share the type value.
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR:
            return StockIcon(IDI_ERROR, size, size);
        case MB_ICONQUESTION:
            return StockIcon(IDI_QUESTION, size, size);
        case MB_ICONWARNING:
            return StockIcon(IDI_WARNING, size, size);
        case MB_ICONINFORMATION:
            return StockIcon(IDI_INFORMATION, size, size);
        default:
            return nullptr;
    }
}

}  // namespace platform::ui
