/*
 * Works out, from style bits and a client rectangle alone, where a button or static control puts
 * its caption and whether the caption fits there. No window is needed, so a template can be
 * measured before anything is created. ButtonLookOf sorts the button styles, the area functions
 * turn style into a rectangle and a TextPlace, and CaptionFits breaks the text with the same
 * TextLines that Canvas::Text uses, so measuring and drawing agree.
 */
#include "platform/ui/pictures/CaptionAreas.h"

#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/pictures/WindowPainters.h"

namespace platform::ui {

namespace {

// What a push button's frame keeps of its face from its text, and a group box's frame of
// its caption at either end.
constexpr int kPushMargin = 2;
// PaintGroup starts its label at the same 8 pixels with a number of its own, so the two must
// change together.
constexpr int kGroupIndent = 8;

}  // namespace

ButtonLook ButtonLookOf(DWORD style) {
    // The type is a number in the low bits, not a set of flags, so it is masked out and compared
    // whole.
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
        // Plain and default push buttons come here, as does any type not named above.
        default:
            return ButtonLook::Push;
    }
}

std::optional<CaptionArea> ButtonCaptionArea(DWORD style, const RECT& client) {
    // Starts from the whole client area, with text at the left and centred from top to bottom;
    // each look then changes only what differs.
    CaptionArea area{client, TextPlace{}};
    area.place.prefix = true;
    area.place.wrap = (style & BS_MULTILINE) != 0;
    switch (ButtonLookOf(style)) {
        case ButtonLook::Push:
            // A face of 100 by 24 leaves the text 2 to 98 across and 2 to 22 down.
            area.rect = RECT{client.left + kPushMargin, client.top + kPushMargin,
                             client.right - kPushMargin, client.bottom - kPushMargin};
            area.place.align = TextPlace::Align::Center;
            return area;
        case ButtonLook::Check:
        case ButtonLook::Radio:
            // Beside the mark, on the side BS_LEFTTEXT leaves it.
            if ((style & BS_LEFTTEXT) != 0)
                area.rect.right -= kCheckMarkSize + 4;
            else
                area.rect.left += kCheckMarkSize + 4;
            return area;
        case ButtonLook::Group:
            area.rect.left += kGroupIndent;
            area.rect.right -= kGroupIndent;
            // A group's caption sits on the top line of its frame and stays on one line, even when
            // BS_MULTILINE is set.
            area.place.middle = false;
            area.place.wrap = false;
            return area;
        case ButtonLook::OwnerDrawn:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CaptionArea> StaticCaptionArea(DWORD style, const RECT& client) {
    const DWORD kind = style & SS_TYPEMASK;
    // Only these kinds show their text; icons, frames and the like have no caption to measure.
    if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_SIMPLE &&
        kind != SS_LEFTNOWORDWRAP)
        return std::nullopt;
    CaptionArea area{client, TextPlace{}};
    area.place.align = kind == SS_CENTER  ? TextPlace::Align::Center
                       : kind == SS_RIGHT ? TextPlace::Align::Right
                                          : TextPlace::Align::Left;
    area.place.middle = (style & SS_CENTERIMAGE) != 0;
    // SS_SIMPLE and SS_LEFTNOWORDWRAP break only at line breaks in the text itself.
    area.place.wrap = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
    area.place.prefix = (style & SS_NOPREFIX) == 0;
    return area;
}

std::optional<CaptionArea> CaptionAreaOf(const std::wstring& className, DWORD style,
                                         const RECT& client) {
    if (SameClassName(className, L"Button")) return ButtonCaptionArea(style, client);
    if (SameClassName(className, L"Static")) return StaticCaptionArea(style, client);
    return std::nullopt;
}

// The slack widens both the breaking and the test, but not the height. With an area 60 by 24 and a
// slack of 3, lines may be 63 wide, yet two lines of 13 need 26 and do not fit. An empty text
// counts as one line and still needs its height.
bool CaptionFits(const std::wstring& text, const CaptionArea& area, const GlyphFont& font,
                 int slack) {
    const int width = area.rect.right - area.rect.left + slack;
    const std::vector<std::wstring> lines =
        TextLines(area.place.prefix ? WithoutPrefixes(text) : text, width, area.place.wrap, font);
    for (const std::wstring& line : lines)
        if (GlyphLineWidth(line, font) > width) return false;
    return static_cast<int>(lines.size()) * GlyphLineHeight(font) <=
           area.rect.bottom - area.rect.top;
}

}  // namespace platform::ui
