#pragma once
// Quick geometric output into the current space of the working drawing, stamped with one
// current style (colour, line type, line-type scale, line weight, layer) kept for the
// whole process. Meant for showing intermediate geometry while a computation is tried out.
// The style's line type and layer belong to the drawing they were taken from: when another
// drawing becomes the working one they are dropped, and the next drawing sets the geometry
// style up again in the new drawing.

#include "platform/base/strings/CString.h"
#include "platform/db/data/Color.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/ids/AcDb.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector2d.h"
#include "platform/ge/Vector3d.h"
#include "plinth/styles/DrawStyle.h"

namespace cmnAcadDraw {

using DrawStyle::DrawingMode;
using DrawStyle::Point2dStyle;
using DrawStyle::Point3dStyle;
using DrawStyle::PointDrawMode;
using DrawStyle::SimpleColor;

// The status of an empty line-type name.
inline constexpr Acad::ErrorStatus kEmptyLinetypeName = static_cast<Acad::ErrorStatus>(20073);
// Radius of the circle marker and half-diagonal of the cross marker.
inline constexpr double kMarkerSize = 2.5;
inline constexpr const wchar_t* kGeometryTestLayer = L"KEST_GEOMETRY_TEST";

// Drawer state.
bool IsInitDrawer();
void SetDrawingMode(DrawingMode mode);
// The first call (and the first after the style was dropped) resets the mode to the
// default one and marks the drawer initialised.
DrawingMode GetDrawingMode();
DrawingMode GetDefDrawingMode();
Acad::ErrorStatus InitDrawer(DrawingMode mode);
Acad::ErrorStatus InitGeometryMode();
Acad::ErrorStatus Init2DGraphicsMode();
Acad::ErrorStatus Init3DGraphicsMode();
Acad::ErrorStatus InitAnnotatoinMode();
// Drops the style of another drawing and, unless done, sets the drawer up (once per
// drawing: a failed set-up is not retried).
Acad::ErrorStatus EnsureDrawerInitialised();

// Current style; the setters take any value.
Adesk::UInt16 GetCurColorIndex();
void SetCurColorIndex(Adesk::UInt16 colorIndex);
void SetCurColorIndex(SimpleColor color);
AcDbObjectId GetCurLinetype();
Acad::ErrorStatus SetCurLinetype(const AcDbObjectId& linetypeId);
// Loads the line type from the file first when a file is given.
Acad::ErrorStatus SetCurLinetype(const CString& linetypeName, const wchar_t* linetypeFile);
double GetCurLinetypeScale();
void SetCurLinetypeScale(double scale);
AcDb::LineWeight GetCurLineWeight();
void SetCurLineWeight(AcDb::LineWeight weight);
AcDbObjectId GetCurLayer();
Acad::ErrorStatus SetCurLayer(const AcDbObjectId& layerId);
// An existing layer of that name is made current unchanged; a missing one is created with
// the given properties.
Acad::ErrorStatus SetCurLayer(const wchar_t* layerName, const CString& linetypeName, int colorIndex,
                              AcDb::LineWeight weight, bool isPlottable, bool isHidden,
                              bool isLocked, bool isOff, bool isFrozen,
                              const AcCmTransparency& transparency);

// The point style variables; eInvalidInput when they cannot be read or set.
Acad::ErrorStatus SetPDMODE(PointDrawMode mode);
Acad::ErrorStatus GetPDMODE(PointDrawMode& mode);
Acad::ErrorStatus SetPDSIZE(double size);
Acad::ErrorStatus GetPDSIZE(double& size);

// Stamping the current style onto an entity open for write.
Acad::ErrorStatus ApplyCurColor(AcDbEntity* entity);
Acad::ErrorStatus ApplyCurLinetype(AcDbEntity* entity);
Acad::ErrorStatus ApplyCurLinetypeScale(AcDbEntity* entity);
Acad::ErrorStatus ApplyCurLineWeight(AcDbEntity* entity);
Acad::ErrorStatus ApplyCurLayer(AcDbEntity* entity);
Acad::ErrorStatus ApplyEntityCommonProperties(AcDbEntity* entity);

// On success the drawing owns the entity and it is closed; on failure it stays the caller's.
Acad::ErrorStatus AddToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id);
Acad::ErrorStatus DrawEntity(AcDbEntity* entity, AcDbObjectId& id);
Acad::ErrorStatus DrawLine(AcDbLine* line, AcDbObjectId& id);
Acad::ErrorStatus DrawXLine(AcDbXline* xline, AcDbObjectId& id);
Acad::ErrorStatus DrawRay(AcDbRay* ray, AcDbObjectId& id);
Acad::ErrorStatus DrawCircle(AcDbCircle* circle, AcDbObjectId& id);
Acad::ErrorStatus DrawPointDB(AcDbPoint* point, AcDbObjectId& id);

// The geometric family: each makes its entities and hands them to the drawing. Plan
// input lies at elevation 0.
Acad::ErrorStatus DrawPoint(const AcGePoint2d& point, Point2dStyle style, SimpleColor color);
Acad::ErrorStatus DrawPoint(const AcGePoint3d& point, Point3dStyle style, SimpleColor color);
Acad::ErrorStatus DrawPoints(const AcArray<AcGePoint2d>& points, Point2dStyle style,
                             SimpleColor color);
Acad::ErrorStatus DrawPoints(const AcArray<AcGePoint3d>& points, Point3dStyle style,
                             SimpleColor color);
Acad::ErrorStatus DrawPointDB(const AcGePoint3d& point, const AcGeVector3d& normal,
                              double thickness);
// A point shown with the given display mode and size, which become the drawing's own.
Acad::ErrorStatus DrawPointDB(const AcGePoint3d& point, PointDrawMode mode, double size);
Acad::ErrorStatus DrawLine(const AcGePoint2d& from, const AcGePoint2d& to);
Acad::ErrorStatus DrawLine(const AcGePoint3d& from, const AcGePoint3d& to);
Acad::ErrorStatus DrawLine(const AcGePoint2d& from, const AcGeVector2d& along);
Acad::ErrorStatus DrawLine(const AcGePoint3d& from, const AcGeVector3d& along);
// The line goes on the named layer with the colour; the current colour and layer are
// restored afterwards. The caller keeps the line when it was not added.
Acad::ErrorStatus DrawLine(AcDbLine* line, const CString& layerName, SimpleColor color);
Acad::ErrorStatus DrawXLine(const AcGePoint2d& first, const AcGePoint2d& second);
Acad::ErrorStatus DrawXLine(const AcGePoint3d& first, const AcGePoint3d& second);
Acad::ErrorStatus DrawXLine(const AcGePoint2d& base, const AcGeVector2d& direction);
Acad::ErrorStatus DrawXLine(const AcGePoint3d& base, const AcGeVector3d& direction);
// From the first point towards the second.
Acad::ErrorStatus DrawRay(const AcGePoint2d& first, const AcGePoint2d& second);
Acad::ErrorStatus DrawRay(const AcGePoint3d& first, const AcGePoint3d& second);
Acad::ErrorStatus DrawRay(const AcGePoint2d& base, const AcGeVector2d& direction);
Acad::ErrorStatus DrawRay(const AcGePoint3d& base, const AcGeVector3d& direction);
Acad::ErrorStatus DrawCrossPoint(const AcGePoint2d& point, double size);
Acad::ErrorStatus DrawCircle(const AcGePoint2d& centre, double radius);
Acad::ErrorStatus DrawCircle(const AcGePoint3d& centre, double radius);
Acad::ErrorStatus DrawCircleDiam(const AcGePoint2d& centre, double diameter);
Acad::ErrorStatus DrawCircleDiam(const AcGePoint3d& centre, double diameter);
// The circle on the diameter between the points.
Acad::ErrorStatus DrawCircle(const AcGePoint2d& first, const AcGePoint2d& second);
Acad::ErrorStatus DrawCircle(const AcGePoint3d& first, const AcGePoint3d& second);
// eDegenerateGeometry, and nothing drawn, for collinear or coincident points.
Acad::ErrorStatus DrawCircle(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);

}  // namespace cmnAcadDraw
