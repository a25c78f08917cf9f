#pragma once
// How the plan geometry draws itself for inspection: a new entity gets a colour and a
// layer and joins model space of the working drawing.

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"

namespace geometry::detail {

// Colours outside 0 to 255 keep the default; layer "0" keeps the default layer, an invalid
// name is refused with the usual warning and the entity keeps its default. A failed
// addition deletes the entity.
Acad::ErrorStatus AddStyled(AcDbEntity* entity, int color, const CString& layer, AcDbObjectId& id);

}  // namespace geometry::detail
