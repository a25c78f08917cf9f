#pragma once
// Moving the view of the current viewport with a view record: to a box, to a centre at the
// current height, to the whole drawing, to one entity; boxes and centres are in the
// current UCS. Failures of the view calls are not looked at.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Point2d.h"

namespace cmnAcadDB {

void zoom(const AcDbExtents& box);
void zoom(const AcGePoint2d& center);
// To the drawing's exact extents; nothing without a working drawing or extents.
void zoomAll();
// To a square around the box at least `leastSide` wide, the box marked in `color` and the
// square crossed in colour 1 on request; the marks vanish at the next redraw.
void zoomBestSize(const AcDbExtents& box, double leastSide, int color, bool cross);
// To the entity's extents in the current UCS (a square at least `leastSide` wide),
// highlighted while the view moves.
bool zoomEntity(const AcDbObjectId& id, double leastSide = 50.0);
// Adds the entities' extents to the box; false at the first that has none, the box then
// holding those before it.
bool GetObjectsExtents(AcDbExtents& box, const AcArray<AcDbObjectId>& ids);

}  // namespace cmnAcadDB
