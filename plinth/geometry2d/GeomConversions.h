#pragma once
// Lines carried between the drawing's entities and the geometry library's values, drawing
// polylines turned into kernel composite curves and back, and geometry-library lines drawn
// into model space for inspection. Only X and Y are carried; a drawn 2D value lies at Z 0.

#include <vector>

#include "geometry/curves/LineSegment2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "platform/base/strings/CString.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ge/CompositeCurve2d.h"

namespace geometry {

// False when a vertex cannot be read; the target keeps what was added before.
bool AsKeGePolyline(const AcDbPolyline& polyline, kest::geometry::CPolyline& target);
bool AsKeGePolyline(const AcDbLine& line, kest::geometry::CPolyline& target);
// Both vertices carry the bulge of the arc's included angle.
bool AsKeGePolyline(const AcDbArc& arc, kest::geometry::CPolyline& target);
// Arcs become their chords.
bool AsKeGeSegmentLine(const AcDbPolyline& polyline, kest::geometry::CSegmentLine2d& target);
// Appends behind what the target holds.
void AsKeGeSegmentLine2d(const kest::geometry::CSegmentLine3d& line,
                         kest::geometry::CSegmentLine2d& target);

void AsAcDbLine(const kest::geometry::CLineSegment2d& segment, AcDbLine& target);
// A line of no length (below 1e-6) or fewer than two points is refused and leaves the
// target as it was.
bool AsAcDbPolyline(const kest::geometry::ILineServices& line, AcDbPolyline& target);
bool AsAcDbPolyline(const kest::geometry::CPolyline& line, AcDbPolyline& target);
bool AsAcDbPolyline(const std::vector<kest::geometry::CPoint2d>& points, AcDbPolyline& target);
bool AsAcDbPolyline(const kest::geometry::CSegmentLine2d& line, AcDbPolyline& target);
bool AsAcDbPolyline(const kest::geometry::CSegmentLine3d& line, AcDbPolyline& target);

// A new composite of the line and arc segments (the closing one left out) that the caller
// owns.
bool PolylineToCurve(AcDbPolyline* polyline, AcGeCompositeCurve2d*& curve);
// The target's vertices become those of the pieces, joined end to start; false at a piece
// that is neither a segment nor an arc.
bool CurveToPolyline(AcDbPolyline* target, const AcGeCompositeCurve2d* curve);

// Each draws into model space of the working drawing with the colour (0 to 255) and layer
// ("0" keeps the default), and is true when all was added.
bool DrawGeomPolyline(const kest::geometry::CPolyline& line, int color, const CString& layer);
bool DrawGeomPolyline(const kest::geometry::CSegmentLine2d& line, int color, const CString& layer);
bool DrawGeomPolyline(const kest::geometry::ILineServices& line, int color, const CString& layer);
// One drawing line between each two consecutive points.
bool DrawGeomPolyline(const kest::geometry::CPolyline3d& line, int color, const CString& layer);
bool DrawGeomPolyline(const kest::geometry::CSegmentLine3d& line, int color, const CString& layer);

}  // namespace geometry
