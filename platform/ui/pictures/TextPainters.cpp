/*
 * Draws static controls and edits, and the bordered field that goes under an edit or a grid.
 * PaintStatic tries the table of text-free shapes first, then replays the last paint of an
 * owner-drawn control, and only then draws a caption, if StaticCaptionArea yields an area for it.
 * PaintEdit lays its text over PaintField after turning the edit's style bits into a TextPlace.
 */
#include "platform/ui/controls/Edit.h"
#include "platform/ui/pictures/CaptionAreas.h"
#include "platform/ui/pictures/WindowPainters.h"

namespace platform::ui {

namespace {

constexpr int kEditMargin = 3;

// A static type drawn without text. `colour` is an index for GetSysColor, resolved at each paint.
struct StaticShape {
    DWORD kind;
    enum { Filled, Framed, Ruled, Columned } how;
    int colour;
};

constexpr StaticShape kShapes[] = {
    {SS_BLACKRECT, StaticShape::Filled, COLOR_WINDOWTEXT},
    {SS_GRAYRECT, StaticShape::Filled, COLOR_3DSHADOW},
    {SS_WHITERECT, StaticShape::Filled, COLOR_WINDOW},
    {SS_BLACKFRAME, StaticShape::Framed, COLOR_WINDOWTEXT},
    {SS_GRAYFRAME, StaticShape::Framed, COLOR_3DSHADOW},
    {SS_WHITEFRAME, StaticShape::Framed, COLOR_WINDOW},
    {SS_ETCHEDFRAME, StaticShape::Framed, COLOR_3DSHADOW},
    {SS_ETCHEDHORZ, StaticShape::Ruled, COLOR_3DSHADOW},
    {SS_ETCHEDVERT, StaticShape::Columned, COLOR_3DSHADOW},
};

// Returns true once the kind is drawn; false leaves the control to the caller's other cases.
bool PaintShape(const PaintedWindow& painted, Canvas& canvas, DWORD kind) {
    for (const StaticShape& shape : kShapes) {
        if (shape.kind != kind) continue;
        const COLORREF colour = GetSysColor(shape.colour);
        const RECT& r = painted.client;
        if (shape.how == StaticShape::Filled) canvas.Fill(r, colour);
        if (shape.how == StaticShape::Framed) canvas.Frame(r, colour);
        // The rule is one pixel high at the top of the client area, whose origin is 0,0.
        if (shape.how == StaticShape::Ruled) canvas.Fill(RECT{r.left, 0, r.right, 1}, colour);
        if (shape.how == StaticShape::Columned) canvas.Fill(RECT{0, r.top, 1, r.bottom}, colour);
        return true;
    }
    return false;
}

}  // namespace

void PaintStatic(const PaintedWindow& painted, Canvas& canvas) {
    // The static types are numbers, not separate flags, so the masked value is compared whole:
    // SS_GRAYRECT (5) contains the bit of SS_BLACKRECT (4).
    const DWORD kind = painted.style & SS_TYPEMASK;
    if (PaintShape(painted, canvas, kind)) return;
    if (kind == SS_OWNERDRAW) {
        PaintLastPaint(painted, canvas);
        return;
    }
    // Icons and pictures: the layer holds none to show.
    if (const auto area = StaticCaptionArea(painted.style, painted.client))
        canvas.Text(painted.text, area->rect, area->place, painted.font, painted.TextColor());
}

void PaintField(Canvas& canvas, const RECT& rect, bool enabled) {
    canvas.Fill(rect, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    // Drawn after the fill, which would otherwise cover the border.
    canvas.Frame(rect, GetSysColor(COLOR_3DSHADOW));
}

void PaintEdit(const PaintedWindow& painted, Canvas& canvas) {
    // A read-only edit gets the grey field of a disabled one, but its text stays dark, as
    // TextColor looks at `enabled` alone.
    const bool writable = painted.enabled && (painted.style & ES_READONLY) == 0;
    PaintField(canvas, painted.client, writable);
    const bool multiline = (painted.style & ES_MULTILINE) != 0;
    TextPlace place;
    place.align = (painted.style & ES_CENTER) != 0  ? TextPlace::Align::Center
                  : (painted.style & ES_RIGHT) != 0 ? TextPlace::Align::Right
                                                    : TextPlace::Align::Left;
    place.middle = !multiline;
    // With ES_AUTOHSCROLL a long line runs on sideways, so it is not wrapped.
    place.wrap = multiline && (painted.style & ES_AUTOHSCROLL) == 0;
    // One star for each character: "abcd" shows as "****".
    const std::wstring shown =
        (painted.style & ES_PASSWORD) != 0 ? std::wstring(painted.text.size(), L'*') : painted.text;
    RECT inside = painted.client;
    inside.left += kEditMargin;
    inside.right -= kEditMargin;
    if (multiline) inside.top += 1;
    canvas.Text(shown, inside, place, painted.font, painted.TextColor());
}

}  // namespace platform::ui
