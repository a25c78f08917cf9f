#pragma once
// Picking one entity at the command line: the user types the point to pick at ("x,y[,z]",
// current UCS); the entity under it within the pick box is taken, the topmost (last
// drawn) when several are there.

#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"

// RTNORM with the entity and the point picked; RTERROR with ERRNO 7 when nothing is
// there and 52 for Enter; RTKWORD for a keyword of acedInitGet; RTCAN when cancelled.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point);

namespace platform::ed {

// A length on screen, in pixels, as a length in the drawing at the current view.
double PixelsToWorld(double pixels);

// The topmost entity of the current space within the pick box of a world point; null
// when none is there.
AcDbObjectId TopmostEntityAt(AcDbDatabase* database, const AcGePoint3d& world);

}  // namespace platform::ed
