#pragma once
// A triangular 3D face of a terrain surface, in world coordinates of the host drawing.

#include <array>

#include "platform/ge/Point3d.h"

namespace dtm {

struct FaceTriangle {
    std::array<AcGePoint3d, 3> corners;
};

}  // namespace dtm
