#pragma once
// Geometric questions about polylines, 3D polylines, extents boxes and points. Boxes are
// tested on X and Y only, borders included, without tolerance. Nothing in the drawing
// changes.

#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Tol.h"

namespace cmnAcadDB {

// The vertices of the segment nearest to the point: at a vertex the segment it starts, at
// the last vertex the last segment; on a closed polyline the closing segment gives the last
// vertex and the first.
bool getPolySegment(const AcDbPolyline* polyline, const AcGePoint2d& point, AcGePoint2d& start,
                    AcGePoint2d& end);
// 0 when it cannot be measured.
double length(const AcDbPolyline* polyline);
// The vertex nearest to the point along the polyline (of equal ones the later): status 20
// for an entity that is no polyline, 3 when no vertex can be measured.
Acad::ErrorStatus GetVertexAtPoint(AcDbObjectId id, AcGePoint3d point, AcGePoint3d& vertex,
                                   int& index);
// On the unbounded line through the two points within the tolerance.
bool IsOnSegment(const AcGePoint2d& point, const AcGePoint2d& first, const AcGePoint2d& second,
                 const AcGeTol& tol);
// Within the tolerance angle in degrees, strictly; the same or the opposite direction.
bool IsParallelVectors(const AcGeVector2d& first, const AcGeVector2d& second, double tolerance);
bool IsCodirectionalVectors(const AcGeVector2d& first, const AcGeVector2d& second,
                            double tolerance);
// Removes the ids that are not valid or erased; how many.
int verifyIds(AcArray<AcDbObjectId>& ids);
// Status 128 when no vertex gives the end.
Acad::ErrorStatus get3dPolyStartPoint(const AcDb3dPolyline* polyline, AcGePoint3d& point);
Acad::ErrorStatus get3dPolyEndPoint(const AcDb3dPolyline* polyline, AcGePoint3d& point);
// A vertex that cannot be read comes as (0, 0).
void getPolyPoints(const AcDbPolyline* polyline, AcGePoint2dArray& points);
bool IsExtInExt(const AcDbExtents& outer, const AcDbExtents& inner);
// The reference's extents in the current UCS.
bool GetBlockRefExtents(AcDbExtents& extents, const AcDbBlockReference* reference);
bool isPointInExtents(const AcDbExtents& extents, const AcGePoint3d& point);
bool isPointInExtents(const AcDbExtents& extents, const AcGePoint2d& point);
// The polyline reaches into the box: it crosses the border or has a vertex inside.
bool isPolyLineInExtents(const AcDbExtents& extents, const AcDbPolyline* polyline);
// Only a partial overlap counts: a box inside the other does not intersect it.
bool isExtentsIntersect(const AcDbExtents& first, const AcDbExtents& second);
AcGePoint2d GetMiddlePoint(const AcGePoint2d& first, const AcGePoint2d& second);
AcGePoint3d GetMiddlePoint(const AcGePoint3d& first, const AcGePoint3d& second);
AcGePoint3d As3d(const AcGePoint2d& point);
AcGePoint3d AdsTo3d(const ads_point point);

}  // namespace cmnAcadDB
