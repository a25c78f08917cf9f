/*
 * Converts between a note's contents string and a grid of cells, and measures the grid. The
 * constructor splits into rows and then cells, edits work on the cells, and Contents joins them in
 * the reverse order, so an unedited table gives back the string it came from. Rows may differ in
 * length; a missing cell is not the same as an empty one.
 */
#include "notes/KestNotes/NoteTable.h"

#include <algorithm>
#include <numeric>

#include "platform/db/entities/MTextLayout.h"

namespace kest::notes {
namespace {

constexpr std::wstring_view kRowSeparator = L"\\P";
constexpr wchar_t kCellSeparator = L'\t';

// Gives one piece more than there are separators, so an empty text yields one empty piece and a
// table has at least one row with one cell. The separator must not be empty, or the search would
// not advance.
std::vector<std::wstring> Split(const std::wstring& text, std::wstring_view separator) {
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::wstring::npos;
         start = found + separator.size())
        pieces.push_back(text.substr(start, found - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator) {
    std::wstring joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

}  // namespace

NoteTable::NoteTable(const std::wstring& contents) {
    for (const std::wstring& row : Split(contents, kRowSeparator))
        m_rows.push_back(Split(row, std::wstring_view(&kCellSeparator, 1)));
}

std::wstring NoteTable::Contents() const {
    std::vector<std::wstring> rows;
    for (const std::vector<std::wstring>& row : m_rows)
        rows.push_back(Join(row, std::wstring_view(&kCellSeparator, 1)));
    return Join(rows, kRowSeparator);
}

int NoteTable::ColumnCount() const {
    std::size_t widest = 0;
    for (const std::vector<std::wstring>& row : m_rows) widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

// Checked against this row's own length: with rows of two cells and one cell, ColumnCount() is 2
// but cell (1, 1) is not there.
bool NoteTable::Cell(int row, int column, std::wstring& text) const {
    if (row < 0 || column < 0 || row >= RowCount() ||
        column >= static_cast<int>(m_rows[row].size()))
        return false;
    text = m_rows[row][column];
    return true;
}

// A bad row throws through at(); a negative column is not checked, so callers must rule it out.
// Cells added on the way to the column are empty.
void NoteTable::SetCell(int row, int column, const std::wstring& text) {
    std::vector<std::wstring>& cells = m_rows.at(row);
    if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
    cells[column] = text;
}

// Expects a row from 0 to RowCount(), the latter appending, and a column of at least 0. The new
// row ends at its column: column 2 gives two empty cells and then the text.
void NoteTable::InsertRow(int row, int column, const std::wstring& text) {
    std::vector<std::wstring> cells(column + 1);
    cells[column] = text;
    m_rows.insert(m_rows.begin() + row, std::move(cells));
}

// Text 10 wide at height 2 asks for a column of 12. The indexing holds because the list is as long
// as the widest row.
std::vector<double> NoteTable::ColumnWidths(double height) const {
    std::vector<double> widths(ColumnCount(), 0.0);
    for (const std::vector<std::wstring>& row : m_rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] =
                std::max(widths[column],
                         platform::db::LayOutMText(row[column], height, 0.0).widest + height);
    return widths;
}

// PlaceLastPoint takes this sum as the shelf's length unless the minimum is greater.
double NoteTable::Width(double height) const {
    const std::vector<double> widths = ColumnWidths(height);
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

}  // namespace kest::notes
