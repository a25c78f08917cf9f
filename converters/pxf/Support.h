#pragma once
// A pipe support, tied to a node on the pipe and to a ground node. The default class is a
// sliding (guide) support; keywords::classFixedSupport makes it a fixed one.

#include "converters/pxf/BaseObject.h"
#include "converters/pxf/RecordFields.h"

namespace pxf {

class CSupport : public CPXFBaseObject {
public:
    CSupport() : CPXFBaseObject(PXF::Support) {}
    void FillRecord(Record& record) const override;

    PXF_TEXT(ClassName, keywords::classSLSupport)
    PXF_TEXT(Spec, keywords::specUndefined)
    PXF_POINT(ConnectionPoint)
    PXF_NUMBER(NominalSize)
    PXF_NODE(ConnectionNode)
    PXF_POINT(GroundPoint)
    PXF_NODE(GroundNode)
    PXF_TEXT(Marking, L"")
};

}  // namespace pxf
