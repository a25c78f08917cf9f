/*
 * Fits a union's name into its cell and exchanges the cell's border and width with a style. Every
 * constructor applies the default style, so the cell has a usable width before Transform measures
 * against it.
 */
#include "dezudi/layout/cells/UnionCell.h"

#include <cmath>
#include <memory>

#include "dezudi/layout/content/PointRecords.h"
#include "platform/db/entities/MText.h"

namespace {

constexpr double kSameWidth = 1e-6;

}  // namespace

CUnionCell::CUnionCell() { SetStyle(UnionCellStyle()); }

CUnionCell::CUnionCell(const AcGeVector2d& dirX) : CCell(dirX) { SetStyle(UnionCellStyle()); }

CUnionCell::CUnionCell(const AcDbObjectId& id) : CCell(id, AcGeVector2d(1.0, 0.0)) {
    SetStyle(UnionCellStyle());
}

UnionCellStyle CUnionCell::GetStyle() const {
    UnionCellStyle style;
    style.border = GetBorderOpt();
    style.width = GetWidth();
    return style;
}

void CUnionCell::SetStyle(const UnionCellStyle& style) {
    const double width = GetWidth();
    if (std::fabs(style.width - width) > kSameWidth) {
        const AcGePoint2dArray& outline = GetOutline();
        // Points from the far edge to the base point. Going from width 10 to 15 moves a base at x
        // = 0 to -5, so the far edge stays at 10. This must precede SetWidth, which would
        // overwrite the old width and outline.
        const AcGeVector2d back = (outline[3] - outline[2]).normal(AcGeContext::gTol);
        SetBasePnt(outline[3] + back * (style.width - width));
    }
    SetWidth(style.width);
    SetBorderOpt(style.border);
}

bool CUnionCell::Transform() {
    // Serves only to measure the name in the cell's text style.
    AcDbMText text;
    text.setContents(GetName().GetString());
    const CMTextOptItem& options = GetObjStyle().textOpt;
    options.ApplyOptions(&text);
    if (text.setTextHeight(options.height) != Acad::eOk) return false;
    // A name exactly as wide as the cell is turned too.
    const double angle = text.actualWidth() >= GetWidth() ? 90.0 : 0.0;
    const dezudi::Point middle(GetWidth() / 2.0,
                               static_cast<dezudi::VerticalMode>(GetObjStyle().position), 0.0);
    return AddValue(std::make_shared<CellTextInfo>(GetName(), middle, angle, true));
}
