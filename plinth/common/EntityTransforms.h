#pragma once
// Entities and boxes between the world and the user coordinate system, and setting the
// current UCS from two points.

#include "platform/db/entities/Entity.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Point2d.h"

namespace cmnTransformFuncs {

// A UCS at the WCS origin whose X axis runs from p1 to p2 (given in the current UCS).
bool setUcs(AcGePoint3d p1, AcGePoint3d p2);
bool setUcs(AcGePoint2d p1, AcGePoint2d p2);
// The entity must be open for write or not yet in a database.
void transformToWcs(AcDbEntity* entity, AcDbDatabase* database);
void transformToUcs(AcDbEntity* entity, AcDbDatabase* database);
// The extents in the UCS of the working drawing; the entity itself is not changed.
bool getEntityUcsExtents(const AcDbEntity* entity, AcDbExtents& extents);
bool getEntityUcsExtents(AcDbObjectId id, AcDbExtents& extents);

}  // namespace cmnTransformFuncs

namespace cmnCommonFuncs {

using cmnTransformFuncs::transformToUcs;
using cmnTransformFuncs::transformToWcs;

// The UCS box that encloses all four plan corners of the WCS box.
void GetWrappengUcsExtends(const AcDbExtents& wcsBox, AcDbExtents& ucsBox);
void GetWrappengUcsExtends(const AcGePoint3d& first, const AcGePoint3d& second,
                           AcGePoint3d& minimum, AcGePoint3d& maximum);
// The box of the two converted diagonal corners only.
AcDbExtents wcsToUcs(const AcDbExtents& box);

}  // namespace cmnCommonFuncs
