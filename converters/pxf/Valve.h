/*
 * Holds a valve's fields and their accessors, from which FillRecord makes the pairs to write.
 */
#pragma once
// A valve between two end nodes.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CValve : public CPXFBaseObject {
public:
    CValve() : CPXFBaseObject(PXF::Valve) {}
    void FillRecord(Record& record) const override;

    // Class and specification are listed singly because PXF_WALL_FIELDS would also add a schedule
    // and a thickness, which the valve's record does not have.
    PXF_TEXT(ClassName, keywords::classValve)
    PXF_TEXT(Spec, keywords::specUndefined)
    PXF_NUMBER(Weight)
    PXF_POINT(Endpoint1)
    PXF_TEXT(Endtype1, L"")
    PXF_NUMBER(NominalSize1)
    PXF_NUMBER(OuterDiametr)
    PXF_NODE(NodeNum1)
    PXF_POINT(Endpoint2)
    PXF_TEXT(Endtype2, L"")
    PXF_NUMBER(NominalSize2)
    PXF_NODE(NodeNum2)
    PXF_POINT(ConnectionPoint)
    PXF_NODE(ConnectionNode)
    PXF_POINT(DirectionPoint)
    PXF_TEXT(Marking, L"")
};

}  // namespace pxf
