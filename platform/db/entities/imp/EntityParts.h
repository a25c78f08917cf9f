#pragma once
// What the kinds share when they break into simpler entities or give their grips.

#include "platform/db/entities/Entity.h"
#include "platform/ge/Point2d.h"

namespace platform::db {

void AppendGrip(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes, const AcGePoint3d& point,
                AcDb::OsnapMode mode);

// The line or arc from start to end in the plane of the normal at the elevation (points in
// that plane's own coordinates), with the source's properties; null for a segment of no
// length.
AcDbEntity* NewBulgedSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                             double elevation, const AcGeVector3d& normal,
                             const AcDbEntity& source);

// Transformed copies of the block's entities; on failure none are added.
Acad::ErrorStatus CopyBlockEntities(AcDbObjectId blockId, const AcGeMatrix3d& transform,
                                    AcDbVoidPtrArray& entitySet);

}  // namespace platform::db
