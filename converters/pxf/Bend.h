#pragma once
// A bend (elbow) between two nodes, with the corner point where its legs' axes meet.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CBend : public CPXFBaseObject {
public:
    CBend() : CPXFBaseObject(PXF::Bend) {}
    void FillRecord(Record& record) const override;

    PXF_WALL_FIELDS(keywords::classBend)
    PXF_FITTING_ENDS
    PXF_POINT(IntersecPoint)
    PXF_POINT(ConnectionPoint)
    PXF_TEXT(ConnectionDir, L"")
    PXF_TEXT(Marking, L"")
    PXF_NUMBER(Radius)
    PXF_NUMBER(Angle)
    PXF_RESULTS(NodeParams1)
    PXF_RESULTS(NodeParams2)
};

}  // namespace pxf
