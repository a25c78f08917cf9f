#include "platform/ed/CurrentView.h"

#include <cmath>
#include <optional>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/SessionVariables.h"

namespace {

using platform::ed::sessionVariables;
using platform::ed::View;

AcGeVector3d Turned(const AcGeVector3d& v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}

// The display frame turns with the view's direction about its target, then by the twist.
AcGeVector3d WorldToDisplayVector(const View& view, const AcGeVector3d& v) {
    return Turned(platform::db::WcsToOcs(AcGePoint3d::kOrigin + v, view.direction).asVector(),
                  view.twist);
}

AcGeVector3d DisplayToWorldVector(const View& view, const AcGeVector3d& v) {
    return platform::db::OcsToWcs(AcGePoint3d::kOrigin + Turned(v, -view.twist), view.direction)
        .asVector();
}

AcGeMatrix3d UcsMatrix() {
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
    return ucs;
}

bool IsLayoutPaper() {
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database != nullptr && !database->tilemode() && sessionVariables().cvport == 1;
}

enum class System { kWorld, kUcs, kDisplay };

std::optional<System> SystemOf(const resbuf* code) {
    if (code == nullptr || code->restype != RTSHORT) return std::nullopt;
    switch (code->resval.rint) {
        case 0:
            return System::kWorld;
        case 1:
            return System::kUcs;
        case 2:
            return System::kDisplay;
        default:
            return std::nullopt;
    }
}

// The matrix that takes the system's coordinates to the world's.
AcGeMatrix3d ToWorld(System system) {
    const View& view = sessionVariables().view;
    AcGeMatrix3d matrix;
    switch (system) {
        case System::kWorld:
            break;
        case System::kUcs:
            matrix = UcsMatrix();
            break;
        case System::kDisplay:
            matrix.setCoordSystem(view.target, DisplayToWorldVector(view, AcGeVector3d::kXAxis),
                                  DisplayToWorldVector(view, AcGeVector3d::kYAxis),
                                  DisplayToWorldVector(view, AcGeVector3d::kZAxis));
            break;
    }
    return matrix;
}

}  // namespace

namespace platform::ed {

double WindowProportion() {
    const View& view = sessionVariables().view;
    return view.heightPixels > 0 && view.widthPixels > 0
               ? static_cast<double>(view.widthPixels) / view.heightPixels
               : 1.0;
}

AcGePoint3d WorldToDisplay(const AcGePoint3d& point) {
    const View& view = sessionVariables().view;
    return AcGePoint3d::kOrigin + WorldToDisplayVector(view, point - view.target);
}

AcGePoint3d DisplayToWorld(const AcGePoint3d& point) {
    const View& view = sessionVariables().view;
    return view.target + DisplayToWorldVector(view, point.asVector());
}

void KeepViewInDrawing() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbViewTableRecord view;
    if (database == nullptr || acedGetCurrentView(view) != Acad::eOk || view.isPaperspaceView())
        return;
    AcDbObjectPointer<AcDbViewportTableRecord> active(
        db::FindRecord(database, db::TableKind::kViewport, L"*Active"), AcDb::kForWrite);
    if (active.openStatus() != Acad::eOk) return;
    const double aspect = sessionVariables().view.heightPixels > 0
                              ? view.width() / view.height()
                              : active->width() / active->height();
    active->setCenterPoint(view.centerPoint());
    active->setHeight(view.height());
    active->setWidth(view.height() * aspect);
    active->setTarget(view.target());
    active->setViewDirection(view.viewDirection());
    active->setViewTwist(view.viewTwist());
    active->setLensLength(view.lensLength());
    active->setFrontClipDistance(view.frontClipDistance());
    active->setBackClipDistance(view.backClipDistance());
}

}  // namespace platform::ed

Acad::ErrorStatus acedGetCurrentView(AcDbViewTableRecord& record) {
    const View& view = sessionVariables().view;
    const AcGePoint3d center = platform::ed::WorldToDisplay(view.center);
    record.setCenterPoint(AcGePoint2d(center.x, center.y));
    record.setHeight(view.height);
    record.setWidth(view.height * platform::ed::WindowProportion());
    record.setTarget(view.target);
    record.setViewDirection(view.direction);
    record.setViewTwist(view.twist);
    record.setLensLength(view.lensLength);
    record.setFrontClipDistance(view.frontClip);
    record.setBackClipDistance(view.backClip);
    record.setIsPaperspaceView(IsLayoutPaper());
    return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* record, AcDbViewport* viewport) {
    if (record == nullptr || viewport != nullptr || !(record->height() > 0.0))
        return Acad::eInvalidInput;
    View& view = sessionVariables().view;
    view.target = record->target();
    view.direction = record->viewDirection();
    view.twist = record->viewTwist();
    view.lensLength = record->lensLength();
    view.frontClip = record->frontClipDistance();
    view.backClip = record->backClipDistance();
    view.paperspace = record->isPaperspaceView();
    view.height = record->height();
    const AcGePoint2d center = record->centerPoint();
    view.center = platform::ed::DisplayToWorld(AcGePoint3d(center.x, center.y, 0.0));
    platform::ed::KeepViewInDrawing();
    return Acad::eOk;
}

int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int disp,
              ads_point result) {
    const std::optional<System> source = SystemOf(from);
    const std::optional<System> target = SystemOf(to);
    if (point == nullptr || result == nullptr || !source || !target) return RTERROR;
    const AcGeMatrix3d change = ToWorld(*target).inverse() * ToWorld(*source);
    const AcGePoint3d given(point[0], point[1], point[2]);
    const AcGePoint3d moved = disp != 0
                                  ? AcGePoint3d::kOrigin + given.asVector().transformBy(change)
                                  : AcGePoint3d(given).transformBy(change);
    result[0] = moved.x;
    result[1] = moved.y;
    result[2] = moved.z;
    return RTNORM;
}

void acedUpdateDisplay() {}
