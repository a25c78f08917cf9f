#pragma once
// Pixels of the drawing window and their places in the drawing, by the session's view
// (platform::ed::View). Pixel (0, 0) is the window's top left corner; y grows downwards.

#include "platform/base/system/Point.h"
#include "platform/base/system/Types.h"
#include "platform/db/data/ResBuf.h"

// The viewport is 0 for the current one or its number as CVPORT counts it (2: the session
// has one). False without a window, for another viewport, and for a point whose pixel
// lies beyond what a pixel coordinate holds.
Adesk::Boolean acedCoordFromWorldToPixel(int windnum, const ads_point in_pt, CPoint& out_pt);
// The point of the view's plane under the pixel's centre, in world coordinates.
Adesk::Boolean acedCoordFromPixelToWorld(int windnum, CPoint in_pt, ads_point out_pt);
