#pragma once
// A block reference repeated in a grid, as MINSERT places it: `columns` copies a row,
// `columnSpacing` apart along the reference's x axis, and `rows` rows, `rowSpacing` apart
// along its y axis. A file writes it as an INSERT with its counts and spacings.

#include "platform/db/entities/BlockReference.h"

class AcDbMInsertBlock : public AcDbBlockReference {
    ACRX_DECLARE_MEMBERS(AcDbMInsertBlock);

public:
    AcDbMInsertBlock() = default;
    AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord,
                     Adesk::UInt16 columns, Adesk::UInt16 rows, double columnSpacing,
                     double rowSpacing);

    Adesk::UInt16 columns() const { return m_columns; }
    Adesk::UInt16 rows() const { return m_rows; }
    double columnSpacing() const { return m_columnSpacing; }
    double rowSpacing() const { return m_rowSpacing; }
    // eInvalidInput for no columns or rows.
    Acad::ErrorStatus setColumns(Adesk::UInt16 columns);
    Acad::ErrorStatus setRows(Adesk::UInt16 rows);
    Acad::ErrorStatus setColumnSpacing(double spacing);
    Acad::ErrorStatus setRowSpacing(double spacing);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The spacings follow the grid's axes: scaled with them, negative where a mirror turns
    // an axis against the reference's.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    // The reference's DXF form carries the grid.
    friend class AcDbBlockReference;

    Adesk::UInt16 m_columns = 1;
    Adesk::UInt16 m_rows = 1;
    double m_columnSpacing = 0.0;
    double m_rowSpacing = 0.0;
};
