/*
 * Holds a pipe's fields and their accessors, from which FillRecord makes the pairs to write.
 */
#pragma once
// A straight pipe run between two nodes.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CPipe : public CPXFBaseObject {
public:
    CPipe() : CPXFBaseObject(PXF::Pipe) {}
    void FillRecord(Record& record) const override;

    // The macros end in private access, so public members added below need their own label.
    PXF_WALL_FIELDS(keywords::classPipe)
    PXF_NUMBER(NominalSize)
    PXF_NUMBER(OuterDiametr)
    PXF_POINT(Endpoint1)
    PXF_NODE(NodeNum1)
    PXF_POINT(Endpoint2)
    PXF_NODE(NodeNum2)
    PXF_TEXT(Marking, L"")
    PXF_RESULTS(NodeParams1)
    PXF_RESULTS(NodeParams2)
};

}  // namespace pxf
