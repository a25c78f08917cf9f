/*
 * Checks that isInside judges by the whole circle of radius 2 about (1, 1), although the arc
 * itself spans only 0 to 0.5 radians.
 */
#include <gtest/gtest.h>

#include "platform/ge/CircArc2d.h"

namespace {

TEST(CircArc2dInside, AFullCircleHoldsItsInsideAndItsRimWithinTheTolerance) {
    const AcGeCircArc2d arc(AcGePoint2d(1, 1), 2.0, 0.0, 0.5);
    struct Case {
        AcGePoint2d point;
        bool inside;
    };
    // The rim is at x = 3, where 1e-12 of overshoot is forgiven and 0.001 is not. (2.5, 2.5) lies
    // about 2.12 from the centre.
    const Case cases[] = {{AcGePoint2d(1, 1), true},      {AcGePoint2d(-0.5, 1), true},
                          {AcGePoint2d(3, 1), true},      {AcGePoint2d(3 + 1e-12, 1), true},
                          {AcGePoint2d(3.001, 1), false}, {AcGePoint2d(2.5, 2.5), false}};
    for (const Case& c : cases)
        EXPECT_EQ(arc.isInside(c.point), c.inside) << c.point.x << "," << c.point.y;
}

}  // namespace
