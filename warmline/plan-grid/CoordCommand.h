#pragma once
// WL_COORD: lays a coordinate grid out from a rectangle, redraws the stored one, carries a
// window of another drawing's grid over, or takes the grid of an external reference.
// WL_COORD_DEFAULT: the drawing's coordinate system back to the options.

#include "warmline/coords/CoordSystem.h"

namespace wl::plan {

// The grid frame from two corners: origin, width, height and the UCS's angle.
bool PickCoordNetRectangle(CCoordSystem& record);
// Takes the current UCS's axes, snaps the start numbers to the step, draws the grid and
// makes the record the drawing's; false, the drawing's record as it was, when drawing fails.
bool ApplyCoordNet(CCoordSystem& record);

void CoordCommand();
void CoordNetCreate();
void CoordNetShow();
void CoordNetTransfer();
void CoordNetFromXref();
void CoordDefaultCommand();

}  // namespace wl::plan
