#pragma once
// Pixels of the drawing window and their places in the drawing, by the session's view
// (platform::ed::View). Pixel (0, 0) is the window's top left corner; y grows downwards.

#include "platform/base/system/Types.h"
#include "platform/db/data/ResBuf.h"

struct tagPOINT {
    LONG x;
    LONG y;
};
using POINT = tagPOINT;

class CPoint : public tagPOINT {
public:
    CPoint() : tagPOINT{0, 0} {}
    CPoint(LONG initX, LONG initY) : tagPOINT{initX, initY} {}
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

// The viewport is 0 for the current one or its number as CVPORT counts it (2: the session
// has one). False without a window, for another viewport, and for a point whose pixel
// lies beyond what a pixel coordinate holds.
Adesk::Boolean acedCoordFromWorldToPixel(int windnum, const ads_point in_pt, CPoint& out_pt);
// The point of the view's plane under the pixel's centre, in world coordinates.
Adesk::Boolean acedCoordFromPixelToWorld(int windnum, CPoint in_pt, ads_point out_pt);
