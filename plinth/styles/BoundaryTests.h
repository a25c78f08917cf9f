#pragma once
// Points against polygons and closed outlines in the plane, and how a stretch of a 3D
// polyline runs above and below a level.

#include "platform/db/database/Database.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

// Inside by the even-odd rule, or on the outline (closed from the last vertex back to the
// first) within 1e-10; nothing is inside fewer than three vertices.
bool IsPointInPolygon(const AcGePoint2d& point, const AcGePoint2dArray& polygon);
// Every test point inside or on the closed boundary; false for a boundary that encloses
// nothing or crosses itself.
bool IsInBoundary(const AcGePoint2dArray& boundary, const AcGePoint2dArray& points);
// At least one test point inside or on the boundary.
bool IsPointInBounds(const AcGePoint2dArray& boundary, const AcGePoint2dArray& points);
// The length of the stretch between two points of a 3D polyline above the level and at or
// below it, measured along the straight segments, and the points where it crosses the
// level (appended). Status 15 for an entity that is no 3D polyline.
Acad::ErrorStatus getLength(AcGePoint3d first, AcGePoint3d second, double elevation,
                            AcDbObjectId id, double& above, double& below,
                            AcGePoint3dArray& crossings);

}  // namespace cmnAcadDB
