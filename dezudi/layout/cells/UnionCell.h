#pragma once
// The narrow cell of a union in front of its sections' heads, showing the union's name.

#include "dezudi/layout/cells/Cell.h"
#include "dezudi/layout/styles/CellStyles.h"

class CUnionCell : public CCell {
public:
    CUnionCell();
    explicit CUnionCell(const AcGeVector2d& dirX);
    explicit CUnionCell(const AcDbObjectId& id);
    virtual ~CUnionCell() = default;
    CUnionCell(const CUnionCell&) = default;
    CUnionCell& operator=(const CUnionCell&) = default;

    AcDbObjectIdArray GetPartIdArr() const { return m_partIds; }
    void SetPartIdArr(const AcDbObjectIdArray& ids) { m_partIds = ids; }

    UnionCellStyle GetStyle() const;
    // A new width grows or shrinks the cell at its base point's side: its far edge stays.
    void SetStyle(const UnionCellStyle& style);

    // Puts the name into the cell, turned across it when it is too wide to lie along it;
    // false when the text height of the style cannot be set.
    virtual bool Transform();

private:
    AcDbObjectIdArray m_partIds{0, 8};
};
