#pragma once
// Points of an entity set only where they move. Setting a point to the value it holds still
// takes an undo copy of the whole entity and tells every reactor of a change; a re-layout that
// puts most entities back where they stand would pay that for each of them.

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"

namespace cmnAcadDB {

// As setPointAt; eOk without a write when the vertex already holds the point bit for bit.
Acad::ErrorStatus MoveVertex(AcDbPolyline& line, unsigned int index, const AcGePoint2d& point);
// As setPosition; eOk without a write when the reference already stands there bit for bit.
Acad::ErrorStatus MovePosition(AcDbBlockReference& reference, const AcGePoint3d& position);

}  // namespace cmnAcadDB
