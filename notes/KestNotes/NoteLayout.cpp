/*
 * Turns a note's shape and table into plane geometry, without touching a database or a drawing
 * context. FrameOf sets up axes in which y = 0 is the shelf and the table reads from left to
 * right; rows, frame and mask are computed in them and mapped back by TableFrame::At. Leader,
 * arrow and shelf use the shape's points directly.
 */
#include "notes/KestNotes/NoteLayout.h"

#include <algorithm>

#include "platform/db/entities/MTextLayout.h"

namespace kest::notes {
namespace {

// The arrow's width against its length.
constexpr double kArrowSlimness = 1.0 / 3.0;

// The table's own axes: it always reads from left to right, whichever way the shelf runs.
struct TableFrame {
    AcGePoint2d origin;
    AcGeVector2d along;
    AcGeVector2d up;

    AcGePoint2d At(double x, double y) const { return origin + along * x + up * y; }
};

// A shelf that runs to the left is turned round: with the middle at (10, 0) and the end at (2, 0),
// the origin becomes (2, 0) and the axis (1, 0). Up is a quarter turn counterclockwise from that
// axis, so it does not point downwards.
TableFrame FrameOf(const NoteShape& shape) {
    AcGeVector2d along = shape.last - shape.mid;
    // A null vector cannot be normalised, so a shelf without length takes the X axis.
    along = along.isZeroLength() ? AcGeVector2d::kXAxis : along.normal();
    AcGePoint2d origin = shape.mid;
    if (along.x < 0.0) {
        origin = shape.last;
        along = -along;
    }
    return {origin, along, along.perpVector()};
}

// The triangle lies along the leader's first stretch, towards the extra point when there is one.
// Length 6 gives a half width of 1, so the base is 2 wide.
std::vector<AcGePoint2d> Arrow(const NoteShape& shape) {
    const AcGePoint2d next = shape.additional.value_or(shape.mid);
    AcGeVector2d back = next - shape.first;
    if (!shape.arrow || back.isZeroLength() || !(shape.arrowLength > 0.0)) return {};
    back = back.normal() * shape.arrowLength;
    const AcGeVector2d side = back.perpVector() * (kArrowSlimness / 2.0);
    return {shape.first, shape.first + back + side, shape.first + back - side};
}

}  // namespace

double RowPitch(double height) { return height * platform::db::kMTextLineSpacing; }

NoteLayout LayOutNote(const NoteShape& shape, const NoteTable& table) {
    NoteLayout layout;
    layout.leader.push_back(shape.first);
    if (shape.additional) layout.leader.push_back(*shape.additional);
    layout.leader.push_back(shape.mid);
    layout.arrow = Arrow(shape);
    layout.shelf = {shape.mid, shape.last};

    const TableFrame frame = FrameOf(shape);
    const double h = shape.height;
    const double pitch = RowPitch(h);
    // Centres the text height in its row: height 3 in a pitch of 5 leaves 1 below the baseline and
    // 1 above the text.
    const double gap = (pitch - h) / 2.0;
    const int rows = table.RowCount();
    // The clamp takes any stored index: 5 with two rows puts both above the shelf, and 0 hangs
    // them all below.
    const int above = shape.simple ? rows : std::clamp(shape.shelfIndex, 0, rows);
    const double width = shape.last.distanceTo(shape.mid);
    const double top = above * pitch;
    const double bottom = -(rows - above) * pitch;

    const std::vector<double> columns = table.ColumnWidths(h);
    for (int row = 0; row < rows; ++row) {
        // With three rows and one above the shelf, the baselines are gap, -pitch + gap and -2 *
        // pitch + gap.
        const double baseline =
            row < above ? (above - 1 - row) * pitch + gap : -(row - above + 1) * pitch + gap;
        // Half the margin that ColumnWidths adds to each cell, so the text has equal space on both
        // sides.
        double x = h / 2.0;
        const std::vector<std::wstring>& cells = table.Rows()[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (!cells[column].empty())
                layout.texts.push_back({frame.At(x, baseline), frame.along, cells[column]});
            // Advances for empty cells too, which keeps the next texts in their columns.
            x += columns[column];
        }
    }

    if (shape.border) {
        layout.frame.push_back({frame.At(0, bottom), frame.At(width, bottom), frame.At(width, top),
                                frame.At(0, top), frame.At(0, bottom)});
        for (int line = 1; line < rows; ++line) {
            const double y = top - line * pitch;
            // The line at this index falls on y = 0, where the shelf is already drawn.
            if (line != above) layout.frame.push_back({frame.At(0, y), frame.At(width, y)});
        }
        double x = 0.0;
        // The last column gets no line of its own: the frame's right side closes it, and it takes
        // up what a minimum-length shelf has to spare.
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            x += columns[column];
            layout.frame.push_back({frame.At(x, bottom), frame.At(x, top)});
        }
    }
    if (shape.mask) {
        // Scale 1.0 gives a mask exactly as large as the table; 1.5 at height 2 adds 0.5 on each
        // side.
        const double margin = (*shape.mask - 1.0) * h / 2.0;
        layout.mask = {frame.At(-margin, bottom - margin),
                       frame.At(width + margin, bottom - margin),
                       frame.At(width + margin, top + margin), frame.At(-margin, top + margin)};
    }
    return layout;
}

}  // namespace kest::notes
