// The solids' own operations in memory: booleans and what they leave of their argument,
// copies, moves, and what the modeler here refuses to make.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Region.h"
#include "platform/solids/ModelerBulletins.h"
#include "platform/solids/Solid3d.h"
#include "platform/solids/Surfaces.h"
#include "platform/solids/testing/SolidShapes.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The tests here place their cylinders along the X axis, so overlap depends on x and the radii
// alone.
std::unique_ptr<AcDb3dSolid> Cylinder(double x, double radius, double height) {
    return solidtest::Cylinder(AcGePoint3d(x, 0, 0), radius, height);
}

// Starting from -1 keeps a call that leaves the value untouched from passing for the zero area of
// an empty body.
double AreaOf(const platform::solids::ShapeEntity& body) {
    double area = -1.0;
    EXPECT_EQ(body.getArea(area), Acad::eOk);
    return area;
}

// The centres are 6 apart and the radii add up to 10, so the cylinders overlap in a lens 4 wide.
// Its area is only bounded: above nothing and below 100 pi, the side of one whole cylinder. A
// boolean that succeeds uses up its argument, which is left null with area 0.
TEST(SolidBooleans, IntersectingOverlappingCylindersLeavesTheirCommonPart) {
    const std::unique_ptr<AcDb3dSolid> target = Cylinder(0, 5, 10);
    const std::unique_ptr<AcDb3dSolid> other = Cylinder(6, 5, 10);
    acdbAcisDeleteModelerBulletins();
    ASSERT_EQ(target->booleanOper(AcDb::kBoolIntersect, other.get()), Acad::eOk);
    EXPECT_GT(AreaOf(*target), 1e-6);
    EXPECT_LT(AreaOf(*target), 2 * kPi * 5 * 10);
    EXPECT_TRUE(other->isNull());
    EXPECT_EQ(AreaOf(*other), 0.0);
}

// Centres 20 apart with radii adding up to 10 share nothing. That is a success with a null body,
// not an error.
TEST(SolidBooleans, IntersectingDisjointCylindersLeavesNothing) {
    const std::unique_ptr<AcDb3dSolid> target = Cylinder(0, 5, 10);
    const std::unique_ptr<AcDb3dSolid> other = Cylinder(20, 5, 10);
    ASSERT_EQ(target->booleanOper(AcDb::kBoolIntersect, other.get()), Acad::eOk);
    EXPECT_EQ(AreaOf(*target), 0.0);
    EXPECT_TRUE(target->isNull());
}

// The bodies stay apart in one solid, so no area is lost: 150 pi for the first and 48 pi for the
// second, 198 pi together. The tolerance is relative to that sum.
TEST(SolidBooleans, UnitingDisjointCylindersAddsTheirAreas) {
    const std::unique_ptr<AcDb3dSolid> target = Cylinder(0, 5, 10);
    const std::unique_ptr<AcDb3dSolid> other = Cylinder(20, 2, 10);
    const double both = AreaOf(*target) + AreaOf(*other);
    ASSERT_EQ(target->booleanOper(AcDb::kBoolUnite, other.get()), Acad::eOk);
    EXPECT_NEAR(AreaOf(*target), both, 1e-6 * both);
    EXPECT_TRUE(other->isNull());
}

// The value 3 is outside the kinds 0 to 2 that the modeler takes. A refusal must leave the
// argument its body, unlike a success, which empties it; a solid given as its own argument would
// be target and argument at once.
TEST(SolidBooleans, RefuseAnUnknownKindAndTheSolidItself) {
    const std::unique_ptr<AcDb3dSolid> target = Cylinder(0, 5, 10);
    const std::unique_ptr<AcDb3dSolid> other = Cylinder(1, 5, 10);
    EXPECT_EQ(target->booleanOper(static_cast<AcDb::BoolOperType>(3), other.get()),
              Acad::eInvalidInput);
    EXPECT_EQ(target->booleanOper(AcDb::kBoolUnite, target.get()), Acad::eInvalidInput);
    EXPECT_FALSE(other->isNull());
}

// The copy goes up by 100 while the original still stands at 0, which shows that the move of one
// does not reach the other.
TEST(SolidCopies, KeepTheBodyAndMoveApart) {
    const std::unique_ptr<AcDb3dSolid> solid = Cylinder(0, 5, 10);
    const std::unique_ptr<AcDb3dSolid> copy(AcDb3dSolid::cast(solid->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(AreaOf(*copy), AreaOf(*solid), 1e-9);
    ASSERT_EQ(copy->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 100))), Acad::eOk);
    AcDbExtents moved, kept;
    ASSERT_EQ(copy->getGeomExtents(moved), Acad::eOk);
    ASSERT_EQ(solid->getGeomExtents(kept), Acad::eOk);
    EXPECT_NEAR(moved.minPoint().z, 100, 1e-6);
    EXPECT_NEAR(kept.minPoint().z, 0, 1e-6);
    EXPECT_NEAR(kept.maxPoint().x, 5, 1e-6);
}

// Doubling Y alone would turn the round base into an ellipse; the status names the reason for the
// refusal.
TEST(SolidMoves, RefuseAScaleThatDiffersByDirection) {
    const std::unique_ptr<AcDb3dSolid> solid = Cylinder(0, 5, 10);
    EXPECT_EQ(solid->transformBy(AcGeMatrix3d::scaling(AcGeScale3d(1, 2, 1))),
              Acad::eCannotScaleNonUniformly);
}

TEST(SolidMaking, RefusesWhatTheModelerCannotMake) {
    AcDbLine profile(AcGePoint3d(3, 0, 0), AcGePoint3d(3, 5, 0));
    AcDbCircle disc(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 1);
    AcDb3dSolid solid;
    AcDbRevolveOptions drafted;
    drafted.setDraftAngle(0.1);
    EXPECT_EQ(solid.createRevolvedSolid(&disc, AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, kPi, 0,
                                        drafted),
              Acad::eNotImplementedYet);
    AcDbRevolveOptions twisted;
    twisted.setTwistAngle(0.1);
    EXPECT_EQ(solid.createRevolvedSolid(&disc, AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, kPi, 0,
                                        twisted),
              Acad::eNotImplementedYet);
    // Two sections would do for a loft, so here it is the guide that is refused, as not
    // implemented. A single section is invalid input instead.
    AcDbCircle top(AcGePoint3d(5, 0, 5), AcGeVector3d::kZAxis, 1);
    AcArray<AcDbEntity*> sections, guides, one;
    sections.append(&disc);
    sections.append(&top);
    one.append(&disc);
    guides.append(&profile);
    AcDbLoftOptions options;
    AcArray<AcDbEntity*> none;
    EXPECT_EQ(solid.createLoftedSolid(sections, guides, nullptr, options),
              Acad::eNotImplementedYet);
    EXPECT_EQ(solid.createLoftedSolid(one, none, nullptr, options), Acad::eInvalidInput);
    // An open profile has no area to revolve unless it is closed to the axis.
    AcDbRevolveOptions plain;
    EXPECT_EQ(solid.createRevolvedSolid(&profile, AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                        2 * kPi, 0, plain),
              Acad::eInvalidInput);
    // Five refused calls on the same solid must have left no body in it.
    EXPECT_TRUE(solid.isNull());
    AcDbRevolveOptions closed;
    closed.setCloseToAxis(true);
    ASSERT_EQ(solid.createRevolvedSolid(&profile, AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                        2 * kPi, 0, closed),
              Acad::eOk);
    // Closed to the axis, the line at x = 3 bounds a 3 by 5 rectangle, which turns into a
    // cylinder: 30 pi for the side and 18 pi for the two ends.
    EXPECT_NEAR(AreaOf(solid), 2 * kPi * 3 * 5 + 2 * kPi * 9, 1e-6);
}

// The circle gives only the side, 4 pi * 3 = 12 pi; caps would add 8 pi. The line at distance 2,
// of length 3, turned by half a circle gives 6 pi.
TEST(Surfaces, AreTheProfileOutlineSweptWithoutCaps) {
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
    AcDbExtrudedSurface extruded;
    AcDbSweepOptions sweep;
    ASSERT_EQ(extruded.createExtrudedSurface(&circle, AcGeVector3d(0, 0, 3), sweep), Acad::eOk);
    EXPECT_NEAR(AreaOf(extruded), 2 * kPi * 2 * 3, 1e-6);
    AcDbLine line(AcGePoint3d(2, 0, 0), AcGePoint3d(2, 3, 0));
    AcDbRevolvedSurface revolved;
    AcDbRevolveOptions revolve;
    ASSERT_EQ(revolved.createRevolvedSurface(&line, AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, kPi,
                                             0, revolve),
              Acad::eOk);
    EXPECT_NEAR(AreaOf(revolved), kPi * 2 * 3, 1e-6);
}

}  // namespace
