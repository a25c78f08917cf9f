/*
 * Draws a range as a text placed between its ends plus line work at those ends. Each Draw lets a
 * Place method choose the location from the style's modes, passes the record's autoRotate to
 * MakeText and then adds lines that depend only on the range and the cell, not on the text.
 */
#include "dezudi/layout/transformers/SpanTransformers.h"

#include "platform/db/entities/MText.h"

void CLinesWithTextTransformer::Draw(const CellLinesWithTextInfo& record, CellObjectList& objects) {
    AcDbMText text;
    PlaceSpanText(text, record.text, record.textOffset, record.start, record.end);
    MakeText(text, record.autoRotate, objects);
    for (double s : {record.start, record.end})
        MakeLine(CellPosition(s, 0.0), CellPosition(s, m_height), objects);
}

void CSemiCrossLinesWithTextTransformer::Draw(const CellSemiCrossLinesWithTextInfo& record,
                                              CellObjectList& objects) {
    AcDbMText text;
    PlaceCrossSpanText(text, record.text, record.textOffset, record.start, record.end);
    if (!record.text.IsEmpty()) MakeText(text, record.autoRotate, objects);
    const AcGePoint2d p1 = CellPosition(record.start, 0.0);
    const AcGePoint2d q1 = CellPosition(record.start, m_height);
    const AcGePoint2d p2 = CellPosition(record.end, 0.0);
    const AcGePoint2d q2 = CellPosition(record.end, m_height);
    MakeLine(p1, q1, objects);
    MakeLine(p2, q2, objects);
    const std::pair<AcGePoint2d, AcGePoint2d> strokes[] = {{p1, q2}, {q1, p2}, {p2, q1}, {q2, p1}};
    // The direction is a unit vector, so a stroke is lineLength long whatever the range: with
    // corners 30 apart along and 40 across, a lineLength of 10 goes 6 along and 8 across.
    for (const auto& [from, towards] : strokes)
        MakeLine(from, from + (towards - from).normal() * record.lineLength, objects);
}

void CSemiLinesWithTextTransformer::Draw(const CellSemiLinesWithTextInfo& record,
                                         CellObjectList& objects) {
    AcDbMText text;
    PlaceSpanText(text, record.text, record.textOffset, record.start, record.end);
    MakeText(text, record.autoRotate, objects);
    // With m_height 20 and lineLength 5 the line runs from depth 15 to the bottom edge at 20.
    for (double s : {record.start, record.end})
        MakeLine(CellPosition(s, m_height - record.lineLength), CellPosition(s, m_height), objects);
}
