#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"

namespace {

struct ArcCase {
    AcGeVector3d normal;
    double start;
    double end;
    size_t crossings;  // with the line y = 1 from x = -10 to x = 10
};

TEST(CircleShadow, CirclesAndArcsMeetLinesOnThePlan) {
    const AcDbLine across(AcGePoint3d(-10, 1, 0), AcGePoint3d(10, 1, 0));
    AcDbCircle ring(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis, 2);
    AcGePoint3dArray points;
    ASSERT_EQ(ring.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 2);
    for (const AcGePoint3d& point : points) {
        EXPECT_NEAR(point.y, 1, 1e-9);
        EXPECT_NEAR(point.z, 5, 1e-9);
        EXPECT_NEAR(std::abs(point.x), std::sqrt(3.0), 1e-9);
    }
    const double pi = std::numbers::pi;
    // With the normal pointing down the object frame's x is the world's -x: the arc from 0
    // to pi still spans the upper half, run clockwise on the plan.
    const std::vector<ArcCase> cases = {
        {AcGeVector3d::kZAxis, 0, pi, 2},
        {AcGeVector3d::kZAxis, pi, 2 * pi, 0},
        {-AcGeVector3d::kZAxis, 0, pi, 2},
        {-AcGeVector3d::kZAxis, pi, 2 * pi, 0},
        {AcGeVector3d::kZAxis, 0, pi / 2, 1},
        {AcGeVector3d::kZAxis, 3 * pi / 2, pi / 2, 1},
        {AcGeVector3d::kZAxis, 1.9 * pi, 1.8 * pi, 2},
    };
    for (const ArcCase& c : cases) {
        const AcDbArc arc(AcGePoint3d(0, 0, 0), c.normal, 2, c.start, c.end);
        points.removeAll();
        ASSERT_EQ(arc.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
        EXPECT_EQ(static_cast<size_t>(points.length()), c.crossings)
            << c.normal.z << " " << c.start << " " << c.end;
    }
    const AcDbCircle standing(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 2);
    EXPECT_EQ(standing.intersectWith(&across, AcDb::kOnBothOperands, points),
              Acad::eNotImplementedYet);
}

}  // namespace
