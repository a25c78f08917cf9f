#pragma once
// A well (chamber) between a bottom node and a top node. Its class is the pipe's by
// default; its type, form, state and construction take the keywords' well texts.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CWell : public CPXFBaseObject {
public:
    CWell() : CPXFBaseObject(PXF::Well) {}
    void FillRecord(Record& record) const override;

    PXF_WALL_FIELDS(keywords::classPipe)
    PXF_NUMBER(NominalSize)
    PXF_NUMBER(OuterDiametr)
    PXF_POINT(BottomPoint)
    PXF_NODE(BottomNode)
    PXF_POINT(TopPoint)
    PXF_NODE(TopNode)
    PXF_TEXT(WellType, L"")
    PXF_TEXT(WellForm, L"")
    PXF_TEXT(WellState, L"")
    PXF_TEXT(WellConstruct, L"")
    PXF_TEXT(WellMark, L"")
    PXF_NUMBER(WellAngle)
    PXF_NUMBER(WellDepth)
    PXF_NUMBER(WellLength)
    PXF_TEXT(Marking, L"")
};

}  // namespace pxf
