#pragma once
// The transformers of the records over a range: a text between two lines across the cell,
// with strokes from the lines towards the centre, or between two half lines.

#include "dezudi/layout/content/SpanRecords.h"
#include "dezudi/layout/transformers/Controler.h"

class CLinesWithTextTransformer
    : public KindTransformer<dezudi::LinesWithText, CellLinesWithTextInfo> {
protected:
    void Draw(const CellLinesWithTextInfo& record, CellObjectList& objects) override;
};

class CSemiCrossLinesWithTextTransformer
    : public KindTransformer<dezudi::SemiCrossLinesWithText, CellSemiCrossLinesWithTextInfo> {
protected:
    // An empty text makes no text object.
    void Draw(const CellSemiCrossLinesWithTextInfo& record, CellObjectList& objects) override;
};

class CSemiLinesWithTextTransformer
    : public KindTransformer<dezudi::SemiLinesWithText, CellSemiLinesWithTextInfo> {
protected:
    void Draw(const CellSemiLinesWithTextInfo& record, CellObjectList& objects) override;
};
