#pragma once
// The first record of a PXF file: the drawing the model comes from.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CDescription : public CPXFBaseObject {
public:
    CDescription() : CPXFBaseObject(PXF::Description) {}
    void FillRecord(Record& record) const override;

    // The getter's name is the one callers have always used.
    PXF_FIELD(std::wstring, const std::wstring&, GetDarawingName, SetDrawingName, m_DrawingName,
              L"")
    PXF_TEXT(DrawingUnits, keywords::unitsMetric)
    PXF_TEXT(BorderName, L"")
    // Two numbers separated by one space.
    PXF_TEXT(NorthDirection, L"0 1")
    PXF_TEXT(PxfVersion, L"")
};

}  // namespace pxf
