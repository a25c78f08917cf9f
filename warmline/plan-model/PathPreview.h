#pragma once
// The wide polyline that shows a picked path while the user walks it.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl {

// False when the entity cannot be opened for erasing.
bool EraseEntity(const AcDbObjectId& id);
// Makes the polyline of the id run through the points, 2.5 wide; another entity of the id is
// replaced by such a polyline in model space of the working drawing, whose id it then is.
bool DrawPathPolyline(const AcArray<AcGePoint2d>& points, AcDbObjectId& id);

}  // namespace wl
