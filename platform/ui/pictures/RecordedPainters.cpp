/*
 * Draws two sorts of window whose look comes from recorded drawing: those known only by their last
 * paint, and the property grid. ReplayDrawn walks the DrawnItems in their recorded order and
 * Replay turns each into canvas calls, so later items cover earlier ones. PaintPropertyGrid lays
 * down the field, the group backgrounds and the row lines first, then has the grid draw its list
 * into a fresh device context, replays that on top and ends with the scroll bar.
 */
#include <cmath>

#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/pictures/WindowPainters.h"

namespace platform::ui {

namespace {

constexpr UINT kWordBreak = 0x0010;

// DT_VCENTER counts only together with DT_SINGLELINE, and word break only without it. For example
// DT_CENTER | DT_VCENTER | DT_SINGLELINE gives centred, middle and unwrapped text; without
// DT_SINGLELINE the same text starts at the top.
TextPlace PlaceOf(UINT format) {
    TextPlace place;
    place.align = (format & DT_CENTER) != 0  ? TextPlace::Align::Center
                  : (format & DT_RIGHT) != 0 ? TextPlace::Align::Right
                                             : TextPlace::Align::Left;
    const bool single = (format & DT_SINGLELINE) != 0;
    place.middle = single && (format & DT_VCENTER) != 0;
    place.wrap = !single && (format & kWordBreak) != 0;
    place.prefix = (format & DT_NOPREFIX) == 0;
    return place;
}

void Replay(Canvas& canvas, const DrawnItem& item, const GlyphFont& font) {
    switch (item.kind) {
        case DrawnItem::Text: {
            // A copy, so that one item's weight and height do not carry over to the next.
            GlyphFont selected = font;
            selected.bold = item.fontWeight >= FW_BOLD;
            // A recorded height of 0 keeps the em of the window's own font.
            if (item.fontHeight != 0)
                selected.em = static_cast<int>(std::lround(FontEm(item.fontHeight)));
            canvas.Text(item.text, item.rect, PlaceOf(item.format), selected, item.textColor);
            return;
        }
        case DrawnItem::FilledRect:
            canvas.Fill(item.rect, item.fill);
            return;
        case DrawnItem::CheckBox:
            PaintCheckMark(canvas, item.rect, item.checked, item.enabled != FALSE);
            return;
        case DrawnItem::Edge:
            // For an edge, `fill` holds BDR_ flags and not a colour; either sunken bit makes the
            // whole edge sunken.
            if ((item.fill & (BDR_SUNKENOUTER | BDR_SUNKENINNER)) != 0)
                canvas.Sunken(item.rect);
            else
                canvas.Raised(item.rect);
            return;
        case DrawnItem::Frame:
            canvas.Frame(item.rect, item.fill);
            return;
        case DrawnItem::Rectangle:
            // Only the outline is drawn, in the item's text colour.
            canvas.Frame(item.rect, item.textColor);
            return;
        case DrawnItem::Image:
            canvas.Image(item.pixels, item.rect.Width(), POINT{item.rect.left, item.rect.top});
            return;
        case DrawnItem::Polygon:
            canvas.Polygon(item.points, item.fill);
            return;
        case DrawnItem::FocusRect:
            return;  // a screen shows the focus only while the dialog has it
    }
}

void PaintGridRows(Canvas& canvas, const CMFCPropertyGridProperty& row, int nameWidth) {
    const CRect rect = row.GetRect();
    if (row.IsGroup()) {
        canvas.Fill(rect, GetSysColor(COLOR_BTNFACE));
    } else {
        canvas.Fill(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom},
                    GetSysColor(COLOR_3DLIGHT));
        // The divider is the last pixel column of the name part: with left 0 and nameWidth 100 it
        // is column 99.
        canvas.Fill(RECT{rect.left + nameWidth - 1, rect.top, rect.left + nameWidth, rect.bottom},
                    GetSysColor(COLOR_3DLIGHT));
    }
    // Rows nest, so the recursion reaches sub-items at any depth.
    for (int index = 0; index < row.GetSubItemsCount(); ++index)
        PaintGridRows(canvas, *row.GetSubItem(index), nameWidth);
}

}  // namespace

void ReplayDrawn(Canvas& canvas, const std::vector<DrawnItem>& drawn, const GlyphFont& font) {
    for (const DrawnItem& item : drawn) Replay(canvas, item, font);
}

void PaintLastPaint(const PaintedWindow& painted, Canvas& canvas) {
    ReplayDrawn(canvas, LastPaint(painted.window), painted.font);
}

void PaintPropertyGrid(const PaintedWindow& painted, Canvas& canvas) {
    // The rows live in the C++ wrapper, so a window without an attached grid object is left
    // undrawn.
    auto* grid = dynamic_cast<CMFCPropertyGridCtrl*>(CWnd::FromHandlePermanent(painted.window));
    if (grid == nullptr) return;
    PaintField(canvas, painted.client, painted.enabled);
    // Captions left of the divider, values right of it, as the grid draws them.
    for (int index = 0; index < grid->GetPropertyCount(); ++index)
        PaintGridRows(canvas, *grid->GetProperty(index), grid->GetLeftColumnWidth());
    CDC dc;
    grid->OnDrawList(&dc);
    ReplayDrawn(canvas, dc.Drawn(), painted.font);
    if (const CRect bar = grid->GetVertScrollRect(); !bar.IsRectEmpty())
        PaintScrollBar(canvas, bar, grid->GetListAreaHeight(), grid->GetRowsHeight(),
                       painted.enabled);
}

}  // namespace platform::ui
