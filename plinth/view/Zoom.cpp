/*
 * Moves the view by filling a view table record and making it current, without running a command.
 * Boxes and centres arrive in UCS coordinates and are turned into display coordinates for the
 * record's centre, height and width, while SetView adds what is carried over from the present
 * view. The drawing-wide and single-entity forms first bring their extents into the UCS and then
 * go through the box form, so that conversion must happen exactly once.
 */
#include "plinth/view/Zoom.h"

#include <algorithm>
#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/SystemVariables.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/view/ExtentsMarks.h"
#include "plinth/view/Highlighting.h"

namespace cmnAcadDB {

namespace {

// The codes by which acedTrans names its coordinate systems.
constexpr short kWorld = 0;
constexpr short kUcs = 1;
constexpr short kDisplay = 2;

resbuf System(short code) {
    resbuf system = InitResBuf();
    system.restype = RTSHORT;
    system.resval.rint = code;
    return system;
}

AcGePoint3d FromUcs(const AcGePoint3d& point, short to) {
    const resbuf from = System(kUcs);
    const resbuf target = System(to);
    const ads_point in = {point.x, point.y, point.z};
    ads_point out = {0, 0, 0};
    // The 0 marks the input as a point; a displacement would be turned but not moved by the
    // origin.
    acedTrans(in, &from, &target, 0, out);
    return AcGePoint3d(out[0], out[1], out[2]);
}

AcGePoint3d UcsToDisplay(const AcGePoint3d& point) { return FromUcs(point, kDisplay); }
AcGePoint3d UcsToWorld(const AcGePoint3d& point) { return FromUcs(point, kWorld); }

double RealVariable(const wchar_t* name) {
    double value = 0.0;
    cmnCommonFuncs::getSysVar(name, value);
    return value;
}

int IntVariable(const wchar_t* name) {
    int value = 0;
    cmnCommonFuncs::getSysVar(name, value);
    return value;
}

// What both forms take from the current view, then the view set.
void SetView(AcDbViewTableRecord& view) {
    view.setLensLength(RealVariable(L"LENSLENGTH"));
    view.setViewTwist(RealVariable(L"VIEWTWIST"));
    view.setPerspectiveEnabled(false);
    view.setFrontClipEnabled(false);
    view.setBackClipEnabled(false);
    view.setFrontClipAtEye(false);
    // CVPORT 1 with TILEMODE off means the layout sheet itself is current, not a viewport on it.
    const bool paper = IntVariable(L"TILEMODE") == 0 && IntVariable(L"CVPORT") == 1;
    view.setIsPaperspaceView(paper);
    view.setFrontClipDistance(paper ? 0.0 : RealVariable(L"FRONTZ"));
    view.setBackClipDistance(paper ? 0.0 : RealVariable(L"BACKZ"));
    AcGePoint3d target;
    cmnCommonFuncs::getSysVar(L"TARGET", target);
    // TARGET is read in UCS coordinates, but the view record wants it in world coordinates.
    view.setTarget(UcsToWorld(target));
    acedSetCurrentView(&view, nullptr);
}

}  // namespace

// Corners that come out as (10, 20) and (30, 26) in display coordinates give centre (20, 23),
// height 6 and width 20.
void zoom(const AcDbExtents& box) {
    const AcGePoint3d low = UcsToDisplay(box.minPoint());
    const AcGePoint3d high = UcsToDisplay(box.maxPoint());
    AcDbViewTableRecord view;
    view.setCenterPoint(
        AcGePoint2d(low.x + (high.x - low.x) / 2.0, low.y + (high.y - low.y) / 2.0));
    view.setHeight(high.y - low.y);
    view.setWidth(high.x - low.x);
    SetView(view);
}

void zoom(const AcGePoint2d& center) {
    const AcGePoint3d display = UcsToDisplay(AcGePoint3d(center.x, center.y, 0.0));
    AcDbViewTableRecord view;
    view.setCenterPoint(AcGePoint2d(display.x, display.y));
    // VIEWSIZE is the height of the present view, so the magnification is kept.
    view.setHeight(RealVariable(L"VIEWSIZE"));
    SetView(view);
}

void zoomAll() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    // The stored extents can still cover erased or moved entities until they are computed anew.
    if (database == nullptr || database->updateExt(true) != Acad::eOk) return;
    AcDbExtents box;
    // In a turned UCS the converted minimum corner need not have the smaller coordinates; adding
    // both as points lets the box sort them.
    box.addPoint(cmnCommonFuncs::wcsToUcs(database->extmin()));
    box.addPoint(cmnCommonFuncs::wcsToUcs(database->extmax()));
    zoom(box);
}

void zoomBestSize(const AcDbExtents& box, double leastSide, int color, bool cross) {
    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    const double width = high.x - low.x;
    const double height = high.y - low.y;
    const AcGePoint3d center(low.x + width / 2.0, low.y + height / 2.0, 0.0);
    // With a least side of 50, a box 100 by 40 gives a half side of 50, and a box 10 by 4 gives
    // 25.
    const double half = std::max({width, height, leastSide}) / 2.0;
    const AcGePoint3d squareLow(center.x - half, center.y - half, 0.0);
    const AcGePoint3d squareHigh(center.x + half, center.y + half, 0.0);
    zoom(AcDbExtents(squareLow, squareHigh));
    // Drawn after the zoom, since the redraw that comes with a new view would wipe the marks.
    RectAndPen(low, high, color);
    if (cross) CrossByExtents(squareLow, squareHigh, 1);
}

bool zoomEntity(const AcDbObjectId& id, double leastSide) {
    if (id.isNull()) return false;
    const CHighliteEntity lit(id);
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return false;
    // The extents are to be measured along the UCS axes, so a copy outside the database is
    // transformed and the entity itself, open for read, stays as it is.
    const std::unique_ptr<AcDbObject> clone(entity->clone());
    AcDbEntity* copy = AcDbEntity::cast(clone.get());
    AcGeMatrix3d ucs;
    if (copy == nullptr || acedGetCurrentUCS(ucs) != Acad::eOk ||
        copy->transformBy(ucs.inverse()) != Acad::eOk)
        return false;
    AcDbExtents extents;
    if (copy->getGeomExtents(extents) != Acad::eOk) return false;
    zoomBestSize(extents, leastSide, -1, false);
    // Brings the new view to the screen while the highlight still lasts; it ends with the
    // function.
    acedUpdateDisplay();
    return true;
}

bool GetObjectsExtents(AcDbExtents& box, const AcArray<AcDbObjectId>& ids) {
    // The box is added to, not reset, so the caller starts with an empty one. An empty id list
    // returns true and leaves it unchanged.
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForRead);
        AcDbExtents extents;
        if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(extents) != Acad::eOk)
            return false;
        box.addExt(extents);
    }
    return true;
}

}  // namespace cmnAcadDB
