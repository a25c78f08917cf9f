/*
 * Paints a button control into a picture, in the look its style bits give it. PaintButton is the
 * way in: it sorts the style with ButtonLookOf and hands over to a painter for push faces, check
 * marks, radio marks or group frames, while an owner-drawn button is made to paint itself first.
 * The painters keep no state; they ask the live window for its check state, pressed state and
 * image by message, so the window must still exist. Marks are placed here but captions by
 * ButtonCaptionArea, and both read BS_LEFTTEXT and kCheckMarkSize, so a change to one side needs
 * the other.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/pictures/CaptionAreas.h"
#include "platform/ui/pictures/WindowPainters.h"
#include "platform/ui/windows/ImageList.h"

namespace platform::ui {

namespace {

int CheckOf(HWND window) { return static_cast<int>(SendMessageW(window, BM_GETCHECK, 0, 0)); }

// The mark's square, halfway down at the left, or at the right for a box whose text stands
// on its left (BS_LEFTTEXT).
RECT MarkBox(const RECT& client, DWORD style) {
    const int top = (client.bottom - kCheckMarkSize) / 2;
    const int left = (style & BS_LEFTTEXT) != 0 ? client.right - kCheckMarkSize : 0;
    return RECT{left, top, left + kCheckMarkSize, top + kCheckMarkSize};
}

// Borrows the pixels of the icon or bitmap the button holds, so it must not be kept past the
// painting.
struct ButtonImage {
    const std::vector<COLORREF>* pixels;
    int width;
    int height;
};

// Each kind is asked for only when its style bit is set. A button with the bit but no image yet
// gives nullopt, and PaintPush then falls back to the text.
std::optional<ButtonImage> ImageOf(const PaintedWindow& painted) {
    if ((painted.style & BS_ICON) != 0) {
        const auto* icon = reinterpret_cast<const KestIcon*>(
            SendMessageW(painted.window, BM_GETIMAGE, IMAGE_ICON, 0));
        if (icon != nullptr) return ButtonImage{&icon->pixels, icon->width, icon->height};
    }
    if ((painted.style & BS_BITMAP) != 0) {
        const auto* bitmap = reinterpret_cast<const KestBitmap*>(
            SendMessageW(painted.window, BM_GETIMAGE, IMAGE_BITMAP, 0));
        if (bitmap != nullptr) return ButtonImage{&bitmap->pixels, bitmap->width, bitmap->height};
    }
    return std::nullopt;
}

void PaintCaption(const PaintedWindow& painted, Canvas& canvas) {
    if (const auto area = ButtonCaptionArea(painted.style, painted.client))
        canvas.Text(painted.text, area->rect, area->place, painted.font, painted.TextColor());
}

void PaintPush(const PaintedWindow& painted, Canvas& canvas) {
    // A push-like check box or radio button stays down for as long as its check state is not zero,
    // the third state included, and not just while it is pressed.
    const bool down = (SendMessageW(painted.window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0 ||
                      ((painted.style & BS_PUSHLIKE) != 0 && CheckOf(painted.window) != 0);
    canvas.Fill(painted.client, GetSysColor(down ? COLOR_3DLIGHT : COLOR_BTNFACE));
    // A flat button, as a toolbar's, shows its frame only while it is down.
    if ((painted.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        // The default button keeps this frame even while pressed; then only the face colour tells
        // the two states apart.
        canvas.Frame(painted.client, GetSysColor(COLOR_HIGHLIGHT));
    } else if (down) {
        canvas.Sunken(painted.client);
    } else if ((painted.style & BS_FLAT) == 0) {
        canvas.Raised(painted.client);
    }
    // A button of an icon or a bitmap shows it in the middle instead of its text.
    if (const auto image = ImageOf(painted)) {
        const RECT& face = painted.client;
        // The halving takes the client rectangle to start at 0,0: an image 16 wide on a face 24
        // wide starts at x 4. A larger image gets a negative corner and is clipped evenly on both
        // sides.
        canvas.Image(*image->pixels, image->width,
                     POINT{(face.right - image->width) / 2, (face.bottom - image->height) / 2});
        return;
    }
    PaintCaption(painted, canvas);
}

// Colours each pixel by its distance from the centre: an outer ring, a dot within half the radius
// when checked, and the inside colour between. Were the mark 13 pixels wide, the centre would be 6
// and the radius 6.5: a distance above 5.3 is ring, one below 3.25 is dot.
void PaintRadioMark(Canvas& canvas, const RECT& box, bool checked, bool enabled) {
    const double centre = (kCheckMarkSize - 1) / 2.0;
    const double radius = kCheckMarkSize / 2.0;
    const COLORREF ring = GetSysColor(COLOR_3DSHADOW);
    const COLORREF inside = GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    const COLORREF dot = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (int y = 0; y < kCheckMarkSize; ++y)
        for (int x = 0; x < kCheckMarkSize; ++x) {
            const double distance = std::hypot(x - centre, y - centre);
            // The square's corners stay untouched, so what lies behind the round mark shows there.
            if (distance > radius) continue;
            const COLORREF color =
                distance > radius - 1.2 ? ring : (checked && distance < radius / 2 ? dot : inside);
            canvas.Fill(RECT{box.left + x, box.top + y, box.left + x + 1, box.top + y + 1}, color);
        }
}

void PaintGroup(const PaintedWindow& painted, Canvas& canvas) {
    const int lineHeight = GlyphLineHeight(painted.font);
    RECT frame = painted.client;
    // The top line runs through the middle of the caption's height, not above it.
    frame.top += lineHeight / 2;
    canvas.Frame(frame, GetSysColor(COLOR_3DSHADOW));
    // The marks are taken out here for measuring, so the place below leaves prefix off; a second
    // pass would lose the '&' that "&&" stands for.
    const std::wstring caption = WithoutPrefixes(painted.text);
    if (caption.empty()) return;
    // The caption interrupts the frame's top line.
    const RECT label{8, 0, 8 + GlyphLineWidth(caption, painted.font) + 4, lineHeight};
    // Must come after the frame and before the text, as it wipes out the piece of line behind the
    // caption. A caption 40 wide gets a label from 8 to 52, and centring leaves 2 pixels free on
    // either side.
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
        // With a box of 13, turn is 4 and low is 9 below the top: x 3 gives 8, x 4 gives 9, then y
        // climbs to 4 at x 9. Each step inks two pixels, y - 1 and y, which gives the stroke its
        // thickness.
        for (int x = 3; x < size - 3; ++x) {
            const int turn = size / 2 - 2;
            const int y = x <= turn ? low - (turn - x) : low - (x - turn);
            canvas.Fill(RECT{box.left + x, y - 1, box.left + x + 1, y + 1}, ink);
        }
    } else if (state != BST_UNCHECKED) {
        // The third state is a solid block, 3 pixels in from each side.
        canvas.Fill(RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, ink);
    }
}

void PaintButton(const PaintedWindow& painted, Canvas& canvas) {
    switch (ButtonLookOf(painted.style)) {
        case ButtonLook::Push:
            PaintPush(painted, canvas);
            return;
        case ButtonLook::Check:
            // The check state goes on whole, since a check box may be in its third state; a radio
            // mark needs only checked or not.
            PaintCheckMark(canvas, MarkBox(painted.client, painted.style), CheckOf(painted.window),
                           painted.enabled);
            PaintCaption(painted, canvas);
            return;
        case ButtonLook::Radio:
            PaintRadioMark(canvas, MarkBox(painted.client, painted.style),
                           CheckOf(painted.window) != 0, painted.enabled);
            PaintCaption(painted, canvas);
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
