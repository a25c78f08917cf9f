/*
 * Draws the two kinds of head cell: each Draw sizes and places its texts first and then passes
 * them on with the object list.
 */
#include "dezudi/layout/transformers/HeadTransformers.h"

#include "platform/db/entities/MText.h"

void CHeadTransformer::Draw(const CellHeadInfo& record, CellObjectList& objects) {
    AcDbMText text;
    PlaceHeadText(text, record.text, record.offset);
    MakeText(text, false, objects);
}

void CHeadGradLengthTransformer::Draw(const CellHeadGradLengthInfo& record,
                                      CellObjectList& objects) {
    const double oh = record.horizontalOffset;
    const double ov = record.verticalOffset;
    double h = 0.0;
    double w = 0.0;
    AcDbMText lower;
    lower.setContents(record.text2.GetString());
    Measure(lower, h, w);
    // Positions count from the corner where the diagonal starts: in a cell 60 by 20 with offsets 2
    // and 1, texts of 10 by 4 are centred at (7, 17) and (53, 3), one on either side of it.
    SetLocation(lower, CellPosition(oh + w / 2.0, m_height - (ov + h / 2.0)));
    SetDirection(lower, m_dirX);
    AcDbMText upper;
    upper.setContents(record.text1.GetString());
    Measure(upper, h, w);
    SetLocation(upper, CellPosition(m_width - oh - w / 2.0, ov + h / 2.0));
    SetDirection(upper, m_dirX);
    MakeText(lower, false, objects);
    MakeText(upper, false, objects);
    MakeLine(CellPosition(0.0, 0.0), CellPosition(m_width, m_height), objects);
}
