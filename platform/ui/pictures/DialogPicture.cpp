/*
 * Draws a live window into a new picture: border, caption bar, the window's own face, then its
 * children from the outside in. PictureOfWindow sets up a canvas for the whole picture and one for
 * the client area, and PaintChildren walks down the window tree with a narrower canvas at each
 * level, leaving each child to the painter that PainterOf picks. Fonts pass down the same way, a
 * window without one taking its parent's. The order matters, since later drawing covers earlier.
 */
#include "platform/ui/pictures/DialogPicture.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/ui/pictures/WindowPainters.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/WindowText.h"

namespace platform::ui {

namespace {

constexpr int kCaptionMargin = 6;

// Gives nullopt when the window has no font of its own or the handle cannot be read, so that the
// caller chooses the fallback. Weights from FW_BOLD up count as bold, all others as regular.
std::optional<GlyphFont> FontOf(HWND window) {
    LOGFONTW font;
    const auto handle = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (handle == nullptr || GetObjectW(handle, sizeof font, &font) == 0) return std::nullopt;
    const auto em = static_cast<int>(std::lround(FontEm(font.lfHeight)));
    return GlyphFont{em > 0 ? em : 11, font.lfWeight >= FW_BOLD};
}

GlyphFont DialogFont(HWND dialog, int pointSize) {
    if (auto own = FontOf(dialog)) return *own;
    return DialogPictureFont(pointSize);
}

RECT RectInParent(HWND window, HWND parent) {
    RECT rect;
    GetWindowRect(window, &rect);
    // Both corners go through the screen, as GetWindowRect answers in screen coordinates; the
    // result is in the parent's client coordinates, which Canvas::Within is given.
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    for (POINT& corner : corners) ScreenToClient(parent, &corner);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void PaintChildren(HWND parent, Canvas& canvas, const GlyphFont& inherited) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        // The child's own style bit is read, as IsWindowVisible would also ask about the windows
        // above it. A hidden child is skipped with everything inside it.
        if ((style & WS_VISIBLE) == 0) continue;
        Canvas inside = canvas.Within(RectInParent(child, parent));
        // A child clipped away altogether cannot have a visible descendant, as the clip only
        // narrows.
        if (!inside.Visible()) continue;
        PaintedWindow painted;
        painted.window = child;
        GetClientRect(child, &painted.client);
        painted.style = style;
        painted.text = WindowText(child);
        painted.font = FontOf(child).value_or(inherited);
        painted.enabled = IsWindowEnabled(child) != FALSE;
        PainterOf(child)(painted, inside);
        // Comes after the child's own painting, so its children lie on top. They inherit the font
        // just settled for it, not the dialog's.
        PaintChildren(child, inside, painted.font);
    }
}

}  // namespace

GlyphFont DialogPictureFont(int pointSize) {
    // Points are 72 to the inch and pixels are taken as 96, so 9 points make 12 pixels, and 8 make
    // 10.67, which MulDiv rounds to 11.
    if (pointSize > 0) return GlyphFont{MulDiv(pointSize, 96, 72), false};
    LOGFONTW font;
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // A negative lfHeight gives the height of the letters' em square, so the sign is turned to get
    // pixels.
    return GlyphFont{-font.lfHeight, false};
}

Picture PictureOfWindow(HWND window, int pointSize) {
    RECT client;
    // Throws for a window that is gone; WritePicture catches this and reports it.
    if (!IsWindow(window) || !GetClientRect(window, &client))
        throw std::invalid_argument("No window to take a picture of");
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    NONCLIENTMETRICSW metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const int border = metrics.iBorderWidth;
    // WS_CAPTION is two bits, one of them WS_BORDER, so both must be there: a window with only a
    // border has no caption bar.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? metrics.iCaptionHeight : 0;
    // A client area of 300 by 200 with a border of 1 and a caption of 22 makes a picture of 302 by
    // 224, its client area starting at 1,23.
    Picture picture(client.right + 2 * border, client.bottom + caption + 2 * border,
                    GetSysColor(COLOR_BTNFACE));
    Canvas whole(picture, POINT{0, 0}, RECT{0, 0, picture.Width(), picture.Height()});
    whole.Frame(RECT{0, 0, picture.Width(), picture.Height()}, GetSysColor(COLOR_3DSHADOW));
    if (caption > 0) {
        const RECT bar{border, border, picture.Width() - border, border + caption};
        whole.Fill(bar, GetSysColor(COLOR_HIGHLIGHT));
        const GlyphFont captionFont{-metrics.lfCaptionFont.lfHeight, false};
        // The right end stops one bar height short, which leaves a square for the closing cross.
        const RECT title{bar.left + kCaptionMargin, bar.top, bar.right - caption, bar.bottom};
        whole.Text(WindowText(window), title, TextPlace{}, captionFont,
                   GetSysColor(COLOR_HIGHLIGHTTEXT));
        if ((style & WS_SYSMENU) != 0) {
            TextPlace centred;
            centred.align = TextPlace::Align::Center;
            whole.Text(L"\u00D7", RECT{bar.right - caption, bar.top, bar.right, bar.bottom},
                       centred, captionFont, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
    }
    Canvas inside = whole.Within(
        RECT{border, border + caption, border + client.right, border + caption + client.bottom});
    // What the window paints on its own face, a picture behind the controls say, lies under
    // its children.
    UpdateWindow(window);
    PaintedWindow face;
    face.window = window;
    face.client = client;
    face.style = style;
    face.font = DialogFont(window, pointSize);
    PaintLastPaint(face, inside);
    PaintChildren(window, inside, face.font);
    return picture;
}

}  // namespace platform::ui
