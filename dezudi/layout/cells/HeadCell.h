#pragma once
// The cell at the start of a section that shows its title.

#include "dezudi/layout/cells/Cell.h"
#include "dezudi/layout/styles/CellStyles.h"

class CHeadCell : public CCell {
public:
    CHeadCell();
    explicit CHeadCell(const AcGeVector2d& dirX);
    explicit CHeadCell(const AcDbObjectId& id);

    dezudi::Type GetDefObjType() const { return m_defObjType; }
    void SetDefObjType(dezudi::Type type) { m_defObjType = type; }
    dezudi::HorizontalMode GetHAlign() const { return m_hAlign; }
    void SetHAlign(dezudi::HorizontalMode align) { m_hAlign = align; }
    double GetBorderOffset() const { return m_borderOffset; }
    void SetBorderOffset(double offset) { m_borderOffset = offset; }

    HeadCellStyle GetStyle() const;
    // Also attaches the texts at their middle left.
    void SetStyle(const HeadCellStyle& style);

private:
    // The default head style's border and width.
    void InitHeadData();

    dezudi::Type m_defObjType = dezudi::Head;
    dezudi::HorizontalMode m_hAlign = dezudi::Left;
    double m_borderOffset = HeadCellStyle().textOffset;
};
