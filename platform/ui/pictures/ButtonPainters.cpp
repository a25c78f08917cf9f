#include <cmath>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/pictures/WindowPainters.h"
#include "platform/ui/windows/ImageList.h"

namespace platform::ui {

namespace {

enum class ButtonLook { Push, Check, Radio, Group, OwnerDrawn };

ButtonLook LookOf(DWORD style) {
    switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return (style & BS_PUSHLIKE) != 0 ? ButtonLook::Push : ButtonLook::Check;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return (style & BS_PUSHLIKE) != 0 ? ButtonLook::Push : ButtonLook::Radio;
        case BS_GROUPBOX:
            return ButtonLook::Group;
        case BS_OWNERDRAW:
            return ButtonLook::OwnerDrawn;
        default:
            return ButtonLook::Push;
    }
}

int CheckOf(HWND window) { return static_cast<int>(SendMessageW(window, BM_GETCHECK, 0, 0)); }

// The mark's square, halfway down at the left, or at the right for a box whose text stands
// on its left (BS_LEFTTEXT).
RECT MarkBox(const RECT& client, DWORD style) {
    const int top = (client.bottom - kCheckMarkSize) / 2;
    const int left = (style & BS_LEFTTEXT) != 0 ? client.right - kCheckMarkSize : 0;
    return RECT{left, top, left + kCheckMarkSize, top + kCheckMarkSize};
}

RECT LabelBeside(const RECT& client, DWORD style) {
    if ((style & BS_LEFTTEXT) != 0)
        return RECT{client.left, client.top, client.right - kCheckMarkSize - 4, client.bottom};
    return RECT{kCheckMarkSize + 4, client.top, client.right, client.bottom};
}

void PaintPush(const PaintedWindow& painted, Canvas& canvas) {
    const bool down = (SendMessageW(painted.window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0 ||
                      ((painted.style & BS_PUSHLIKE) != 0 && CheckOf(painted.window) != 0);
    canvas.Fill(painted.client, GetSysColor(down ? COLOR_3DLIGHT : COLOR_BTNFACE));
    if ((painted.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        canvas.Frame(painted.client, GetSysColor(COLOR_HIGHLIGHT));
    } else if (down) {
        canvas.Sunken(painted.client);
    } else {
        canvas.Raised(painted.client);
    }
    // A button of an icon shows the icon in the middle instead of its text.
    const auto* icon =
        reinterpret_cast<const KestIcon*>(SendMessageW(painted.window, BM_GETIMAGE, IMAGE_ICON, 0));
    if ((painted.style & BS_ICON) != 0 && icon != nullptr) {
        const int left = (painted.client.right - icon->width) / 2;
        const int top = (painted.client.bottom - icon->height) / 2;
        for (int y = 0; y < icon->height; ++y)
            for (int x = 0; x < icon->width; ++x) {
                const COLORREF pixel = icon->pixels[static_cast<std::size_t>(y * icon->width + x)];
                if (pixel != CLR_INVALID)
                    canvas.Fill(RECT{left + x, top + y, left + x + 1, top + y + 1}, pixel);
            }
        return;
    }
    TextPlace place;
    place.align = TextPlace::Align::Center;
    place.prefix = true;
    canvas.Text(painted.text, painted.client, place, painted.font, painted.TextColor());
}

void PaintRadioMark(Canvas& canvas, const RECT& box, bool checked, bool enabled) {
    const double centre = (kCheckMarkSize - 1) / 2.0;
    const double radius = kCheckMarkSize / 2.0;
    const COLORREF ring = GetSysColor(COLOR_3DSHADOW);
    const COLORREF inside = GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    const COLORREF dot = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (int y = 0; y < kCheckMarkSize; ++y)
        for (int x = 0; x < kCheckMarkSize; ++x) {
            const double distance = std::hypot(x - centre, y - centre);
            if (distance > radius) continue;
            const COLORREF color =
                distance > radius - 1.2 ? ring : (checked && distance < radius / 2 ? dot : inside);
            canvas.Fill(RECT{box.left + x, box.top + y, box.left + x + 1, box.top + y + 1}, color);
        }
}

void PaintGroup(const PaintedWindow& painted, Canvas& canvas) {
    const int lineHeight = GlyphLineHeight(painted.font);
    RECT frame = painted.client;
    frame.top += lineHeight / 2;
    canvas.Frame(frame, GetSysColor(COLOR_3DSHADOW));
    const std::wstring caption = WithoutPrefixes(painted.text);
    if (caption.empty()) return;
    // The caption interrupts the frame's top line.
    const RECT label{8, 0, 8 + GlyphLineWidth(caption, painted.font) + 4, lineHeight};
    canvas.Fill(label, GetSysColor(COLOR_BTNFACE));
    TextPlace place;
    place.align = TextPlace::Align::Center;
    canvas.Text(caption, label, place, painted.font, painted.TextColor());
}

}  // namespace

void PaintCheckMark(Canvas& canvas, const RECT& box, int state, bool enabled) {
    canvas.Fill(box, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    canvas.Frame(box, GetSysColor(COLOR_3DSHADOW));
    const COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if (state == BST_CHECKED) {
        // A tick: down from the left to a third of the way, then up to the right.
        const int size = box.right - box.left;
        const int low = box.top + size * 3 / 4;
        for (int x = 3; x < size - 3; ++x) {
            const int turn = size / 2 - 2;
            const int y = x <= turn ? low - (turn - x) : low - (x - turn);
            canvas.Fill(RECT{box.left + x, y - 1, box.left + x + 1, y + 1}, ink);
        }
    } else if (state != BST_UNCHECKED) {
        canvas.Fill(RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, ink);
    }
}

void PaintButton(const PaintedWindow& painted, Canvas& canvas) {
    TextPlace beside;
    beside.prefix = true;
    switch (LookOf(painted.style)) {
        case ButtonLook::Push:
            PaintPush(painted, canvas);
            return;
        case ButtonLook::Check:
            PaintCheckMark(canvas, MarkBox(painted.client, painted.style), CheckOf(painted.window),
                           painted.enabled);
            canvas.Text(painted.text, LabelBeside(painted.client, painted.style), beside,
                        painted.font, painted.TextColor());
            return;
        case ButtonLook::Radio:
            PaintRadioMark(canvas, MarkBox(painted.client, painted.style),
                           CheckOf(painted.window) != 0, painted.enabled);
            canvas.Text(painted.text, LabelBeside(painted.client, painted.style), beside,
                        painted.font, painted.TextColor());
            return;
        case ButtonLook::Group:
            PaintGroup(painted, canvas);
            return;
        case ButtonLook::OwnerDrawn:
            // The parent draws it when it is painted, as the screen would show it now.
            SendMessageW(painted.window, WM_PAINT, 0, 0);
            PaintLastPaint(painted, canvas);
            return;
    }
}

}  // namespace platform::ui
