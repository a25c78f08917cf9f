/*
 * Turns one record at a station into objects for the caller's list. A text takes two steps, a
 * Place method that gives it contents and location and then MakeText, while lines and blocks need
 * only their points. Depth across the cell runs from 0 at the top edge to m_height at the bottom.
 */
#include "dezudi/layout/transformers/PointTransformers.h"

#include <cmath>

#include "common/text/MathDefs.h"
#include "platform/db/entities/MText.h"

void CTextTransformer::Draw(const CellTextInfo& record, CellObjectList& objects) {
    AcDbMText text;
    PlaceText(text, record.text, record.point.x, StyleVerticalMode(), record.point.offset);
    MakeText(text, false, objects);
}

void CLineTransformer::Draw(const CellLineInfo& record, CellObjectList& objects) {
    MakeLine(PointOf(record.from), PointOf(record.to), objects);
}

void CBlockRefTransformer::Draw(const CellBlockRefInfo& record, CellObjectList& objects) {
    MakeBlockRef(record.blockName, record.templatePath, PointOf(record.point),
                 AngleOf(cmnMathDefs::degreesToRadiands(record.angle)), record.scale, objects);
}

void CLineWithTextTransformer::Draw(const CellLineWithTextInfo& record, CellObjectList& objects) {
    const AcGePoint2d top = CellPosition(record.x, 0.0);
    MakeLine(top, Offset(top, m_height, cmnMathDefs::grad_270), objects);
    AcDbMText text;
    PlaceLineText(text, record.text, record.x, record.gap, record.verticalOffset);
    MakeText(text, false, objects);
}

void CTextWithLinesTransformer::Draw(const CellTextWithLinesInfo& record, CellObjectList& objects) {
    AcDbMText text;
    PlaceText(text, record.text, record.x, record.verticalMode, record.verticalOffset);
    MakeText(text, false, objects);

    const double h = text.actualHeight();
    const double w = text.actualWidth();
    double correction = 0.0;
    CellObjectStyle::CorrectTextRotation(correction, m_dirX);
    // For a text 10 wide and 4 high, an angle of 0 gives half an extent of 2 and an angle of 90
    // degrees gives 5; the branch changes where the tangent passes w / h, here 2.5.
    const double a = cmnMathDefs::degreesToRadiands(Style().textOpt.rotation - correction);
    // Half the extent of the turned text across the cell.
    const double half = std::fabs(std::tan(a)) > w / h
                            ? (w / 2.0) / std::cos(cmnMathDefs::grad_90 - a)
                            : (h / 2.0) / std::cos(a);
    // The text is already made here, so one too large for the cell loses only its lines; the
    // negated test also stops on a NaN extent.
    if (!(half < m_height / 2.0)) return;
    const AcGePoint3d location = text.location();
    const AcGePoint2d center(location.x, location.y);
    // Extent and line together reach m_height / 2 from the text's centre: 2 + 13 in a cell 30
    // high.
    const double length = m_height / 2.0 - half;
    for (double side : {cmnMathDefs::grad_90, -cmnMathDefs::grad_90}) {
        const AcGePoint2d edge = Offset(center, half, side);
        MakeLine(edge, Offset(edge, length, side), objects);
    }
}
