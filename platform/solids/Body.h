#pragma once
// A body of the modeler (BODY), as drawings of other programs and of early versions hold it: read
// from a file, it keeps its modeler data as read, moves with it and gives its extents and area
// where it is a faceted body, as a solid read does. It has no subclass of its own after the
// modeler's.

#include "platform/solids/ShapeEntity.h"

class AcDbBody : public platform::solids::ShapeEntity {
    ACRX_DECLARE_MEMBERS(AcDbBody);

public:
    AcDbBody() : ShapeEntity(true) {}

protected:
    void writeKindGroups(AcDbDxfFiler* filer) const override;
};
