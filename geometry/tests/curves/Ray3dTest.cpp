// The 3D ray.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "geometry/curves/Line3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/curves/Ray3d.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownLogicError;

// The two-point constructor stores the plain difference (1,1,4) - (1,1,1) = (0,0,3), while set()
// with the same points divides it by its length 3. A default ray runs along the x axis.
TEST(Ray3d, ConstructionKeepsTheVectorAndSetNormalisesIt) {
    CRay3d ray(CPoint3d(1, 1, 1), CPoint3d(1, 1, 4));
    EXPECT_EQ(ray.direction(), CVector3d(0, 0, 3));
    ray.set(CPoint3d(1, 1, 1), CPoint3d(1, 1, 4));
    EXPECT_EQ(ray.direction(), CVector3d(0, 0, 1));
    EXPECT_EQ(CRay3d().direction(), CVector3d(1, 0, 0));
}

TEST(Ray3d, PointsByDistanceGoBothWays) {
    const CRay3d ray(CPoint3d(1, 1, 1), CPoint3d(1, 1, 4));
    CPoint3d point;
    // The distance is measured in length units, not in multiples of the stored vector: 2 along
    // (0,0,3) gives z = 1 + 2 = 3, not 1 + 2 * 3 = 7. A negative distance goes behind the origin
    // and still succeeds.
    ASSERT_TRUE(ray.GetPointByDist(2, point));
    EXPECT_EQ(point, CPoint3d(1, 1, 3));
    ASSERT_TRUE(ray.GetPointByDist(-2, point));
    EXPECT_EQ(point, CPoint3d(1, 1, -1));
    EXPECT_DOUBLE_EQ(ray.length(), 0.0);
}

TEST(Ray3d, TransformsMoveTheOriginAndTurnTheDirection) {
    CRay3d ray(CPoint3d(1, 1, 1), CVector3d(2, 0, 0));
    ray.translateBy(CVector3d(5, 0, 0));
    EXPECT_EQ(ray.pointOnLine(), CPoint3d(6, 1, 1));
    EXPECT_EQ(ray.direction(), CVector3d(2, 0, 0));
    // The axis passes through the ray's own origin, so only the direction may change. Rotation
    // also normalises: (2,0,0) turns into (0,1,0), not (0,2,0), whereas the translation above kept
    // the length 2.
    ray.rotateBy(std::numbers::pi / 2, CVector3d::kZAxis, CPoint3d(6, 1, 1));
    EXPECT_EQ(ray.direction(), CVector3d(0, 1, 0));
    EXPECT_EQ(ray.pointOnLine(), CPoint3d(6, 1, 1));
}

TEST(Ray3d, KindEqualityCopyAndLine) {
    const CRay3d ray(CPoint3d(0, 0, 1), CVector3d(0, 3, 0));
    EXPECT_TRUE(ray.isKindOf(KeGe::kRay3d));
    EXPECT_TRUE(ray.isKindOf(KeGe::kLinearEnt3d));
    EXPECT_FALSE(ray.isKindOf(KeGe::kLine3d));
    // Equality takes in the length of the vector: (0,3,0) and (0,1,0) point the same way but make
    // different rays.
    EXPECT_FALSE(ray.isEqualTo(CRay3d(CPoint3d(0, 0, 1), CVector3d(0, 1, 0))));
    const std::unique_ptr<CEntity3d> copy(ray.copy());
    ASSERT_NE(dynamic_cast<CRay3d*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->isEqualTo(ray));
    CLine3d line;
    ray.getLine(line);
    EXPECT_TRUE(line.isEqualTo(CLine3d(CPoint3d(0, 0, 1), CVector3d(0, 3, 0))));
}

TEST(Ray3d, EverythingElseThrows) {
    const CRay3d ray;
    CPoint3d point;
    EXPECT_EQ(thrownLogicError([&] { ray.isOn(CPoint3d()); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { ray.paramOf(CPoint3d()); }), "Not implement");
    // This call goes through a temporary copy, which unlike ray is not const.
    EXPECT_EQ(thrownLogicError([&] { CRay3d(ray).evalPoint(1.0); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { ray.intersectWith(CPlane::kYZPlane, point); }),
              "Not implement");
    EXPECT_EQ(thrownLogicError([&] { ray.intersectWith(CLine3d(), point); }), "Not implement");
}

}  // namespace
}  // namespace kest::geometry
