// A 2D ray made from two points keeps the vector between them.
#include <gtest/gtest.h>

#include "geometry/curves/Ray2d.h"

namespace kest::geometry {
namespace {

TEST(Ray2d, TwoPointsGiveTheVectorBetweenThem) {
    const CRay2d made(CPoint2d(1, 1), CPoint2d(4, 5));
    CRay2d set;
    set.set(CPoint2d(1, 1), CPoint2d(4, 5));
    for (const CRay2d* ray : {&made, static_cast<const CRay2d*>(&set)}) {
        CPoint2d start;
        CPoint2d end;
        ray->hasStartPoint(start);
        ray->hasEndPoint(end);
        EXPECT_EQ(start, CPoint2d(1, 1));
        // The end point is the start plus the stored vector: (3, 4), not its unit vector.
        EXPECT_EQ(end, CPoint2d(4, 5));
        EXPECT_EQ(ray->direction(), CVector2d(0.6, 0.8));
        EXPECT_EQ(ray->type(), KeGe::kRay2d);
    }
    EXPECT_TRUE(set.isEqualTo(made));
}

}  // namespace
}  // namespace kest::geometry
