// Regions made from chains of lines and from circles.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Region.h"

namespace {

// The status beside the regions, which this owns, so that a test can check that a refusal made
// none.
struct Made {
    Acad::ErrorStatus status;
    std::vector<std::unique_ptr<AcDbRegion>> regions;
};

// The call fills `regions` while the status is being initialised, before the loop takes the raw
// pointers into ownership. The curves stay the caller's, here mostly locals on the stack.
Made RegionsOf(const std::vector<AcDbEntity*>& curves) {
    AcDbVoidPtrArray given, regions;
    for (AcDbEntity* curve : curves) given.append(curve);
    Made made{AcDbRegion::createFromCurves(given, regions), {}};
    for (int i = 0; i < regions.length(); ++i)
        made.regions.emplace_back(static_cast<AcDbRegion*>(regions[i]));
    return made;
}

double AreaOf(const AcDbRegion& region) {
    double area = 0.0;
    EXPECT_EQ(region.getArea(area), Acad::eOk);
    return area;
}

// From the end of a at (10, 0) the chain runs through c, b and d, each against its own direction
// or out of the given order. The square of side 10 has area 100, and its normal comes out along +Z
// at the height of the lines.
TEST(RegionFromLines, ChainsThemInAnyOrderAndDirection) {
    AcDbLine a(AcGePoint3d(0, 0, 2), AcGePoint3d(10, 0, 2));
    AcDbLine b(AcGePoint3d(0, 10, 2), AcGePoint3d(10, 10, 2));
    AcDbLine c(AcGePoint3d(10, 10, 2), AcGePoint3d(10, 0, 2));
    AcDbLine d(AcGePoint3d(0, 0, 2), AcGePoint3d(0, 10, 2));
    const Made made = RegionsOf({&a, &b, &c, &d});
    ASSERT_EQ(made.status, Acad::eOk);
    ASSERT_EQ(made.regions.size(), 1u);
    EXPECT_NEAR(AreaOf(*made.regions[0]), 100.0, 1e-9);
    EXPECT_TRUE(made.regions[0]->normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_NEAR(made.regions[0]->elevation(), 2.0, 1e-12);
}

// Four points give three lines, the last ending where the first began. The triangle's area is 10 *
// 10 / 2 = 50, and its outline holds three corners, the closing point not repeated.
TEST(RegionFromLines, OfAChainThatClosesOnItsFirstPointIsThatShape) {
    const AcGePoint3d points[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    std::vector<std::unique_ptr<AcDbLine>> lines;
    std::vector<AcDbEntity*> curves;
    for (size_t i = 0; i + 1 < std::size(points); ++i) {
        lines.push_back(std::make_unique<AcDbLine>(points[i], points[i + 1]));
        curves.push_back(lines.back().get());
    }
    const Made made = RegionsOf(curves);
    ASSERT_EQ(made.status, Acad::eOk);
    ASSERT_EQ(made.regions.size(), 1u);
    EXPECT_NEAR(AreaOf(*made.regions[0]), 50.0, 1e-9);
    EXPECT_EQ(made.regions[0]->outline().size(), 3u);
}

// The triangle stands in the plane x = 0 with legs 4 and 3, so its area is 6. Its normal may point
// either way along X, hence the absolute value.
TEST(RegionFromLines, InAStandingPlaneLieInIt) {
    AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4, 0));
    AcDbLine b(AcGePoint3d(0, 4, 0), AcGePoint3d(0, 4, 3));
    AcDbLine c(AcGePoint3d(0, 4, 3), AcGePoint3d(0, 0, 0));
    const Made made = RegionsOf({&a, &b, &c});
    ASSERT_EQ(made.status, Acad::eOk);
    EXPECT_NEAR(AreaOf(*made.regions[0]), 6.0, 1e-9);
    EXPECT_NEAR(std::fabs(made.regions[0]->normal().x), 1.0, 1e-12);
}

TEST(RegionFromLines, RefusesOpenCrossingAndStraightChains) {
    AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbLine b(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0));
    EXPECT_EQ(RegionsOf({&a, &b}).status, Acad::eInvalidInput);
    // Going back over the same line closes the chain but encloses no area.
    AcDbLine back(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(RegionsOf({&a, &back}).status, Acad::eInvalidInput);
    // A bow tie crosses itself.
    AcDbLine t1(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
    // The first and third lines meet at (5, 5), inside both.
    AcDbLine t2(AcGePoint3d(10, 10, 0), AcGePoint3d(10, 0, 0));
    AcDbLine t3(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0));
    AcDbLine t4(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0));
    const Made bow = RegionsOf({&t1, &t2, &t3, &t4});
    EXPECT_EQ(bow.status, Acad::eInvalidInput);
    EXPECT_TRUE(bow.regions.empty());
    // Corners off one plane.
    AcDbLine s1(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // Three corners lie at height 0 and this line's end at 5, so no plane holds all four.
    AcDbLine s2(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 5));
    AcDbLine s3(AcGePoint3d(10, 10, 5), AcGePoint3d(0, 10, 0));
    AcDbLine s4(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(RegionsOf({&s1, &s2, &s3, &s4}).status, Acad::eInvalidInput);
}

// The X axis lies in the disc's plane, as it is square to the normal (0, 1, 1), so the disc
// reaches its full radius along it: 3 - 2 = 1 to 3 + 2 = 5. The normal is given without unit
// length.
TEST(RegionFromCircle, IsItsDisc) {
    AcDbCircle circle(AcGePoint3d(3, 4, 5), AcGeVector3d(0, 1, 1), 2);
    const Made made = RegionsOf({&circle});
    ASSERT_EQ(made.status, Acad::eOk);
    ASSERT_EQ(made.regions.size(), 1u);
    EXPECT_NEAR(AreaOf(*made.regions[0]), std::numbers::pi * 4, 1e-9);
    AcDbExtents extents;
    ASSERT_EQ(made.regions[0]->getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.minPoint().x, 1.0, 1e-9);
    EXPECT_NEAR(extents.maxPoint().x, 5.0, 1e-9);
}

// An arc alone is told apart from bad input by its status: not implemented, rather than invalid.
TEST(RegionFromCircle, RefusesAnArc) {
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2, 0, std::numbers::pi);
    EXPECT_EQ(RegionsOf({&arc}).status, Acad::eNotImplementedYet);
}

}  // namespace
