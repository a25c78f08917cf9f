/*
 * Draws scroll bars, closed combo boxes, spin buttons, progress bars, tabs and page backgrounds
 * onto a Canvas. The painters that get a PaintedWindow take size, style, font and enabled state
 * from it, and ask the window by messages for the rest, such as ranges, positions and tab texts.
 * Scroll bars, combos and spins share one arrow button. Later fills cover earlier ones, so the
 * order of drawing counts: faces come before arrows, and the page frame before the tabs. Nothing
 * is kept between calls.
 */
#include <algorithm>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/ProgressCtrl.h"
#include "platform/ui/pictures/WindowPainters.h"

namespace platform::ui {

namespace {

constexpr int kTabPadding = 6;

enum class Pointing { Up, Down, Left, Right };

// A small solid triangle centred in the rectangle.
void PaintArrow(Canvas& canvas, const RECT& rect, Pointing pointing, COLORREF colour) {
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // Four one-pixel slices of 7, 5, 3 and 1 pixels, from the base to the tip. Pointing down at cy
    // = 10 they lie on rows 9, 10, 11 and 12; the other directions mirror or turn the same steps.
    for (int step = 0; step < 4; ++step) {
        const int across = 3 - step;
        const int along = step - 1;
        switch (pointing) {
            case Pointing::Down:
                canvas.Fill(RECT{cx - across, cy + along, cx + across + 1, cy + along + 1}, colour);
                break;
            case Pointing::Up:
                canvas.Fill(RECT{cx - across, cy - along, cx + across + 1, cy - along + 1}, colour);
                break;
            case Pointing::Right:
                canvas.Fill(RECT{cx + along, cy - across, cx + along + 1, cy + across + 1}, colour);
                break;
            case Pointing::Left:
                canvas.Fill(RECT{cx - along, cy - across, cx - along + 1, cy + across + 1}, colour);
                break;
        }
    }
}

void PaintArrowButton(Canvas& canvas, const RECT& rect, Pointing pointing, bool enabled) {
    canvas.Fill(rect, GetSysColor(COLOR_BTNFACE));
    canvas.Raised(rect);
    PaintArrow(canvas, rect, pointing, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

}  // namespace

// Draws both end buttons and then a thumb sized by shown / total. A bar 17 wide and 134 high
// leaves a track of 100, so 10 rows shown of 40 give a thumb of 25.
void PaintScrollBar(Canvas& canvas, const RECT& bar, int shown, int total, bool enabled) {
    const int width = bar.right - bar.left;
    canvas.Fill(bar, GetSysColor(COLOR_SCROLLBAR));
    // The buttons are squares as wide as the bar, so a bar no longer than two widths leaves no
    // track.
    const RECT up{bar.left, bar.top, bar.right, bar.top + width};
    const RECT down{bar.left, bar.bottom - width, bar.right, bar.bottom};
    PaintArrowButton(canvas, up, Pointing::Up, enabled);
    PaintArrowButton(canvas, down, Pointing::Down, enabled);
    // The thumb from the top, as long as the share of what is shown.
    const int track = down.top - up.bottom;
    // The buttons are already drawn here; without a track or a total there is no thumb, and the
    // division below never sees zero.
    if (total <= 0 || track <= 0) return;
    // The product is taken in 64 bits so that long lists do not overflow. The lower bound, half
    // the bar's width, is itself limited to the track, because std::clamp needs its low bound not
    // above its high one.
    const int thumb = std::clamp(static_cast<int>(static_cast<long long>(track) * shown / total),
                                 std::min(track, width / 2), track);
    const RECT box{bar.left, up.bottom, bar.right, up.bottom + thumb};
    canvas.Fill(box, GetSysColor(COLOR_BTNFACE));
    canvas.Raised(box);
}

namespace {

std::wstring TabText(HWND tabs, int index) {
    TCITEMW item;
    item.mask = TCIF_TEXT;
    return ItemText(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), item);
}

}  // namespace

// Paints the field and its drop button, then the text, or for an owner-drawn combo what its own
// drawing put into a CDC. A combo that does not answer with its parts is left unpainted.
void PaintComboBox(const PaintedWindow& painted, Canvas& canvas) {
    COMBOBOXINFO info;
    if (SendMessageW(painted.window, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) == 0)
        return;
    // The window reaches down over its list; the closed combo shows only its field.
    const int fieldHeight = static_cast<int>(SendMessageW(painted.window, CB_GETITEMHEIGHT,
                                                          static_cast<WPARAM>(-1), 0)) +
                            4;
    // A window lower than its field limits the height; field, button and text all use this value.
    const int height = std::min<int>(painted.client.bottom, fieldHeight);
    PaintField(canvas, RECT{0, 0, painted.client.right, height}, painted.enabled);
    RECT button = info.rcButton;
    button.bottom = height;
    PaintArrowButton(canvas, button, Pointing::Down, painted.enabled);
    const RECT item{info.rcItem.left + 3, 1, info.rcItem.right - 1, height - 1};
    const bool ownerDrawn = (painted.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    if (!ownerDrawn) {
        canvas.Text(painted.text, item, TextPlace{}, painted.font, painted.TextColor());
        return;
    }
    // The item's drawing is collected in a CDC first and then replayed on a canvas that ends at
    // the item's right edge, so it cannot run over the button.
    CDC dc;
    PaintCombo(painted.window, dc);
    Canvas field = canvas.Within(RECT{0, 0, info.rcItem.right, height});
    ReplayDrawn(field, dc.Drawn(), painted.font);
}

// Splits the client area into two arrow buttons. An odd pixel goes to the second one: a height of
// 17 gives 8 for up and 9 for down.
void PaintSpin(const PaintedWindow& painted, Canvas& canvas) {
    const RECT& r = painted.client;
    if ((painted.style & UDS_HORZ) != 0) {
        const int middle = r.right / 2;
        PaintArrowButton(canvas, RECT{0, 0, middle, r.bottom}, Pointing::Left, painted.enabled);
        PaintArrowButton(canvas, RECT{middle, 0, r.right, r.bottom}, Pointing::Right,
                         painted.enabled);
        return;
    }
    const int middle = r.bottom / 2;
    PaintArrowButton(canvas, RECT{0, 0, r.right, middle}, Pointing::Up, painted.enabled);
    PaintArrowButton(canvas, RECT{0, middle, r.right, r.bottom}, Pointing::Down, painted.enabled);
}

// Fills the part inside the one-pixel frame in proportion to the position. With 100 pixels inside,
// a range of 0 to 200 and position 50, `to` is 25 and the bar covers x from 1 up to 26. An empty
// range leaves the bar empty.
void PaintProgress(const PaintedWindow& painted, Canvas& canvas) {
    const RECT& r = painted.client;
    canvas.Fill(r, GetSysColor(COLOR_3DLIGHT));
    canvas.Frame(r, GetSysColor(COLOR_3DSHADOW));
    const int inner = std::max(0, static_cast<int>(r.right) - 2);
    int from = 0;
    int to = 0;
    if (MarqueeInterval(painted.window) > 0) {
        to = inner / 3;  // a block of the running marquee
    } else {
        PBRANGE range{0, 0};
        SendMessageW(painted.window, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
        const int position = static_cast<int>(SendMessageW(painted.window, PBM_GETPOS, 0, 0));
        // Measured from the low end, in 64 bits, so ranges that start below zero or are very wide
        // still give a correct share.
        const long long span = static_cast<long long>(range.iHigh) - range.iLow;
        if (span > 0)
            to = static_cast<int>(static_cast<long long>(inner) * (position - range.iLow) / span);
    }
    if (to > from)
        canvas.Fill(RECT{1 + from, 1, 1 + to, r.bottom - 1}, GetSysColor(COLOR_HIGHLIGHT));
}

// Frames the page first and then lays the tabs over its top edge from left to right, which lets
// the chosen tab wipe out the piece of edge beneath it.
void PaintTabs(const PaintedWindow& painted, Canvas& canvas) {
    const int count = static_cast<int>(SendMessageW(painted.window, TCM_GETITEMCOUNT, 0, 0));
    const int selected = static_cast<int>(SendMessageW(painted.window, TCM_GETCURSEL, 0, 0));
    const int tabHeight = GlyphLineHeight(painted.font) + kTabPadding;
    const COLORREF edge = GetSysColor(COLOR_3DSHADOW);
    canvas.Frame(RECT{0, tabHeight, painted.client.right, painted.client.bottom}, edge);
    TextPlace centred;
    centred.align = TextPlace::Align::Center;
    centred.prefix = true;
    int left = 2;
    for (int index = 0; index < count; ++index) {
        const std::wstring text = TabText(painted.window, index);
        // Measured without the prefix marks, since the text is drawn with `prefix` set and the
        // marks take no room there.
        const int width = GlyphLineWidth(WithoutPrefixes(text), painted.font) + 2 * kTabPadding;
        const bool chosen = index == selected;
        // The chosen tab stands a little higher and opens into the page below it.
        const RECT tab{chosen ? left - 2 : left, chosen ? 0 : 2, left + width + (chosen ? 2 : 0),
                       tabHeight + (chosen ? 1 : 0)};
        canvas.Fill(tab, GetSysColor(chosen ? COLOR_WINDOW : COLOR_BTNFACE));
        canvas.Frame(RECT{tab.left, tab.top, tab.right, tab.bottom + (chosen ? 0 : 1)}, edge);
        // With tabHeight 19 the page's top edge is row 19 and the chosen tab ends at 20, so this
        // strip clears just that row between the tab's sides.
        if (chosen)
            canvas.Fill(RECT{tab.left + 1, tab.bottom - 1, tab.right - 1, tab.bottom},
                        GetSysColor(COLOR_WINDOW));
        canvas.Text(text, tab, centred, painted.font, painted.TextColor());
        // Advances by the plain width, not by the enlarged rectangle, so choosing a tab does not
        // move the others.
        left += width;
    }
}

void PaintPage(const PaintedWindow& painted, Canvas& canvas) {
    canvas.Fill(painted.client, GetSysColor(COLOR_BTNFACE));
}

}  // namespace platform::ui
