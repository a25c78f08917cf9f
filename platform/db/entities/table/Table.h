#pragma once
// A table: a grid of text cells in rows and columns, each row and column with its size,
// placed like a block reference by its top-left corner. Its picture is an anonymous "*T"
// block of lines and texts that `recomputeTableBlock` draws anew from the cells; a file
// writes it as an ACAD_TABLE.

#include <string>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/ids/AcString.h"

namespace AcDb {

// Where a cell's text stands in the cell.
enum CellAlignment {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9
};

}  // namespace AcDb

class AcDbTable : public AcDbBlockReference {
    ACRX_DECLARE_MEMBERS(AcDbTable);

public:
    // One row of one column.
    AcDbTable();

    int numRows() const { return static_cast<int>(m_rowHeights.size()); }
    int numColumns() const { return static_cast<int>(m_columnWidths.size()); }
    // Rows and columns added at the end or cut off there; eInvalidInput below one of each.
    Acad::ErrorStatus setSize(int rows, int columns);

    // The getters give 0 (an empty text, the default alignment, a null style) for a cell
    // outside the table, the setters eInvalidInput; sizes must be positive.
    double rowHeight(int row) const;
    Acad::ErrorStatus setRowHeight(int row, double height);
    double columnWidth(int column) const;
    Acad::ErrorStatus setColumnWidth(int column, double width);
    double width() const;
    double height() const;

    AcString textString(int row, int column) const;
    Acad::ErrorStatus setTextString(int row, int column, const ACHAR* text);
    AcDb::CellAlignment alignment(int row, int column) const;
    Acad::ErrorStatus setAlignment(int row, int column, AcDb::CellAlignment alignment);
    double textHeight(int row, int column) const;
    Acad::ErrorStatus setTextHeight(int row, int column, double height);
    // Null: the drawing's current text style.
    AcDbObjectId textStyle(int row, int column) const;
    Acad::ErrorStatus setTextStyle(int row, int column, AcDbObjectId styleId);

    // The room between a cell's border and its text, across and along the rows.
    double horzCellMargin() const { return m_horzMargin; }
    Acad::ErrorStatus setHorzCellMargin(double margin);
    double vertCellMargin() const { return m_vertMargin; }
    Acad::ErrorStatus setVertCellMargin(double margin);

    // New empty rows of that height before `row` (numRows() appends them); the rows from
    // `row` on move down. eInvalidInput for a place outside 0..numRows() or no rows.
    Acad::ErrorStatus insertRows(int row, double height, int rows = 1);
    // eInvalidInput unless the rows lie in the table and at least one row stays.
    Acad::ErrorStatus deleteRows(int row, int rows = 1);

    // Draws the picture block anew (making it when the table has none of its own); the
    // table must be in a drawing and open for write.
    Acad::ErrorStatus recomputeTableBlock(bool forceUpdate = true);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    struct Cell {
        std::wstring text;
        AcDb::CellAlignment alignment = AcDb::kTopLeft;
        double textHeight = 2.5;
        AcDbObjectId textStyle;
        // The groups of the cell the layer does not interpret, written back after its own.
        platform::db::DxfPairs kept;
    };

private:
    bool inTable(int row, int column) const;
    const Cell* cellAt(int row, int column) const;
    // The cell open for write, or null with the status why.
    Cell* writableCell(int row, int column, Acad::ErrorStatus& es);

    std::vector<double> m_rowHeights;
    std::vector<double> m_columnWidths;
    // Row by row.
    std::vector<Cell> m_cells;
    double m_horzMargin = 1.5;
    double m_vertMargin = 1.5;
    // The table's own groups the layer does not interpret: before the cells, and after them.
    platform::db::DxfPairs m_keptHead;
    platform::db::DxfPairs m_keptTail;
};
