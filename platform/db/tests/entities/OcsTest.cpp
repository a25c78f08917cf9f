#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/db/entities/Ocs.h"

namespace {

bool SameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// In the world plane the conversions give what the product with the identity frame gives,
// negative zeros and non-finite coordinates included.
TEST(Ocs, WorldPlaneConversionsMatchTheFrameProduct) {
    const double inf = std::numeric_limits<double>::infinity();
    const AcGePoint3d points[] = {{4312345.5, -6543210.125, 0.0},
                                  {-0.0, -0.0, -0.0},
                                  {-0.0, 2.0, -0.0},
                                  {inf, 1.0, 0.0},
                                  {1.0, std::nan(""), 0.0}};
    const AcGeMatrix3d frame = AcGeMatrix3d::planeToWorld(AcGeVector3d::kZAxis);
    for (const AcGePoint3d& point : points) {
        const AcGePoint3d expected = frame * point;
        for (const AcGePoint3d& got : {platform::db::OcsToWcs(point, AcGeVector3d::kZAxis),
                                       platform::db::WcsToOcs(point, AcGeVector3d::kZAxis)}) {
            EXPECT_TRUE(SameBits(got.x, expected.x)) << got.x << " " << expected.x;
            EXPECT_TRUE(SameBits(got.y, expected.y)) << got.y << " " << expected.y;
            EXPECT_TRUE(SameBits(got.z, expected.z)) << got.z << " " << expected.z;
        }
    }
}

}  // namespace
