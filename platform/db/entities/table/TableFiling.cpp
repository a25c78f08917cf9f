// The table in files: the grid's sizes, then each cell's groups row by row, then the
// table's margins, as other readers of ACAD_TABLE take them.

#include <algorithm>
#include <string>

#include "platform/db/entities/table/Table.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

namespace {

using platform::db::DxfPairs;

// The filer calls take AcDb::DxfCode, while the group numbers here are plain integers, so each one
// passes through this cast.
AcDb::DxfCode Code(int code) { return static_cast<AcDb::DxfCode>(code); }

// Cell and table override flags: which of their groups stand for the default.
constexpr Adesk::Int32 kCellAlignmentSet = 0x01;
// Raised only for a cell with its own text style, in step with group 7, which WriteCell leaves out
// when the style is null.
constexpr Adesk::Int32 kCellStyleSet = 0x10;
constexpr Adesk::Int32 kCellHeightSet = 0x20;
constexpr Adesk::Int32 kTableMarginsSet = 0x08 | 0x10;
// The value written in group 171 of each cell. Reading looks only at the code 171, which opens a
// cell, and not at this value.
constexpr Adesk::Int16 kTextCell = 1;
// A text is written in pieces of this many units: all but the last under group 2.
constexpr size_t kTextPiece = 250;

// The last piece goes under group 1 even when the text is empty, since that group is what makes
// the reader set the cell's text. A text of 600 units gives 250 and 250 under group 2, then 100
// under group 1.
void WriteCellText(AcDbDxfFiler* filer, const std::wstring& text) {
    size_t at = 0;
    // The comparison is strict, so a text of exactly 250 units is written whole under group 1. The
    // subtraction cannot wrap, because the position moves on only while more than 250 units are
    // left.
    for (; text.size() - at > kTextPiece; at += kTextPiece)
        filer->writeString(Code(2), text.substr(at, kTextPiece).c_str());
    filer->writeString(Code(1), text.substr(at).c_str());
}

// Writes one cell as a run of groups that the next 171 or the table's group 40 ends. The order
// matters only in that 171 comes first and the pieces of text come before its end.
void WriteCell(AcDbDxfFiler* filer, const AcDbTable::Cell& cell) {
    // This has to be the cell's first group: dxfInFields starts a new cell at 171 and gives the
    // groups after it to that cell.
    filer->writeInt16(Code(171), kTextCell);
    // Groups 170 to 179 hold 16-bit integers: the flags, then one row and one column merged.
    filer->writeInt16(Code(172), 0);
    filer->writeInt16(Code(173), 0);
    filer->writeInt16(Code(174), 0);
    filer->writeInt16(Code(175), 1);
    filer->writeInt16(Code(176), 1);
    // Alignment and height are flagged for every cell because groups 170 and 140 are always
    // written below. The flags come to 0x21, or 0x31 with a text style.
    Adesk::Int32 overrides = kCellAlignmentSet | kCellHeightSet;
    if (!cell.textStyle.isNull()) overrides |= kCellStyleSet;
    // Inside a cell 91 holds the override flags, while before the first cell it holds the number
    // of rows. The reader tells them apart by the part it is in.
    filer->writeInt32(Code(91), overrides);
    filer->writeInt16(Code(178), 0);
    filer->writeDouble(Code(145), 0.0);
    WriteCellText(filer, cell.text);
    if (!cell.textStyle.isNull())
        filer->writeString(Code(7), platform::db::RecordName(cell.textStyle).c_str());
    filer->writeDouble(Code(140), cell.textHeight);
    filer->writeInt16(Code(170), static_cast<Adesk::Int16>(cell.alignment));
    platform::db::PutPairs(filer, cell.kept);
}

// The groups the layer writes from its own members, whatever a file held in them.
bool IsComputedHeadGroup(int code) {
    // Reading drops these groups, because dxfOutFields writes them anew and a kept copy would put
    // them in the file twice. Groups 91 and 92 are not listed, as the reader takes them before it
    // asks.
    return code == 280 || code == 343 || code == 11 || code == 90 || (code >= 93 && code <= 96);
}
// The same rule for a cell: 178 is dropped and written afresh, while 179 is kept and written back
// with the cell.
bool IsComputedCellGroup(int code) {
    return (code >= 172 && code <= 178) || code == 145 || code == 91;
}

}  // namespace

Acad::ErrorStatus AcDbTable::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbBlockReference::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbTable");
    filer->writeInt16(Code(280), 0);
    // Kept head groups must be written before the first 171, or the next read would take them for
    // groups of a cell.
    platform::db::PutPairs(filer, m_keptHead);
    filer->writeObjectId(Code(343), blockTableRecord());
    filer->writeVector3d(Code(11), AcGeVector3d::kXAxis);
    filer->writeInt32(Code(90), 0);
    // Both sizes have to precede the cells, since the reader makes room for cells from them and
    // takes none without that room.
    filer->writeInt32(Code(91), numRows());
    filer->writeInt32(Code(92), numColumns());
    filer->writeInt32(Code(93), kTableMarginsSet);
    for (int code : {94, 95, 96}) filer->writeInt32(Code(code), 0);
    for (double height : m_rowHeights) filer->writeDouble(Code(141), height);
    for (double width : m_columnWidths) filer->writeDouble(Code(142), width);
    for (const Cell& cell : m_cells) WriteCell(filer, cell);
    // Group 40 ends the last cell for the reader. The kept tail therefore follows the margins;
    // written before them, it would be read into the last cell's kept groups.
    filer->writeDouble(Code(40), m_horzMargin);
    filer->writeDouble(Code(41), m_vertMargin);
    platform::db::PutPairs(filer, m_keptTail);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTable::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbBlockReference::dxfInFields(filer); es != Acad::eOk)
        return es;
    if (!filer->atSubclassData(L"AcDbTable")) return filer->filerStatus();
    // The grid is collected in locals and moved into the members only after the counts agree, so a
    // refused grid leaves the old heights, widths and cells in place.
    int rows = 0;
    int columns = 0;
    std::vector<double> heights;
    std::vector<double> widths;
    std::vector<Cell> cells;
    DxfPairs head;
    DxfPairs tail;
    std::wstring pieces;
    // The part only moves forward, from head to cells to tail, and decides what a code means: 91
    // is the row count in the head but a cell's flags later on.
    enum class Part { kHead, kCells, kTail } part = Part::kHead;
    const Acad::ErrorStatus es = platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        const int code = item.restype;
        if (part != Part::kTail && (code == 40 || code == 41)) part = Part::kTail;
        if (code == 171 && part != Part::kTail) {
            part = Part::kCells;
            // The reserved capacity serves as the number of cells to expect. Adding within it
            // never reallocates, so addresses inside earlier cells stay valid.
            if (cells.size() < cells.capacity()) {
                cells.emplace_back();
                // Pieces left from the previous cell must not run into this one's text.
                pieces.clear();
                return;
            }
            // A 171 with no room left, or one that comes before both sizes are known, is no cell:
            // it and what follows go to the tail.
            part = Part::kTail;
        }
        if (part == Part::kHead) {
            if (code == 91)
                rows = item.resval.rlong;
            else if (code == 92)
                columns = item.resval.rlong;
            else if (code == 141)
                heights.push_back(item.resval.rreal);
            else if (code == 142)
                widths.push_back(item.resval.rreal);
            else if (!IsComputedHeadGroup(code))
                platform::db::KeepLastGroup(filer, head);
            // The sizes may come in either order, so room is made once both are positive: 3 rows
            // and 4 columns reserve 12 cells. A grid of 2^20 cells reserves nothing, and the count
            // check below then refuses it.
            if ((code == 91 || code == 92) && rows > 0 && columns > 0 && rows * columns < 1 << 20)
                cells.reserve(static_cast<size_t>(rows) * columns);
            return;
        }
        if (part == Part::kTail) {
            // A negative margin is taken as zero.
            if (code == 40)
                m_horzMargin = std::max(item.resval.rreal, 0.0);
            else if (code == 41)
                m_vertMargin = std::max(item.resval.rreal, 0.0);
            else
                platform::db::KeepLastGroup(filer, tail);
            return;
        }
        // There is a cell here, because the part stays at kCells only after one was added.
        Cell& cell = cells.back();
        if (code == 2) {
            pieces += item.resval.rstring;
        } else if (code == 1) {
            cell.text = pieces + item.resval.rstring;
        } else if (code == 7) {
            platform::db::ResolveNameLater(filer, platform::db::TableKind::kTextStyle,
                                           item.resval.rstring, cell.textStyle);
        } else if (code == 140) {
            // A height of zero or less is passed over, and the cell keeps its default height.
            if (item.resval.rreal > 0.0) cell.textHeight = item.resval.rreal;
        } else if (code == 170) {
            if (platform::db::InRange(filer, item, AcDb::kTopLeft, AcDb::kBottomRight))
                cell.alignment = static_cast<AcDb::CellAlignment>(item.resval.rint);
        } else if (!IsComputedCellGroup(code)) {
            platform::db::KeepLastGroup(filer, cell.kept);
        }
    });
    if (es != Acad::eOk) return es;
    // Each list must match the announced sizes, because the grid is later indexed by row and
    // column without further checks. For 2 rows and 3 columns that means 2 heights, 3 widths and 6
    // cells.
    if (rows < 1 || columns < 1 || heights.size() != static_cast<size_t>(rows) ||
        widths.size() != static_cast<size_t>(columns) || cells.size() != cells.capacity() ||
        cells.size() != static_cast<size_t>(rows) * columns)
        return filer->setError(Acad::eInvalidResBuf,
                               L"the table's %d rows and %d columns do not match its %d row "
                               L"heights, %d column widths and %d cells",
                               rows, columns, static_cast<int>(heights.size()),
                               static_cast<int>(widths.size()), static_cast<int>(cells.size()));
    m_rowHeights = std::move(heights);
    m_columnWidths = std::move(widths);
    m_cells = std::move(cells);
    m_keptHead = std::move(head);
    m_keptTail = std::move(tail);
    return Acad::eOk;
}

// These fields carry no codes, so dwgInFields must read them in exactly this order and with the
// same types. Any change here needs its twin there.
Acad::ErrorStatus AcDbTable::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbBlockReference::dwgOutFields(filer);
    // The counts go first because the reader sizes its lists from them.
    filer->writeInt32(numRows());
    filer->writeInt32(numColumns());
    for (double height : m_rowHeights) filer->writeDouble(height);
    for (double width : m_columnWidths) filer->writeDouble(width);
    for (const Cell& cell : m_cells) {
        filer->writeString(cell.text.c_str());
        filer->writeInt16(static_cast<Adesk::Int16>(cell.alignment));
        filer->writeDouble(cell.textHeight);
        filer->writeHardPointerId(cell.textStyle);
        platform::db::WritePairs(filer, cell.kept);
    }
    filer->writeDouble(m_horzMargin);
    filer->writeDouble(m_vertMargin);
    platform::db::WritePairs(filer, m_keptHead);
    platform::db::WritePairs(filer, m_keptTail);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTable::dwgInFields(AcDbDwgFiler* filer) {
    AcDbBlockReference::dwgInFields(filer);
    Adesk::Int32 rows = 0;
    Adesk::Int32 columns = 0;
    filer->readInt32(&rows);
    filer->readInt32(&columns);
    // Checked before the lists are sized, as a negative count would turn into a huge size.
    if (filer->filerStatus() != Acad::eOk || rows < 1 || columns < 1) return Acad::eInvalidInput;
    m_rowHeights.assign(rows, 0.0);
    m_columnWidths.assign(columns, 0.0);
    for (double& height : m_rowHeights) filer->readDouble(&height);
    for (double& width : m_columnWidths) filer->readDouble(&width);
    m_cells.assign(static_cast<size_t>(rows) * columns, Cell{});
    for (Cell& cell : m_cells) {
        AcString text;
        filer->readString(text);
        cell.text = text.str();
        // Read through a 16-bit integer, the width it was written with, and then cast to the enum.
        Adesk::Int16 alignment = AcDb::kTopLeft;
        filer->readInt16(&alignment);
        cell.alignment = static_cast<AcDb::CellAlignment>(alignment);
        filer->readDouble(&cell.textHeight);
        AcDbHardPointerId style;
        filer->readHardPointerId(&style);
        cell.textStyle = style;
        platform::db::ReadPairs(filer, cell.kept);
    }
    filer->readDouble(&m_horzMargin);
    filer->readDouble(&m_vertMargin);
    platform::db::ReadPairs(filer, m_keptHead);
    platform::db::ReadPairs(filer, m_keptTail);
    // The results of the single reads are not looked at; a failure after the counts reaches the
    // caller through this status.
    return filer->filerStatus();
}
