#pragma once
// A tee: a run between two end nodes and a branch end (the fields marked H), with the point
// where the run and branch axes meet.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CTee : public CPXFBaseObject {
public:
    CTee() : CPXFBaseObject(PXF::Tee) {}
    void FillRecord(Record& record) const override;

    PXF_WALL_FIELDS(keywords::classTee)
    PXF_FITTING_ENDS
    PXF_POINT(EndpointH)
    PXF_TEXT(EndtypeH, L"")
    PXF_NUMBER(NominalSizeH)
    PXF_NODE(NodeNumH)
    PXF_POINT(IntersecPoint)
    PXF_NODE(NodeNumIntersec)
    PXF_TEXT(Marking, L"")
};

}  // namespace pxf
