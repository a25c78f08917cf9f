/*
 * Implements the grid that a block reference is repeated in: its counts, its spacings and how they
 * are transformed and filed. Position, rotation and normal stay with the base class, whose methods
 * run first when filing. Transforming needs the base class's state both before and after its own
 * step.
 */
#include "platform/db/entities/MInsertBlock.h"

#include <numbers>

#include "platform/db/entities/Ocs.h"
#include "platform/db/objects/SetField.h"

ACDB_DEFINE_CLASS(AcDbMInsertBlock, AcDbBlockReference, L"INSERT")

AcDbMInsertBlock::AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord,
                                   Adesk::UInt16 columns, Adesk::UInt16 rows, double columnSpacing,
                                   double rowSpacing)
    : AcDbBlockReference(position, blockTableRecord),
      m_columns(columns),
      m_rows(rows),
      m_columnSpacing(columnSpacing),
      m_rowSpacing(rowSpacing) {}

// Zero is refused, so that the grid keeps at least one column.
Acad::ErrorStatus AcDbMInsertBlock::setColumns(Adesk::UInt16 columns) {
    if (columns == 0) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_columns, columns);
}

Acad::ErrorStatus AcDbMInsertBlock::setRows(Adesk::UInt16 rows) {
    if (rows == 0) return Acad::eInvalidInput;
    return platform::db::SetField(*this, m_rows, rows);
}

Acad::ErrorStatus AcDbMInsertBlock::setColumnSpacing(double spacing) {
    return platform::db::SetField(*this, m_columnSpacing, spacing);
}

Acad::ErrorStatus AcDbMInsertBlock::setRowSpacing(double spacing) {
    return platform::db::SetField(*this, m_rowSpacing, spacing);
}

// Spacings are lengths along the reference's own axes, so the grid steps are turned into world
// vectors, transformed, and measured again. The steps must be taken before the base class changes
// rotation and normal, because axis reads both at the time of each call. With spacing 10 and a
// uniform scale of 2, the step becomes 20 long and projects to 20 on the new axis. If the base
// class refuses the matrix, the spacings stay unchanged.
Acad::ErrorStatus AcDbMInsertBlock::subTransformBy(const AcGeMatrix3d& matrix) {
    const auto axis = [this](double quarterTurns) {
        return platform::db::OcsDirection(rotation() + quarterTurns * std::numbers::pi / 2,
                                          normal());
    };
    const AcGeVector3d column = matrix * (axis(0) * m_columnSpacing);
    const AcGeVector3d row = matrix * (axis(1) * m_rowSpacing);
    if (const Acad::ErrorStatus es = AcDbBlockReference::subTransformBy(matrix); es != Acad::eOk)
        return es;
    m_columnSpacing = column.dotProduct(axis(0));
    m_rowSpacing = row.dotProduct(axis(1));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbBlockReference::dwgOutFields(filer);
    filer->writeUInt16(m_columns);
    filer->writeUInt16(m_rows);
    filer->writeDouble(m_columnSpacing);
    filer->writeDouble(m_rowSpacing);
    return filer->filerStatus();
}

// Mirrors the order of dwgOutFields, with the base class's data first.
Acad::ErrorStatus AcDbMInsertBlock::dwgInFields(AcDbDwgFiler* filer) {
    AcDbBlockReference::dwgInFields(filer);
    filer->readUInt16(&m_columns);
    filer->readUInt16(&m_rows);
    filer->readDouble(&m_columnSpacing);
    filer->readDouble(&m_rowSpacing);
    return filer->filerStatus();
}
