#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Line.h"

namespace {

// An ellipse of radii 3 and 1, turned by 30°: the line along its minor axis meets it at
// ±1 from the centre, the line along its major axis at ±3.
TEST(EllipseShadow, AnEllipseMeetsLinesOnThePlanWhereItRuns) {
    const double turn = std::numbers::pi / 6;
    const AcGeVector3d major(3 * std::cos(turn), 3 * std::sin(turn), 0);
    const AcGeVector3d minorDirection(-std::sin(turn), std::cos(turn), 0);
    const AcDbEllipse ellipse(AcGePoint3d(10, 20, 0), AcGeVector3d::kZAxis, major, 1.0 / 3.0);
    const struct {
        AcGeVector3d along;
        double reach;
    } cases[] = {{minorDirection, 1.0}, {major / 3.0, 3.0}};
    for (const auto& c : cases) {
        const AcDbLine across(AcGePoint3d(10, 20, 0) - c.along * 5,
                              AcGePoint3d(10, 20, 0) + c.along * 5);
        AcGePoint3dArray points;
        ASSERT_EQ(ellipse.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
        ASSERT_EQ(points.length(), 2) << c.reach;
        for (const AcGePoint3d& point : points)
            EXPECT_NEAR(point.distanceTo(AcGePoint3d(10, 20, 0)), c.reach, 1e-5) << c.reach;
    }
}

// Half an ellipse, from the minor axis's end over the major axis's negative end: a line along
// the major axis meets it once.
TEST(EllipseShadow, AnEllipticArcMeetsOnlyWhereItRuns) {
    const AcDbEllipse arc(AcGePoint3d(0, 0, 2), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5,
                          std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    const AcDbLine across(AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(arc.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_NEAR(points[0].x, -4, 1e-5);
    EXPECT_NEAR(points[0].y, 0, 1e-9);
}

// A drawing may write the parameters more than a turn apart: the arc still covers at most one
// turn, the same one as its parameters taken modulo a turn.
TEST(EllipseShadow, ParametersTurnsApartCoverOneTurn) {
    constexpr double kPi = std::numbers::pi;
    const struct {
        double start, end;
        std::vector<double> meets;
    } cases[] = {
        {kPi / 2 + 0.1, 3 * kPi / 2 + 0.1 + 2 * kPi * 1e6, {-4}},
        {0.1, 0.1 + 6 * kPi, {-4, 4}},
        {3 * kPi / 2 + 0.1, kPi / 2 + 0.1 - 2 * kPi * 1e6, {4}},
    };
    const AcDbLine across(AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        const AcDbEllipse arc(AcGePoint3d(0, 0, 2), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0),
                              0.5, c.start, c.end);
        AcGePoint3dArray points;
        ASSERT_EQ(arc.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
        std::vector<double> meets;
        for (const AcGePoint3d& point : points) meets.push_back(std::round(point.x * 1e4) / 1e4);
        std::sort(meets.begin(), meets.end());
        EXPECT_EQ(meets, c.meets);
    }
}

}  // namespace
