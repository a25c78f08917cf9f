#pragma once
// Two corners of a rectangle the user drags out, as the lower-left and upper-right ones.

#include "platform/ge/Point3d.h"

namespace cmnRectJig {

// Corners in the current UCS, whichever way the user dragged; false when cancelled.
bool GetRectanglePoint(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);

}  // namespace cmnRectJig
