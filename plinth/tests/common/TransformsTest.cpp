/*
 * Checks conversions of points, vectors, boxes and entities between world, user and entity
 * coordinates. The conversions depend on the UCS of the working database, so the fixture creates a
 * fresh database for each test, and a test sets its UCS before it converts anything. Most expected
 * values come from one UCS at (10, 0, 0) turned by 90 degrees, in which user (1, 0, 0) is world
 * (10, 1, 0).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/UcsMatrix.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Rotated coordinates carry rounding errors, so they are compared by distance and not for
// equality.
bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

// Clears the working database before db is destroyed, since the destructor body runs ahead of the
// members' own destruction.
class Transforms : public testing::Test {
protected:
    Transforms() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~Transforms() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // A UCS at (10, 0, 0) turned 90 degrees about Z.
    void turnUcs() {
        AcGeMatrix3d matrix;
        // User X runs along world Y and user Y along negative world X. The point (x, y, z) of this
        // UCS is therefore (10 - y, x, z) in the world.
        matrix.setCoordSystem(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                              AcGeVector3d::kZAxis);
        ASSERT_EQ(acedSetCurrentUCS(matrix), Acad::eOk);
    }

    std::unique_ptr<AcDbDatabase> db;
};

TEST_F(Transforms, WorldUcsChangesNothing) {
    const AcGePoint3d point(1, 2, 3);
    EXPECT_EQ(cmnCommonFuncs::wcsToUcs(point), point);
    EXPECT_EQ(cmnTransformFuncs::ucsToWcs(point), point);
    EXPECT_DOUBLE_EQ(cmnCommonFuncs::getHorizRotation(), 0.0);
    const AcGePlane plane = cmnTransformFuncs::getUcsPlane(db.get());
    EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));
}

TEST_F(Transforms, PointsVectorsAndArraysFollowTheUcs) {
    turnUcs();
    EXPECT_TRUE(near(cmnTransformFuncs::ucsToWcs(AcGePoint3d(1, 0, 0)), AcGePoint3d(10, 1, 0)));
    EXPECT_TRUE(near(cmnTransformFuncs::wcsToUcs(AcGePoint3d(10, 1, 0)), AcGePoint3d(1, 0, 0)));
    // A vector is only turned. The origin at x = 10 has no part in it, unlike in the point
    // conversions above.
    EXPECT_EQ(cmnTransformFuncs::ucsToWcs(AcGeVector3d(1, 0, 0)), AcGeVector3d(0, 1, 0));
    const AcGePoint2d plan = cmnTransformFuncs::ucsToWcs(AcGePoint2d(1, 0));
    EXPECT_NEAR(plan.x, 10, 1e-9);
    EXPECT_NEAR(plan.y, 1, 1e-9);
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(1, 0, 0));
    // The array, ads_point and CPoint2d overloads change their argument in place, so the results
    // are read from the same variables.
    cmnTransformFuncs::ucsToWcs(points);
    EXPECT_TRUE(near(points[0], AcGePoint3d(10, 1, 0)));
    AcArray<AcGePoint2d> plans;
    plans.append(AcGePoint2d(10, 1));
    cmnTransformFuncs::wcsToUcs(plans);
    EXPECT_NEAR(plans[0].x, 1, 1e-9);
    ads_point ads = {1, 0, 0};
    cmnTransformFuncs::ucsToWcs(ads);
    EXPECT_NEAR(ads[0], 10, 1e-9);
    kest::geometry::CPoint2d cpoint(10, 1);
    cmnTransformFuncs::wcsToUcs(cpoint);
    EXPECT_NEAR(cpoint.x, 1, 1e-9);
    EXPECT_NEAR(cpoint.y, 0, 1e-9);
    // World X reads as (0, -1) in this UCS, which lies at 270 degrees. The result is thus the
    // angle of the world seen from the UCS, not the 90 degrees by which the UCS was turned.
    EXPECT_NEAR(cmnTransformFuncs::getHorizRotation(), 3 * kPi / 2, 1e-9);
    EXPECT_EQ(cmnTransformFuncs::getUcsXAxis(db.get()), AcGeVector3d::kYAxis);
}

// User Y points along world Z here, so the plan point (1, 2) becomes (1, 0, 2) in the world. The
// 2D result keeps x and y only, and the 2 is lost.
TEST_F(Transforms, PlanPointsDropTheTiltedZ) {
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                          -AcGeVector3d::kYAxis);
    ASSERT_EQ(acedSetCurrentUCS(matrix), Acad::eOk);
    const AcGePoint2d plan = cmnTransformFuncs::ucsToWcs(AcGePoint2d(1, 2));
    EXPECT_NEAR(plan.x, 1, 1e-9);
    EXPECT_NEAR(plan.y, 0, 1e-9);
}

struct EcsCase {
    AcGeVector3d normal;
    AcGeVector3d xAxis;
};

void PrintTo(const EcsCase& c, std::ostream* out) {
    *out << "normal " << c.normal.x << ',' << c.normal.y << ',' << c.normal.z;
}

class EcsAxis : public testing::TestWithParam<EcsCase> {};

// Passing two different points must give the same matrix: the frame depends on the normal alone,
// and its origin stays at the world origin.
TEST_P(EcsAxis, FollowsTheArbitraryAxisRule) {
    AcGeVector3d xAxis;
    cmnTransformFuncs::getEcsXAxis(GetParam().normal, xAxis);
    EXPECT_TRUE(xAxis.isEqualTo(GetParam().xAxis)) << xAxis.x << " " << xAxis.y << " " << xAxis.z;
    AcGeMatrix3d atOrigin, elsewhere;
    cmnTransformFuncs::getEcsToWcsMatrix(AcGePoint3d::kOrigin, GetParam().normal, atOrigin);
    cmnTransformFuncs::getEcsToWcsMatrix(AcGePoint3d(5, 6, 7), GetParam().normal, elsewhere);
    EXPECT_EQ(atOrigin, elsewhere);
}

// The limit of the arbitrary axis rule. Only when both x and y of the normal are below 1/64 in
// size is the X axis taken as world Y cross normal, otherwise as world Z cross normal. The last
// case sits exactly on the limit and so gets Z cross normal, (-1, 1, 0) scaled. That also needs
// the normal used as given, since scaling it to unit length would bring it below the limit.
const double kEdge = 1.0 / 64.0;

INSTANTIATE_TEST_SUITE_P(Normals, EcsAxis,
                         testing::Values(EcsCase{AcGeVector3d::kZAxis, AcGeVector3d::kXAxis},
                                         EcsCase{AcGeVector3d(0, 0, -1), AcGeVector3d(-1, 0, 0)},
                                         EcsCase{AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)},
                                         EcsCase{AcGeVector3d(kEdge, kEdge, 1),
                                                 AcGeVector3d(-1, 1, 0).normalize()}));

TEST_F(Transforms, SetUcsRunsFromTheFirstToTheSecondPoint) {
    // Only the direction between the points counts: from (1, 1) to (1, 3) gives an X axis along
    // world Y, while the origin checked below remains the world's.
    ASSERT_TRUE(cmnTransformFuncs::setUcs(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 3, 0)));
    EXPECT_EQ(cmnTransformFuncs::getUcsXAxis(db.get()), AcGeVector3d::kYAxis);
    AcGeMatrix3d matrix;
    cmnTransformFuncs::getUcsToWcsMatrix(matrix, db.get());
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    matrix.getCoordSystem(origin, x, y, z);
    EXPECT_EQ(origin, AcGePoint3d::kOrigin);
    EXPECT_TRUE(cmnTransformFuncs::setUcs(AcGePoint2d(0, 0), AcGePoint2d(0, -1)));
    // Points that differ only in Z give no direction in plan, and the call returns false.
    EXPECT_FALSE(cmnTransformFuncs::setUcs(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 1)));
}

// The point is added to the UCS origin along world axes: (10, 0, 0) and (0, 5, 0) put the moved
// frame at (10, 5, 0), which the matrix takes to the world origin. World (10, 6, 0) lies one unit
// further along user X and lands on (1, 0, 0).
TEST_F(Transforms, OriginMatrixCarriesTheMovedFrameOntoTheWorld) {
    turnUcs();
    AcGeMatrix3d matrix;
    cmnTransformFuncs::getUcsToWcsOriginMatrix(matrix, AcGePoint3d(0, 5, 0), db.get());
    EXPECT_TRUE(near(AcGePoint3d(10, 5, 0).transformBy(matrix), AcGePoint3d::kOrigin));
    EXPECT_TRUE(near(AcGePoint3d(10, 6, 0).transformBy(matrix), AcGePoint3d(1, 0, 0)));
}

// In a UCS turned by 45 degrees, the corners (2, 0) and (0, 2) of the box become (d, -d) and (d,
// d), with d the root of 2. The wrapping box has to include them and so reaches from -d to d in Y.
// The plain conversion carries over just the minimum and maximum corners, which leaves a box of no
// height.
TEST_F(Transforms, BoxesInTheUcs) {
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(1, 1, 0).normalize(),
                          AcGeVector3d(-1, 1, 0).normalize(), AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(matrix), Acad::eOk);
    const AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0));
    AcDbExtents wrapping;
    cmnCommonFuncs::GetWrappengUcsExtends(box, wrapping);
    const double d = std::sqrt(2.0);
    EXPECT_TRUE(near(wrapping.minPoint(), AcGePoint3d(0, -d, 0)));
    EXPECT_TRUE(near(wrapping.maxPoint(), AcGePoint3d(2 * d, d, 0)));
    const AcDbExtents diagonal = cmnCommonFuncs::wcsToUcs(box);
    EXPECT_TRUE(near(diagonal.minPoint(), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(near(diagonal.maxPoint(), AcGePoint3d(2 * d, 0, 0)));
    AcGePoint3d low, high;
    cmnCommonFuncs::GetWrappengUcsExtends(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0), low, high);
    EXPECT_TRUE(near(low, wrapping.minPoint()));
    EXPECT_TRUE(near(high, wrapping.maxPoint()));
}

TEST_F(Transforms, EntityExtentsLeaveTheEntityAlone) {
    AcDbObjectId id;
    {
        // The inner block ends the write access to model space before the entity's extents are
        // asked for.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        platform::db::AppendNewEntity(
            *space, new AcDbLine(AcGePoint3d(10, 1, 0), AcGePoint3d(10, 3, 0)), id);
    }
    turnUcs();
    AcDbExtents extents;
    // World (10, 1, 0) to (10, 3, 0) is (1, 0, 0) to (3, 0, 0) in the UCS. The line is opened
    // again below to show that measuring it left its world coordinates unchanged.
    ASSERT_TRUE(cmnTransformFuncs::getEntityUcsExtents(id, extents));
    EXPECT_TRUE(near(extents.minPoint(), AcGePoint3d(1, 0, 0)));
    EXPECT_TRUE(near(extents.maxPoint(), AcGePoint3d(3, 0, 0)));
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(10, 1, 0));
    // A null id gives false.
    EXPECT_FALSE(cmnTransformFuncs::getEntityUcsExtents(AcDbObjectId(), extents));
}

TEST_F(Transforms, EntitiesMoveBetweenTheSystems) {
    turnUcs();
    // This line is a local object in no database, which is why the database whose UCS applies is
    // passed along.
    AcDbLine line(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
    cmnCommonFuncs::transformToWcs(&line, db.get());
    EXPECT_TRUE(near(line.startPoint(), AcGePoint3d(10, 1, 0)));
    cmnTransformFuncs::transformToUcs(&line, db.get());
    EXPECT_TRUE(near(line.startPoint(), AcGePoint3d(1, 0, 0)));
}

}  // namespace
