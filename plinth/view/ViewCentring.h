#pragma once
// Centring the current document's view on a box with the ZOOM command, run at once inside
// the caller's command or queued for after it, and walking the user through entities.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Extents.h"

namespace cmnAcadDB {

// The view's height is the box's larger side times the scale plus a margin of 2 on each
// side, at least `leastHeight`; the centre lies at elevation 0.
void setCenter(AcDbExtents box, double leastHeight, double scale, bool atOnce);
// Cancels whatever command runs and zooms to the larger side times the scale.
void setCenterAsynchronous(AcDbExtents box, double scale);
// setCenter with command echo off, then the box marked on screen.
void SurfToExtents(const AcDbExtents& box, double leastHeight, double scale, bool atOnce);
// Shows each entity in turn; Enter moves on, anything else stops. Each showing waits for a
// click.
void SurfToEntity(AcDbObjectIdArray& ids);

}  // namespace cmnAcadDB
