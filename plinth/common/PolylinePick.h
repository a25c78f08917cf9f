#pragma once
// Letting the user pick one lightweight polyline.

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ge/Array.h"

namespace cmnCommonFuncs {

// RTNORM with the polyline's vertices appended in world coordinates and the polyline held
// open for read; the selection's code when nothing was picked, RTFAIL when the pick cannot
// be opened, RTCAN for an entity of another kind.
int SelectPolyline(AcArray<AcGePoint3d>& points, AcDbObjectPointer<AcDbPolyline>& polyline);

}  // namespace cmnCommonFuncs
