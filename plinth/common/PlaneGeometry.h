#pragma once
// Plan geometry on lightweight polylines and plain points: segment directions, linear
// interpolation, stations along a polyline, line crossings, the neighbouring vertices of a
// point, vertex lists, the multiline-text attachment of a text alignment, and polylines
// made of points. Directions are compared within 0.01 radian, interpolation within 0.001
// drawing units.

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"

namespace cmnCommonFuncs {

bool isSegmentParalelToXorY(const AcGePoint3d& first, const AcGePoint3d& second);
bool isSegmentParalelToX(const AcGePoint3d& first, const AcGePoint3d& second);
bool isSegmentParalelToY(const AcGePoint3d& first, const AcGePoint3d& second);
// y at x on the line through the two points; their mean y on a vertical line.
double CalcMiddlePointMark(const double& x1, const double& y1, const double& x2, const double& y2,
                           const double& x);
// x at y on that line; their mean x on a level line.
double CalcMiddlePointY(double& x1, double& y1, double& x2, double& y2, double& y);

// The station of the point lifted to the polyline's elevation; false when it lies farther
// than the largest offset from the polyline.
bool getPointDistanceByPoly(const AcDbPolyline* polyline, const AcGePoint2d& point, double& station,
                            double largestOffset);
// The same for a space point, which is not lifted; the start point has station 0 at once.
bool getPointDistanseByPoly(const AcDbPolyline* polyline, const AcGePoint3d& point, double& station,
                            double largestOffset);
// The nearest point of the polyline; false when it lies farther than the largest offset in
// plan.
bool GetClosestPoint(const AcDbPolyline* polyline, const AcGePoint2d& point, AcGePoint3d& closest,
                     double largestOffset);

// Where the unbounded lines p1p2 and p3p4 cross.
bool getIntersectPoint(AcGePoint2d& point, AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3,
                       AcGePoint2d p4);
// Where the segments p1p2 and p3p4 meet.
bool getIntersectPointNotExt(AcGePoint2d& point, AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3,
                             AcGePoint2d p4);
// The x of the crossing from the slopes; false for a vertical line or equal slopes.
bool getXIntersect(double& x, AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3, AcGePoint2d p4);

// The vertices in the polyline's own coordinates, consecutive repeats left out when asked.
bool getVertexPoly(AcGePoint2dArray& points, const AcDbPolyline& polyline, bool skipRepeats);
// The same of a polyline in the drawing, in the current UCS.
bool getVertexPoly(AcGePoint2dArray& points, const AcDbObjectId& polylineId, bool skipRepeats);
// The vertices next to a point within the tolerance of the polyline's chords: of the vertex
// it snaps to, or the ends of the segment under it (appended).
bool getNeighbourPointsPoly(AcGePoint3d& snapped, AcGePoint2dArray& neighbours, AcGePoint3d point,
                            const AcDbPolyline& polyline, const double& tolerance);
// The same of a polyline in the drawing, in the current UCS.
bool getNeighbourPointsPoly(AcGePoint3d& snapped, AcGePoint2dArray& neighbours, AcGePoint3d point,
                            const AcDbObjectId& polylineId, const double& tolerance);

AcDbMText::AttachmentPoint HVModeToAttachmentPnt(AcDb::TextHorzMode horizontal,
                                                 AcDb::TextVertMode vertical);

// Open, straight segments, default widths; the caller owns it.
AcDbPolyline* CreatePolyline(const AcGePoint2dArray& points);
// The polyline's vertices become the points.
void CreatePolyline(AcDbPolyline& polyline, const AcGePoint2dArray& points);

}  // namespace cmnCommonFuncs
