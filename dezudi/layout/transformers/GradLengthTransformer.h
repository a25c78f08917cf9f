#pragma once
// The length-and-incline range: the lines at both ends, the incline line between them and
// the two texts in the corners it leaves open, or one note with both when the range is too
// narrow for them.

#include "dezudi/layout/content/SpanRecords.h"
#include "dezudi/layout/transformers/Controler.h"

class CGradLengthTransformer : public KindTransformer<dezudi::GradLength, CellGradLengthInfo> {
protected:
    void Draw(const CellGradLengthInfo& record, CellObjectList& objects) override;

private:
    // Places the lower text in lower and the upper in upper; true when a text is wider than
    // the range allows.
    bool PlaceGradTexts(const CellGradLengthInfo& record, AcDbMText& lower, AcDbMText& upper) const;
};
