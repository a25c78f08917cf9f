#pragma once
// A triangular 3D face of a terrain surface, in world coordinates of the host drawing.

#include <array>

#include "platform/ge/Point3d.h"

namespace dtm {

struct FaceTriangle {
    std::array<AcGePoint3d, 3> corners;
};

// Twice the face's area in plan, signed by its turn; zero for a face of no plan area.
inline double PlanDeterminant(const FaceTriangle& face) {
    const AcGePoint3d& a = face.corners[0];
    const AcGePoint3d& b = face.corners[1];
    const AcGePoint3d& c = face.corners[2];
    return (c.y - a.y) * (b.x - a.x) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace dtm
