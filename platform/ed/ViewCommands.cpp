/*
 * Runs ZOOM by rewriting the centre and height of the session's view. A picked point starts a
 * window; otherwise a keyword selects centre, extents or window. Window and extents meet in
 * ShowDisplayBox, which works in display coordinates so that the box is measured as the window
 * shows it. Each change ends with KeepViewInDrawing.
 */
#include "platform/ed/ViewCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/SessionVariables.h"

namespace platform::ed {

namespace {

void ZoomCenter() {
    ads_point point = {0, 0, 0};
    if (acedGetPoint(nullptr, L"\nSpecify center point: ", point) != RTNORM) return;
    View& view = sessionVariables().view;
    double height = view.height;
    // The flags bar zero and negative heights for the next input call only, so no other question
    // may come between. Enter returns RTNONE, and height keeps the current value it began with.
    acedInitGet(RSG_NOZERO | RSG_NONEG, L"");
    const int answer = acedGetReal(L"\nEnter magnification or height: ", &height);
    if (answer != RTNORM && answer != RTNONE) return;
    const AcGePoint3d world = UcsToWorld(point);
    const AcGePoint3d display = WorldToDisplay(world);
    // Dropping the display depth puts the centre on the plane through the target square to the
    // view direction, whatever the elevation of the picked point.
    view.center = DisplayToWorld(AcGePoint3d(display.x, display.y, 0.0));
    view.height = height;
    KeepViewInDrawing();
}

// The view over the display box of two world points, whole in the window.
void ShowDisplayBox(const AcGePoint3d& first, const AcGePoint3d& second) {
    View& view = sessionVariables().view;
    const AcGePoint3d a = WorldToDisplay(first);
    const AcGePoint3d b = WorldToDisplay(second);
    // The larger need wins: in a window with a proportion of 2, a box 40 wide and 10 high needs
    // max(10, 40 / 2) = 20.
    const double height = std::max(std::fabs(a.y - b.y), std::fabs(a.x - b.x) / WindowProportion());
    // Coinciding points would give a height of 0; the negated test turns away NaN too.
    if (!(height > 0.0)) return;
    view.center = DisplayToWorld(AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0));
    view.height = height;
    KeepViewInDrawing();
}

void ZoomWindow(const ads_point first) {
    ads_point second = {0, 0, 0};
    if (acedGetPoint(first, L"\nSpecify opposite corner: ", second) != RTNORM) return;
    ShowDisplayBox(UcsToWorld(first), UcsToWorld(second));
}

// The current space's entities, each by its extents.
void ZoomExtents() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return;
    AcDbExtents all;
    // With no extents to show, the view stays as it is.
    if (platform::db::EntitiesExtents(*space, all)) ShowDisplayBox(all.minPoint(), all.maxPoint());
}

void Zoom() {
    acedInitGet(0, L"Center Extents Window _ Center Extents Window");
    ads_point corner = {0, 0, 0};
    const int answer =
        acedGetPoint(nullptr,
                     L"\nSpecify corner of window, enter a scale factor (nX or nXP), or "
                     L"[All/Center/Dynamic/Extents/Previous/Scale/Window/Object] <real time>: ",
                     corner);
    if (answer == RTNORM) return ZoomWindow(corner);
    ACHAR option[32] = {};
    if (answer != RTKWORD || acedGetInput(option) != RTNORM) return;
    const std::wstring chosen = option;
    if (chosen == L"Center") return ZoomCenter();
    if (chosen == L"Extents") return ZoomExtents();
    // Window is the keyword left over, and it still needs its first corner.
    if (acedGetPoint(nullptr, L"\nSpecify first corner: ", corner) == RTNORM) ZoomWindow(corner);
}

}  // namespace

void RegisterViewCommands() {
    // ZOOM changes no drawing, so it makes no undo group.
    acedRegCmds->addCommand(L"ACAD", L"ZOOM", L"ZOOM",
                            ACRX_CMD_TRANSPARENT | ACRX_CMD_NO_UNDO_MARKER, &Zoom);
}

}  // namespace platform::ed
