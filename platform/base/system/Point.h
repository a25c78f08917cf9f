#pragma once
// Win32's point and MFC's class over it, shared by the window layer and the editor's pixel
// calls so that a program holding both has one of each.

#include "platform/base/system/Types.h"

struct tagPOINT {
    LONG x = 0;
    LONG y = 0;
};
using POINT = tagPOINT;
using LPPOINT = POINT*;

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
    CPoint(POINT point) : POINT(point) {}
    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};
