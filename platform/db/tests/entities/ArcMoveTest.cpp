// A move must not touch what it does not change: an arc's angles come back bit for bit.

#include <gtest/gtest.h>

#include <numbers>

#include "platform/db/entities/Circle.h"

namespace {

TEST(ArcMove, KeepsItsAnglesToTheLastDigit) {
    const double pi = std::numbers::pi;
    const struct {
        double start;
        double end;
    } cases[] = {{pi / 6, 200 * pi / 180}, {0.1, 6.2}, {3 * pi / 2, pi / 7}};
    for (const auto& c : cases) {
        AcDbArc arc(AcGePoint3d(5, 5, 0), 3, c.start, c.end);
        const double start = arc.startAngle();
        const double end = arc.endAngle();
        ASSERT_EQ(arc.transformBy(AcGeMatrix3d::translation({1234.5678, -98.7654, 2.5})),
                  Acad::eOk);
        EXPECT_EQ(arc.startAngle(), start);
        EXPECT_EQ(arc.endAngle(), end);
        EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(1239.5678, -93.7654, 2.5)));
    }
}

}  // namespace
