#pragma once
// The transformers of the records placed at one station: a text, a line, a block, a text
// beside a line across the cell, a text with lines to both edges.

#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/transformers/Controler.h"

class CTextTransformer : public KindTransformer<dezudi::Text, CellTextInfo> {
protected:
    // The style's vertical mode places it; the record's own mode and angle do not.
    void Draw(const CellTextInfo& record, CellObjectList& objects) override;
};

class CLineTransformer : public KindTransformer<dezudi::Line, CellLineInfo> {
protected:
    void Draw(const CellLineInfo& record, CellObjectList& objects) override;
};

class CBlockRefTransformer : public KindTransformer<dezudi::BlockRef, CellBlockRefInfo> {
protected:
    void Draw(const CellBlockRefInfo& record, CellObjectList& objects) override;
};

class CLineWithTextTransformer
    : public KindTransformer<dezudi::LineWithText, CellLineWithTextInfo> {
protected:
    void Draw(const CellLineWithTextInfo& record, CellObjectList& objects) override;
};

class CTextWithLinesTransformer
    : public KindTransformer<dezudi::TextWithLines, CellTextWithLinesInfo> {
protected:
    // The lines only where the turned text leaves room between it and the edges.
    void Draw(const CellTextWithLinesInfo& record, CellObjectList& objects) override;
};
