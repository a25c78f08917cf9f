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

// A point read is written back with the bits it was read with while the world point and the
// normal stay equal to those it gave, and converted otherwise: in the world plane too, where
// the reader keeps only what the conversion would not give back.
TEST(Ocs, APointReadIsWrittenBackAsGivenUntilItMoves) {
    const AcGeVector3d tilted = AcGeVector3d(0.3, -0.4, 0.866).normal();
    const struct {
        AcGePoint3d point;
        AcGeVector3d normal;
    } cases[] = {{{4312345.5, 6543210.125, 0.0}, AcGeVector3d::kZAxis},
                 {{0.0, 0.0, 0.0}, AcGeVector3d::kZAxis},
                 {{-0.0, 2.0, -0.0}, AcGeVector3d::kZAxis},
                 {{1.0, 2.0, 3.0}, AcGeVector3d(-0.0, 0.0, 1.0)},
                 {{4312345.5, 6543210.125, 7.25}, tilted}};
    for (const auto& c : cases) {
        platform::db::OcsPointAsRead asRead;
        const AcGePoint3d world = asRead.read(c.point, c.normal);
        const AcGePoint3d flippedZeros(world.x == 0.0 ? -world.x : world.x,
                                       world.y == 0.0 ? -world.y : world.y,
                                       world.z == 0.0 ? -world.z : world.z);
        const AcGePoint3d moved = world + AcGeVector3d(0.5, 0.0, 0.0);
        const struct {
            AcGePoint3d world;
            AcGeVector3d normal;
            AcGePoint3d expected;
        } writes[] = {
            {world, c.normal, c.point},
            {flippedZeros, c.normal, c.point},
            {moved, c.normal, platform::db::WcsToOcs(moved, c.normal)},
            {world, AcGeVector3d::kXAxis, platform::db::WcsToOcs(world, AcGeVector3d::kXAxis)}};
        for (const auto& w : writes) {
            const AcGePoint3d got = asRead.written(w.world, w.normal);
            EXPECT_TRUE(SameBits(got.x, w.expected.x)) << got.x << " " << w.expected.x;
            EXPECT_TRUE(SameBits(got.y, w.expected.y)) << got.y << " " << w.expected.y;
            EXPECT_TRUE(SameBits(got.z, w.expected.z)) << got.z << " " << w.expected.z;
        }
    }
}

}  // namespace
