#pragma once
// The current view as a view record, and points between the world, the current UCS and
// the display coordinates (DCS) of the view: origin at the view's target, Z along its
// direction, X and Y turned with the view's twist as the screen shows them.

#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/Viewport.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/ge/ErrorStatus.h"

// The record's centre is in display coordinates; a paper-space view when the current
// viewport is a layout's paper (TILEMODE 0 and CVPORT 1). eOk.
Acad::ErrorStatus acedGetCurrentView(AcDbViewTableRecord& view);
// Moves the session's view to the record's centre, height, target, direction, twist, lens
// and clipping; the width follows from the window's proportion. eInvalidInput for a
// viewport entity (the session has only the current one). The working drawing keeps the
// view (KeepViewInDrawing).
Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* view, AcDbViewport* viewport);
// Between systems given as RTSHORT 0 (world), 1 (current UCS) or 2 (display); with `disp`
// non-zero the point is a displacement, which origins do not move. RTERROR for another
// system.
int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int disp,
              ads_point result);
// The view shows what the drawing holds now; the session has nothing left to repaint.
void acedUpdateDisplay();

namespace platform::ed {

// The session's window's width over its height; 1 while it has no window.
double WindowProportion();

AcGePoint3d WorldToDisplay(const AcGePoint3d& point);
AcGePoint3d DisplayToWorld(const AcGePoint3d& point);

// The session's view of model space written into the working drawing's "*Active" viewport
// record, so that the saved drawing opens on it; the record keeps its own proportion while
// the session has no window. A view of a layout's paper, or a drawing that takes no writes
// now (no command runs and no lock is held), leaves the record alone.
void KeepViewInDrawing();

}  // namespace platform::ed
