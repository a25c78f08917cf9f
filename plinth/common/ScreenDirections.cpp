#include "plinth/common/ScreenDirections.h"

#include "platform/ed/ScreenPixels.h"
#include "platform/ed/SystemVariables.h"
#include "plinth/common/PointTransforms.h"

namespace cmnTransformFuncs {
namespace {

constexpr int kCurrentViewport = 0;

// The unit world direction from the view centre's pixel to the pixel `step` away.
bool DirectionToNeighbour(const CPoint& step, AcGeVector2d& direction) {
    resbuf center{};
    if (acedGetVar(L"VIEWCTR", &center) != RTNORM) return false;
    ucsToWcs(center.resval.rpoint);
    CPoint pixel;
    if (!acedCoordFromWorldToPixel(kCurrentViewport, center.resval.rpoint, pixel)) return false;
    ads_point w0;
    if (!acedCoordFromPixelToWorld(kCurrentViewport, pixel, w0)) return false;
    ads_point w1;
    if (!acedCoordFromPixelToWorld(kCurrentViewport, CPoint(pixel.x + step.x, pixel.y + step.y),
                                   w1))
        return false;
    direction.set(w1[0] - w0[0], w1[1] - w0[1]);
    direction.normalize();
    return true;
}

}  // namespace

bool GetScreenXDir(AcGeVector2d& direction) {
    return DirectionToNeighbour(CPoint(1, 0), direction);
}

// One pixel up: pixel rows count downwards.
bool GetScreenYDir(AcGeVector2d& direction) {
    return DirectionToNeighbour(CPoint(0, -1), direction);
}

}  // namespace cmnTransformFuncs
