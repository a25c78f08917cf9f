#pragma once
// A reducer between two end nodes of different nominal size.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CReducer : public CPXFBaseObject {
public:
    CReducer() : CPXFBaseObject(PXF::Reducer) {}
    void FillRecord(Record& record) const override;

    PXF_WALL_FIELDS(keywords::classReducer)
    PXF_FITTING_ENDS
    PXF_POINT(CenterlinePoint)
    PXF_NODE(CenterlineNode)
    PXF_POINT(ConnectionPoint)
    PXF_NODE(ConnectionNode)
    PXF_TEXT(ConnectionDir, L"")
    PXF_TEXT(Marking, L"")
};

}  // namespace pxf
