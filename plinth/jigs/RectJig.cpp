/*
 * Asks for two opposite corners and sorts their coordinates, so that the direction of the drag
 * does not matter.
 */
#include "plinth/jigs/RectJig.h"

#include <algorithm>

#include "platform/ed/Input.h"
#include "platform/ed/picks/CornerInput.h"

namespace cmnRectJig {

bool GetRectanglePoint(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    AcGePoint3dArray corners;
    AsdkRectangleJig::doRectangle(L"\nПервый угол: ", L"\nВторой угол: ", corners);
    if (corners.length() < 2) return false;
    const AcGePoint3d& a = corners[0];
    const AcGePoint3d& b = corners[1];
    // Picks at (5, 1) and (2, 4) give (2, 1) and (5, 4).
    lowerLeft.set(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    upperRight.set(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    return true;
}

}  // namespace cmnRectJig

void AsdkRectangleJig::doRectangle(const CString& firstPrompt, const CString& secondPrompt,
                                   AcGePoint3dArray& corners) {
    // The length afterwards tells the caller how far the user got: 0, 1 or 2.
    corners.setLogicalLength(0);
    ads_point first = {0, 0, 0};
    if (acedGetPoint(nullptr, firstPrompt.GetString(), first) != RTNORM) return;
    corners.append(AcGePoint3d(first[0], first[1], first[2]));
    ads_point second = {0, 0, 0};
    // The first corner is the fixed one from which the rectangle is stretched.
    if (acedGetCorner(first, secondPrompt.GetString(), second) != RTNORM) return;
    corners.append(AcGePoint3d(second[0], second[1], second[2]));
}
