#pragma once
// The table of a masked note as its multiline contents hold it: rows are paragraphs
// (separated by "\P"), the cells of a row are separated by tabs.

#include <string>
#include <vector>

namespace kest::notes {

class NoteTable {
public:
    explicit NoteTable(const std::wstring& contents);

    std::wstring Contents() const;
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // The widest row's cell count.
    int ColumnCount() const;
    // False for a cell the table does not have.
    bool Cell(int row, int column, std::wstring& text) const;
    // The row grows to the column when it is shorter.
    void SetCell(int row, int column, const std::wstring& text);
    // A new row before `row` with the text in that column.
    void InsertRow(int row, int column, const std::wstring& text);

    // Each column's widest cell at the text height, with half a height of margin each side.
    std::vector<double> ColumnWidths(double height) const;
    double Width(double height) const;
    const std::vector<std::vector<std::wstring>>& Rows() const { return m_rows; }

private:
    std::vector<std::vector<std::wstring>> m_rows;
};

}  // namespace kest::notes
