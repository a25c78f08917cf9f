#include "plinth/jigs/RectJig.h"

#include <algorithm>

#include "platform/ed/Input.h"
#include "platform/ed/picks/CornerInput.h"

namespace cmnRectJig {

bool GetRectanglePoint(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    ads_point first = {0, 0, 0};
    ads_point second = {0, 0, 0};
    if (acedGetPoint(nullptr, L"\nПервый угол: ", first) != RTNORM ||
        acedGetCorner(first, L"\nВторой угол: ", second) != RTNORM)
        return false;
    lowerLeft.set(std::min(first[0], second[0]), std::min(first[1], second[1]),
                  std::min(first[2], second[2]));
    upperRight.set(std::max(first[0], second[0]), std::max(first[1], second[1]),
                   std::max(first[2], second[2]));
    return true;
}

}  // namespace cmnRectJig
