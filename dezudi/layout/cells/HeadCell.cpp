/*
 * Starts a title cell with the border and width of the default head style and converts between
 * cell and style. The width goes through SetWidth, so a new style also rebuilds the outline.
 */
#include "dezudi/layout/cells/HeadCell.h"

#include "platform/db/entities/MText.h"

CHeadCell::CHeadCell() { InitHeadData(); }

CHeadCell::CHeadCell(const AcGeVector2d& dirX) : CCell(dirX) { InitHeadData(); }

CHeadCell::CHeadCell(const AcDbObjectId& id) : CCell(id, AcGeVector2d(1.0, 0.0)) { InitHeadData(); }

// Runs after the base constructor has built an outline, which SetWidth then replaces.
void CHeadCell::InitHeadData() {
    const HeadCellStyle defaults;
    SetBorderOpt(defaults.border);
    SetWidth(defaults.width);
}

HeadCellStyle CHeadCell::GetStyle() const {
    HeadCellStyle style;
    style.textOffset = m_borderOffset;
    style.border = GetBorderOpt();
    style.width = GetWidth();
    return style;
}

void CHeadCell::SetStyle(const HeadCellStyle& style) {
    SetWidth(style.width);
    SetBorderOpt(style.border);
    m_borderOffset = style.textOffset;
    GetObjStyleM().textOpt.attachment = AcDbMText::kMiddleLeft;
}
