/*
 * Compares the entity and user coordinate conversions with a separate script's arithmetic. Each
 * test runs its frames against the same list of points, gathers inputs and results as JSON cases
 * and passes them to the script once at the end. The script takes two lists, and each test fills
 * one and leaves the other empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/testing/Json.h"
#include "platform/testing/TableRow.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/UcsMatrix.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace dbtest::json;

// The JSON helper takes 3D points, so plan results are written with a Z of zero.
std::string Point2d(const AcGePoint2d& p) { return Point(AcGePoint3d(p.x, p.y, 0)); }

// The values mix signs, zero and very different sizes, from 0.002 to 10000.
const AcGePoint3d kPoints[] = {{12.5, -7.25, 3.5}, {0, 0, 0}, {-3, 4, -5}, {1e4, 2e-3, 7}};

TEST(UcsOracle, EcsAxesAndPointsAgreeWithTheIndependentArithmetic) {
    // Several normals lie around the 1/64 limit of the arbitrary axis rule. Scaled to unit length,
    // (1/64, 0, 1) has an x of about 0.015623, just under the limit of 0.015625, and (0.015,
    // 0.015, 1) is also under it.
    const AcGeVector3d normals[] = {{0, 0, 1},        {0, 0, -1},        {1, 0, 0},
                                    {0, 1, 0},        {-1, 0, 0},        {0.3, -0.4, 0.866},
                                    {1.0 / 64, 0, 1}, {0.015, 0.015, 1}, {0.01, -0.01, -1},
                                    {-1, -1, -1},     {2, 3, 6}};
    std::vector<std::string> cases;
    for (const AcGeVector3d& given : normals) {
        const AcGeVector3d normal = given.normal();
        AcGeMatrix3d toWcs;
        // The point (5, 6, 7) isn't written to the cases, so the results can agree only if the
        // matrix doesn't depend on it.
        cmnTransformFuncs::getEcsToWcsMatrix(AcGePoint3d(5, 6, 7), normal, toWcs);
        AcGePoint3d origin;
        AcGeVector3d x, y, z;
        toWcs.getCoordSystem(origin, x, y, z);
        AcGeVector3d xAxis;
        cmnTransformFuncs::getEcsXAxis(normal, xAxis);
        // The axis comes from two functions, and they must agree because the case takes ux from
        // one and uy from the other.
        EXPECT_TRUE(xAxis.isEqualTo(x));
        const AcGeMatrix3d toEcs = toWcs.inverse();
        for (const AcGePoint3d& point : kPoints) {
            // Adds the point's row in the table to the message of a failure inside the loop.
            SCOPED_TRACE(kest::testing::RowOf(kPoints, point));
            cases.push_back(Object({{"normal", Vector(normal)},
                                    {"ux", Vector(xAxis)},
                                    {"uy", Vector(y)},
                                    {"point", Point(point)},
                                    {"wcs", Point(toWcs * point)},
                                    {"ocs", Point(toEcs * point)}}));
        }
    }
    plinthtest::ExpectScriptAgrees("ucs_oracle.py",
                                   Object({{"ocs", Array(cases)}, {"ucs", Array({})}}));
}

TEST(UcsOracle, UcsConversionsAgreeWithTheIndependentArithmetic) {
    struct Frame {
        AcGePoint3d origin;
        AcGeVector3d x;
        AcGeVector3d y;
    };
    // Only the last frame has axes that aren't perpendicular: the product of (0.6, 0.8, 0) and (0,
    // 0.3, 0.9) is 0.24. The step below turns its y into (-0.144, 0.108, 0.9) before scaling.
    const Frame frames[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},       {{10, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
        {{-4, 2.5, 0}, {1, 0, 0}, {0, -1, 0}},   {{1, 2, 3}, {1, 1, 0}, {-1, 1, 1}},
        {{100, -200, 50}, {0, 0, 1}, {1, 0, 0}}, {{0.5, 0.25, -8}, {0.6, 0.8, 0}, {0, 0.3, 0.9}},
    };
    const auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    std::vector<std::string> cases;
    for (const Frame& frame : frames) {
        const AcGeVector3d x = frame.x.normal();
        const AcGeVector3d y = (frame.y - x * frame.y.dotProduct(x)).normal();
        // The UCS is set directly on the database. The conversions below take no database and find
        // it through the working one.
        ASSERT_EQ(db->setUcs(frame.origin, x, y), Acad::eOk);
        for (const AcGePoint3d& point : kPoints) {
            SCOPED_TRACE(kest::testing::RowOf(kPoints, point));
            // The same three numbers serve as point and as direction, so a wrongly added origin
            // shows. In the second frame (12.5, -7.25, 3.5) becomes (17.25, 12.5, 3.5) as a point
            // but (7.25, 12.5, 3.5) as a direction.
            const AcGeVector3d direction = point.asVector();
            cases.push_back(Object(
                {{"origin", Point(frame.origin)},
                 {"ux", Vector(x)},
                 {"uy", Vector(y)},
                 {"point", Point(point)},
                 {"wcs", Point(cmnTransformFuncs::ucsToWcs(point))},
                 {"ucs", Point(cmnTransformFuncs::wcsToUcs(point))},
                 {"axes", Array({Vector(cmnTransformFuncs::getUcsXAxis(db.get())),
                                 Vector(cmnTransformFuncs::getUcsYAxis(db.get())),
                                 Vector(cmnTransformFuncs::getUcsZAxis(db.get()))})},
                 {"wcs_plan", Point2d(cmnTransformFuncs::ucsToWcs(AcGePoint2d(point.x, point.y)))},
                 {"wcs_direction", Vector(cmnTransformFuncs::ucsToWcs(direction))}}));
        }
    }
    // Must come before db goes out of scope, or the host would hold a dangling pointer.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    plinthtest::ExpectScriptAgrees("ucs_oracle.py",
                                   Object({{"ocs", Array({})}, {"ucs", Array(cases)}}));
}

}  // namespace
