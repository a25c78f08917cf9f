/*
 * Holds the table's grid and its edits. The cells lie in one vector row by row, and the row and
 * column counts are simply the lengths of the two size vectors, so `m_cells` must hold exactly
 * rows times columns cells after each change. Edits check their arguments and write access before
 * they touch the grid. They change the data only: none of them calls `recomputeTableBlock`, so the
 * picture block needs that call afterwards.
 */
#include "platform/db/entities/table/Table.h"

#include <numeric>

#include "platform/db/objects/SetField.h"

ACDB_DEFINE_CLASS(AcDbTable, AcDbBlockReference, L"ACAD_TABLE")

namespace {

constexpr double kDefaultRowHeight = 8.0;
constexpr double kDefaultColumnWidth = 30.0;

}  // namespace

// One row, one column and one cell. The table never shrinks below this, and `setSize` depends on
// it when it takes the last height and width.
AcDbTable::AcDbTable()
    : m_rowHeights(1, kDefaultRowHeight), m_columnWidths(1, kDefaultColumnWidth), m_cells(1) {}

bool AcDbTable::inTable(int row, int column) const {
    return row >= 0 && row < numRows() && column >= 0 && column < numColumns();
}

const AcDbTable::Cell* AcDbTable::cellAt(int row, int column) const {
    if (!inTable(row, column)) return nullptr;
    // With 3 columns, row 2 and column 1 give index 2 * 3 + 1 = 7. The pointer holds only until
    // the cells are next resized, inserted or erased.
    return &m_cells[static_cast<size_t>(row) * m_columnWidths.size() + column];
}

AcDbTable::Cell* AcDbTable::writableCell(int row, int column, Acad::ErrorStatus& es) {
    // Write access is tested before the position, so a table that cannot be written reports that
    // status even for a cell outside it.
    es = assertWriteEnabled();
    if (es != Acad::eOk) return nullptr;
    if (!inTable(row, column)) {
        es = Acad::eInvalidInput;
        return nullptr;
    }
    return &m_cells[static_cast<size_t>(row) * m_columnWidths.size() + column];
}

// Builds the new grid beside the old one, because a changed column count moves nearly every cell.
// Going from 2 x 3 to 3 x 2, cell (1,0) moves from index 3 to index 2, the third column is dropped
// and the new row gets default cells.
Acad::ErrorStatus AcDbTable::setSize(int rows, int columns) {
    if (rows < 1 || columns < 1) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    std::vector<Cell> cells(static_cast<size_t>(rows) * columns);
    for (int row = 0; row < rows && row < numRows(); ++row)
        for (int column = 0; column < columns && column < numColumns(); ++column)
            cells[static_cast<size_t>(row) * columns + column] = *cellAt(row, column);
    m_cells = std::move(cells);
    // Added rows take the height of the last existing row, and added columns the width of the last
    // column.
    m_rowHeights.resize(rows, m_rowHeights.back());
    m_columnWidths.resize(columns, m_columnWidths.back());
    return Acad::eOk;
}

double AcDbTable::rowHeight(int row) const {
    return row >= 0 && row < numRows() ? m_rowHeights[row] : 0.0;
}

Acad::ErrorStatus AcDbTable::setRowHeight(int row, double height) {
    // The range test has to come first, since the next line already indexes the vector.
    if (row < 0 || row >= numRows() || height <= 0.0) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_rowHeights[row], height);
}

double AcDbTable::columnWidth(int column) const {
    return column >= 0 && column < numColumns() ? m_columnWidths[column] : 0.0;
}

Acad::ErrorStatus AcDbTable::setColumnWidth(int column, double width) {
    if (column < 0 || column >= numColumns() || width <= 0.0) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_columnWidths[column], width);
}

// A plain sum of the column widths; the scale of the block reference does not enter into it.
double AcDbTable::width() const {
    return std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);
}

double AcDbTable::height() const {
    return std::accumulate(m_rowHeights.begin(), m_rowHeights.end(), 0.0);
}

AcString AcDbTable::textString(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    return cell != nullptr ? AcString(cell->text.c_str()) : AcString();
}

Acad::ErrorStatus AcDbTable::setTextString(int row, int column, const ACHAR* text) {
    Acad::ErrorStatus es = Acad::eOk;
    // A null text empties the cell. When there is no cell to write, `es` already holds the reason.
    if (Cell* cell = writableCell(row, column, es)) cell->text = text != nullptr ? text : L"";
    return es;
}

AcDb::CellAlignment AcDbTable::alignment(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    return cell != nullptr ? cell->alignment : AcDb::kTopLeft;
}

Acad::ErrorStatus AcDbTable::setAlignment(int row, int column, AcDb::CellAlignment alignment) {
    // The alignments run from 1 to 9 without a gap, so testing the two ends catches any other
    // number cast to the type.
    if (alignment < AcDb::kTopLeft || alignment > AcDb::kBottomRight) return Acad::eInvalidInput;
    Acad::ErrorStatus es = Acad::eOk;
    if (Cell* cell = writableCell(row, column, es)) cell->alignment = alignment;
    return es;
}

double AcDbTable::textHeight(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    return cell != nullptr ? cell->textHeight : 0.0;
}

Acad::ErrorStatus AcDbTable::setTextHeight(int row, int column, double height) {
    // A bad height is reported before write access or position is looked at.
    if (height <= 0.0) return Acad::eInvalidInput;
    Acad::ErrorStatus es = Acad::eOk;
    if (Cell* cell = writableCell(row, column, es)) cell->textHeight = height;
    return es;
}

AcDbObjectId AcDbTable::textStyle(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    return cell != nullptr ? cell->textStyle : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbTable::setTextStyle(int row, int column, AcDbObjectId styleId) {
    Acad::ErrorStatus es = Acad::eOk;
    if (Cell* cell = writableCell(row, column, es)) cell->textStyle = styleId;
    return es;
}

Acad::ErrorStatus AcDbTable::setHorzCellMargin(double margin) {
    // Unlike the row, column and text sizes, a margin may be 0.
    if (margin < 0.0) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_horzMargin, margin);
}

Acad::ErrorStatus AcDbTable::setVertCellMargin(double margin) {
    if (margin < 0.0) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_vertMargin, margin);
}

// Heights and cells must grow together. With 3 columns, inserting 2 rows at row 1 adds 2 heights
// at index 1 and 6 default cells at index 3. A `row` equal to `numRows()` puts both at the end.
Acad::ErrorStatus AcDbTable::insertRows(int row, double height, int rows) {
    if (row < 0 || row > numRows() || rows < 1 || height <= 0.0) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_rowHeights.insert(m_rowHeights.begin() + row, rows, height);
    // Computed after the heights have grown, which is harmless because only the column count
    // enters into it.
    const auto at = m_cells.begin() + static_cast<std::ptrdiff_t>(row) * numColumns();
    m_cells.insert(at, static_cast<size_t>(rows) * numColumns(), Cell{});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::deleteRows(int row, int rows) {
    // Within the table, the last test can only catch a request for all rows starting at row 0; it
    // keeps the one row that `setSize` needs.
    if (row < 0 || rows < 1 || row + rows > numRows() || rows >= numRows())
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_rowHeights.erase(m_rowHeights.begin() + row, m_rowHeights.begin() + row + rows);
    // With 3 columns, deleting 2 rows from row 1 erases the cells at indexes 3 to 8, and the rows
    // below close up.
    const auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(row) * numColumns();
    m_cells.erase(first, first + static_cast<std::ptrdiff_t>(rows) * numColumns());
    return Acad::eOk;
}
