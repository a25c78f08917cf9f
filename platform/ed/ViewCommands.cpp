#include "platform/ed/ViewCommands.h"

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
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
    acedInitGet(RSG_NOZERO | RSG_NONEG, L"");
    const int answer = acedGetReal(L"\nEnter magnification or height: ", &height);
    if (answer != RTNORM && answer != RTNONE) return;
    const AcGePoint3d world = UcsToWorld(point);
    const AcGePoint3d display = WorldToDisplay(world);
    view.center = DisplayToWorld(AcGePoint3d(display.x, display.y, 0.0));
    view.height = height;
    KeepViewInDrawing();
}

void Zoom() {
    acedInitGet(0, L"Center _ Center");
    ACHAR option[32] = {};
    if (acedGetKword(L"\nSpecify corner of window, enter a scale factor (nX or nXP), or "
                     L"[All/Center/Dynamic/Extents/Previous/Scale/Window/Object] <real time>: ",
                     option) != RTNORM)
        return;
    ZoomCenter();
}

}  // namespace

void RegisterViewCommands() {
    // ZOOM changes no drawing, so it makes no undo group.
    acedRegCmds->addCommand(L"ACAD", L"ZOOM", L"ZOOM",
                            ACRX_CMD_TRANSPARENT | ACRX_CMD_NO_UNDO_MARKER, &Zoom);
}

}  // namespace platform::ed
