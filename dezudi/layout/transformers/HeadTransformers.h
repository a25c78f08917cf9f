#pragma once
// The transformers of a head cell: its title, and the two titles of a length-and-incline
// section on both sides of a diagonal.

#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/transformers/Controler.h"

class CHeadTransformer : public KindTransformer<dezudi::Head, CellHeadInfo> {
protected:
    // The style's horizontal mode aligns it; the record's does not.
    void Draw(const CellHeadInfo& record, CellObjectList& objects) override;
};

class CHeadGradLengthTransformer
    : public KindTransformer<dezudi::HeadGradLength, CellHeadGradLengthInfo> {
protected:
    void Draw(const CellHeadGradLengthInfo& record, CellObjectList& objects) override;
};
