/*
 * Draws list boxes, list views with their headers, captioned editable lists and trees as rows on a
 * Canvas. The painters read the rows from the live control by messages, and PaintRowText gives
 * them the same margins and highlight. Check marks, state images and icons are placed around the
 * text: in a list view they push the cell's left edge to the right, in a tree they are set
 * leftwards from the label. Rows go onto an inner canvas with its own origin, which keeps them off
 * the frame. The controls are only queried, not changed.
 */
#include <algorithm>
#include <cstring>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/controls/VSListBox.h"
#include "platform/ui/pictures/WindowPainters.h"

namespace platform::ui {

namespace {

constexpr int kCellMargin = 4;
// The room that must be free left of a tree row's images before an expand box is drawn; the box is
// centred in it.
constexpr int kTreeIndent = 19;
constexpr int kTreeIcon = 16;
// Odd, so that the box has a middle pixel for the plus and minus: 9 / 2 is 4, giving 4 pixels
// either side of the centre.
constexpr int kExpandBox = 9;
constexpr UINT kStateChecked = 2;  // the second state image: a ticked box

// A row as the list shows it: the highlight behind a selected one.
void PaintRowText(Canvas& canvas, const std::wstring& text, const RECT& cell, bool selected,
                  const PaintedWindow& painted, TextPlace::Align align = TextPlace::Align::Left) {
    // The highlight fills the whole cell while the text keeps its margin, so callers pass the
    // outer cell and must not inset it themselves.
    if (selected) canvas.Fill(cell, GetSysColor(COLOR_HIGHLIGHT));
    TextPlace place;
    place.align = align;
    const RECT inside{cell.left + kCellMargin, cell.top, cell.right - kCellMargin, cell.bottom};
    canvas.Text(text, inside, place, painted.font,
                selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : painted.TextColor());
}

// Where an image of the list's size stands in a row: at `left`, halfway down.
POINT IconAt(int left, const RECT& row) {
    // A row from 0 to 20 puts the icon at 2; a row lower than the icon gives a top above the row.
    return POINT{left, (row.top + row.bottom - kTreeIcon) / 2};
}

RECT MarkAt(int left, const RECT& row) {
    const int top = (row.top + row.bottom - kCheckMarkSize) / 2;
    return RECT{left, top, left + kCheckMarkSize, top + kCheckMarkSize};
}

std::wstring ListViewText(HWND list, int row, int column) {
    // LVM_GETITEMTEXT takes the row from wParam and the column from the structure, so iSubItem
    // must be set before the call.
    LVITEMW item;
    item.iSubItem = column;
    return ItemText(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), item);
}

RECT CellOf(HWND list, int row, int column) {
    // LVM_GETSUBITEMRECT reads its question out of the rectangle it fills: the wanted part in
    // `left` and the column in `top`. Both must be set before each call.
    RECT cell{LVIR_LABEL, column, 0, 0};
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    return cell;
}

UINT RowState(HWND list, int row, UINT mask) {
    return static_cast<UINT>(
        SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), static_cast<LPARAM>(mask)));
}

HIMAGELIST ListImages(HWND list, int kind) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, kind, 0));
}

// A row's state image (the state list's own, else its check box) and its small icon, left of
// its text: the cell is narrowed by what they take.
void PaintListMarks(const PaintedWindow& painted, Canvas& canvas, int row, DWORD extended,
                    RECT& cell) {
    // The state image's number sits in bits 12 to 15 of the state, so 0x2000 becomes 2, a ticked
    // box.
    const UINT state = RowState(painted.window, row, LVIS_STATEIMAGEMASK) >> 12;
    if (HIMAGELIST states = ListImages(painted.window, LVSIL_STATE); states != nullptr) {
        if (state != 0)
            PaintListImage(canvas, states, static_cast<int>(state), IconAt(cell.left + 2, cell));
        // Taken off even when the row has no state image, so that the texts of all rows start at
        // the same place.
        cell.left += kTreeIcon + 2;
    } else if ((extended & LVS_EX_CHECKBOXES) != 0) {
        PaintCheckMark(canvas, MarkAt(cell.left + 2, cell),
                       state == kStateChecked ? BST_CHECKED : BST_UNCHECKED, painted.enabled);
        cell.left += kCheckMarkSize + 4;
    }
    // Comes after the state image because it starts from the edge already moved: in a cell at 0
    // with a state list, the edge is at 18, the icon stands at 20 and the text cell starts at 36.
    if (HIMAGELIST icons = ListImages(painted.window, LVSIL_SMALL); icons != nullptr) {
        LVITEMW item;
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        SendMessageW(painted.window, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        PaintListImage(canvas, icons, item.iImage, IconAt(cell.left + 2, cell));
        cell.left += kTreeIcon + 2;
    }
}

// What one row needs for painting, read in one go so that PaintTreeRow and PaintTreeItems judge by
// the same state.
struct TreeRow {
    HTREEITEM item;
    std::wstring text;
    UINT state = 0;
    bool hasChildren = false;
    int image = -1;
};

// Reads the item twice: first its state, child flag and images, then its text through ItemText
// with the mask reduced to text.
TreeRow ReadTreeRow(HWND tree, HTREEITEM item) {
    TVITEMW read;
    read.mask = TVIF_STATE | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    read.hItem = item;
    read.stateMask = ~0u;
    SendMessageW(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&read));
    // An item may declare children before any are inserted, so the flag is believed first;
    // otherwise a first child is looked for.
    const bool children = read.cChildren > 0 || SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                             reinterpret_cast<LPARAM>(item)) != 0;
    const int image = (read.state & TVIS_SELECTED) != 0 ? read.iSelectedImage : read.iImage;
    read.mask = TVIF_TEXT;
    return TreeRow{item, ItemText(tree, TVM_GETITEM, 0, read), read.state, children, image};
}

HTREEITEM NextTreeItem(HWND tree, UINT code, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// Works leftwards from the label: icon, state image or check box, then expand box. With the label
// at 60 and both images present, the icon stands at 44, the state image at 28, and the expand box
// is centred on 19. The text is painted last.
void PaintTreeRow(const PaintedWindow& painted, Canvas& canvas, const TreeRow& row) {
    // The item goes in where the rectangle comes out, as the message has it.
    RECT label{};
    std::memcpy(static_cast<void*>(&label), &row.item, sizeof row.item);
    // TRUE asks for the rectangle of the text alone, from which everything else is measured. An
    // item without a rectangle is skipped.
    if (SendMessageW(painted.window, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label)) == 0)
        return;
    int left = label.left;
    const auto images = reinterpret_cast<HIMAGELIST>(
        SendMessageW(painted.window, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    if (images != nullptr) {
        left -= kTreeIcon;
        PaintListImage(canvas, images, row.image, IconAt(left, label));
    }
    // A state image: the state list's own, else the check box of a tree of check boxes.
    const UINT stateImage = (row.state & TVIS_STATEIMAGEMASK) >> 12;
    const auto states = reinterpret_cast<HIMAGELIST>(
        SendMessageW(painted.window, TVM_GETIMAGELIST, TVSIL_STATE, 0));
    if (stateImage != 0 && states != nullptr) {
        left -= kTreeIcon;
        PaintListImage(canvas, states, static_cast<int>(stateImage), IconAt(left, label));
    } else if ((painted.style & TVS_CHECKBOXES) != 0 && stateImage != 0) {
        left -= kTreeIcon;
        PaintCheckMark(canvas, MarkAt(left + 1, label),
                       stateImage == kStateChecked ? BST_CHECKED : BST_UNCHECKED, painted.enabled);
    }
    // `left` has by now moved past the images, so the box keeps clear of them; with less than one
    // indent left there is no box.
    if ((painted.style & TVS_HASBUTTONS) != 0 && row.hasChildren && left >= kTreeIndent) {
        const int cx = left - kTreeIndent / 2;
        const int cy = (label.top + label.bottom) / 2;
        const RECT box{cx - kExpandBox / 2, cy - kExpandBox / 2, cx + kExpandBox / 2 + 1,
                       cy + kExpandBox / 2 + 1};
        canvas.Fill(box, GetSysColor(COLOR_WINDOW));
        canvas.Frame(box, GetSysColor(COLOR_3DSHADOW));
        // The horizontal stroke makes a minus; a collapsed item gets the vertical one as well and
        // shows a plus.
        canvas.Fill(RECT{cx - 2, cy, cx + 3, cy + 1}, GetSysColor(COLOR_WINDOWTEXT));
        if ((row.state & TVIS_EXPANDED) == 0)
            canvas.Fill(RECT{cx, cy - 2, cx + 1, cy + 3}, GetSysColor(COLOR_WINDOWTEXT));
    }
    // The label rectangle holds the text with two pixels either side.
    PaintedWindow lettering = painted;
    if ((row.state & TVIS_BOLD) != 0) lettering.font.bold = true;
    // The cell is widened to offset the margin PaintRowText takes off. A label from 60 to 100
    // gives a highlight from 58 to 102 and a text from 62 to 98.
    PaintRowText(
        canvas, row.text,
        RECT{label.left + 2 - kCellMargin, label.top, label.right - 2 + kCellMargin, label.bottom},
        (row.state & TVIS_SELECTED) != 0, lettering);
}

// The item and, while it is expanded, its children, one row each from the top.
void PaintTreeItems(const PaintedWindow& painted, Canvas& canvas, HTREEITEM first) {
    // Siblings are walked by the loop and levels by recursion. A null handle ends the loop, so an
    // empty tree draws nothing.
    for (HTREEITEM item = first; item != nullptr;
         item = NextTreeItem(painted.window, TVGN_NEXT, item)) {
        const TreeRow row = ReadTreeRow(painted.window, item);
        PaintTreeRow(painted, canvas, row);
        if ((row.state & TVIS_EXPANDED) != 0)
            PaintTreeItems(painted, canvas, NextTreeItem(painted.window, TVGN_CHILD, item));
    }
}

}  // namespace

// Draws rows one font line high until the client area is full: with a line of 13 and a client
// height of 50, rows 0 to 3 are drawn, the last one cut by the inner canvas.
void PaintListBox(const PaintedWindow& painted, Canvas& canvas) {
    PaintField(canvas, painted.client, painted.enabled);
    const int count = static_cast<int>(SendMessageW(painted.window, LB_GETCOUNT, 0, 0));
    const int selected = static_cast<int>(SendMessageW(painted.window, LB_GETCURSEL, 0, 0));
    const int height = GlyphLineHeight(painted.font);
    Canvas inside = canvas.Within(RECT{1, 1, painted.client.right - 1, painted.client.bottom - 1});
    for (int index = 0; index < count && index * height < painted.client.bottom; ++index) {
        const int length = static_cast<int>(SendMessageW(painted.window, LB_GETTEXTLEN, index, 0));
        // One character more than the length, because LB_GETTEXT also writes the closing null; the
        // resize afterwards drops it. An error length, which is negative, counts as an empty text.
        std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
        SendMessageW(painted.window, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(std::max(length, 0)));
        PaintRowText(inside, text,
                     RECT{0, index * height, painted.client.right - 2, (index + 1) * height},
                     index == selected, painted);
    }
}

// Draws the rows from the top index down, cell by cell, below the space of the header, which
// PaintHeader draws from the header's own window.
void PaintListView(const PaintedWindow& painted, Canvas& canvas) {
    canvas.Fill(painted.client,
                static_cast<COLORREF>(SendMessageW(painted.window, LVM_GETBKCOLOR, 0, 0)));
    canvas.Frame(painted.client, GetSysColor(COLOR_3DSHADOW));
    const auto header = reinterpret_cast<HWND>(SendMessageW(painted.window, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const int rows = static_cast<int>(SendMessageW(painted.window, LVM_GETITEMCOUNT, 0, 0));
    const auto extended =
        static_cast<DWORD>(SendMessageW(painted.window, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    const bool fullRow = (extended & LVS_EX_FULLROWSELECT) != 0;
    const int top = static_cast<int>(SendMessageW(painted.window, LVM_GETTOPINDEX, 0, 0));
    const int headerHeight = ListHeaderHeight(painted.window);
    Canvas inside =
        canvas.Within(RECT{1, headerHeight, painted.client.right - 1, painted.client.bottom - 1});
    // A negative top index is taken as row 0.
    for (int row = std::max(top, 0); row < rows; ++row) {
        const bool selected = (RowState(painted.window, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
        for (int column = 0; column < columns; ++column) {
            RECT cell = CellOf(painted.window, row, column);
            // Compared before the shift below, while the cell is still in the list's client
            // coordinates. Later rows lie lower still, so painting ends here.
            if (cell.top >= painted.client.bottom) return;
            // The inner canvas begins under the header, so its height comes off: with a header of
            // 20, a cell at 20 is drawn at 0.
            cell.top -= headerHeight;
            cell.bottom -= headerHeight;
            // Must precede the text, since it narrows the cell that text and highlight then use.
            // Only the first column carries marks.
            if (column == 0) PaintListMarks(painted, inside, row, extended, cell);
            // Without full-row selection the highlight stays in the first column.
            PaintRowText(inside, ListViewText(painted.window, row, column), cell,
                         selected && (fullRow || column == 0), painted);
            if ((extended & LVS_EX_GRIDLINES) != 0) {
                const auto lines =
                    static_cast<COLORREF>(SendMessageW(painted.window, LVM_GETOUTLINECOLOR, 0, 0));
                inside.Fill(RECT{cell.left, cell.bottom - 1, cell.right, cell.bottom}, lines);
                inside.Fill(RECT{cell.right - 1, cell.top, cell.right, cell.bottom}, lines);
            }
        }
    }
}

// Draws each column's raised cell with its text aligned as the item's format says; a column that
// gives no rectangle is left out.
void PaintHeader(const PaintedWindow& painted, Canvas& canvas) {
    canvas.Fill(painted.client, GetSysColor(COLOR_BTNFACE));
    const int count = static_cast<int>(SendMessageW(painted.window, HDM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        RECT cell{};
        if (SendMessageW(painted.window, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&cell)) ==
            0)
            continue;
        HDITEMW item;
        item.mask = HDI_FORMAT;
        SendMessageW(painted.window, HDM_GETITEM, index, reinterpret_cast<LPARAM>(&item));
        // A second structure asks for the text alone, so the format read above stays untouched for
        // the alignment.
        HDITEMW text;
        text.mask = HDI_TEXT;
        canvas.Raised(cell);
        const TextPlace::Align align = (item.fmt & HDF_RIGHT) != 0    ? TextPlace::Align::Right
                                       : (item.fmt & HDF_CENTER) != 0 ? TextPlace::Align::Center
                                                                      : TextPlace::Align::Left;
        PaintRowText(canvas, ItemText(painted.window, HDM_GETITEM, index, text), cell, false,
                     painted, align);
    }
}

// Paints only the background and caption of the control. The window must belong to a permanent
// CVSListBoxBase object, which knows the number of buttons; for another window, or none in the
// map, the cast gives null and nothing is drawn.
void PaintEditableList(const PaintedWindow& painted, Canvas& canvas) {
    const auto* box = dynamic_cast<CVSListBoxBase*>(CWnd::FromHandlePermanent(painted.window));
    if (box == nullptr) return;
    canvas.Fill(painted.client, GetSysColor(COLOR_BTNFACE));
    // The caption stands left of the buttons in the row above the list.
    const int row = CVSListBoxBase::kButtonRowHeight;
    // Each button takes a square of the row's height from the right: were the row 20 high, three
    // buttons in a client 200 wide would end the caption at 140.
    const RECT caption{kCellMargin, 0, painted.client.right - box->GetButtonCount() * row, row};
    TextPlace place;
    place.prefix = true;
    canvas.Text(painted.text, caption, place, painted.font, painted.TextColor());
}

// The inner canvas leaves out the one-pixel border, so rows cannot overwrite the field's frame.
void PaintTree(const PaintedWindow& painted, Canvas& canvas) {
    PaintField(canvas, painted.client, painted.enabled);
    Canvas inside = canvas.Within(RECT{1, 1, painted.client.right - 1, painted.client.bottom - 1});
    PaintTreeItems(painted, inside, NextTreeItem(painted.window, TVGN_ROOT, nullptr));
}

}  // namespace platform::ui
