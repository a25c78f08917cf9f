#pragma once
// The wide polyline that shows a picked path while the user walks it.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl {

// False when the entity cannot be opened for erasing.
bool EraseEntity(const AcDbObjectId& id);
// Replaces the entity of the id by a polyline through the points, 2.5 wide, in model space of
// the working drawing; the id is then the new polyline's.
bool DrawPathPolyline(const AcArray<AcGePoint2d>& points, AcDbObjectId& id);

}  // namespace wl
