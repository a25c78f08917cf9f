#pragma once
// Letting the user pick one entity, and putting entities into the pickfirst selection so
// that they show selected with grips.

#include "platform/db/entities/SubentPath.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

// Asks until an entity is picked: eOk with its id (and the pick point's x and y, current
// UCS, when asked for); eUserBreak (180) for Escape, Enter or a rejected pick.
Acad::ErrorStatus selectEntity(const wchar_t* prompt, AcDbObjectId& id,
                               AcGePoint2d* pickPoint = nullptr);
// The same, the pick point snapped to the nearest point on the entity (current UCS); a
// pick the snap finds nothing for is asked again.
Acad::ErrorStatus selectEntityNearest(const wchar_t* prompt, AcDbObjectId& id, AcGePoint3d& point);
bool makeEntitySelected(AcDbObjectId id);
// Selects all it can; false when an entity could not be added.
bool makeEntitiesSelected(const AcArray<AcDbObjectId>& ids);
bool makeSubEntitySelected(const AcDbFullSubentPath& path);

}  // namespace cmnAcadDB
