/*
 * Checks that WorldTransform carries points, lengths and polylines from world to picture
 * coordinates and back. A transform takes its start from the UCS of the database when it is built,
 * and scale and shift can be replaced afterwards. The first three tests use numbers simple enough
 * to work out by hand; the last one sends matrices and points as JSON to a script that checks them
 * independently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/testing/Json.h"
#include "plinth/interact/WorldTransform.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace dbtest::json;

// Writes the matrix as four nested rows, so the shift stands in the last column of the first
// three.
std::string Matrix(const AcGeMatrix3d& m) {
    std::vector<std::string> rows;
    for (unsigned int r = 0; r < 4; ++r)
        rows.push_back(Array({Number(m(r, 0)), Number(m(r, 1)), Number(m(r, 2)), Number(m(r, 3))}));
    return Array(rows);
}

class WorldTransforms : public DocumentSession {};

TEST_F(WorldTransforms, AScaledAndMovedPlanGoesThereAndBack) {
    WorldTransform transform(db());
    transform.setScale(AcGePoint2d(1, 10));
    transform.setTrans(AcGePoint2d(100, 0));
    // x is 5 * 1 + 100 and y is 2 * 10 + 0.
    EXPECT_EQ(transform.picture2(AcGePoint2d(5, 2)), AcGePoint2d(105, 20));
    EXPECT_EQ(transform.world2(AcGePoint2d(105, 20)), AcGePoint2d(5, 2));
    EXPECT_EQ(transform.pictureX(5), 105.0);
    EXPECT_EQ(transform.pictureY(2), 20.0);
    EXPECT_EQ(transform.worldX(105), 5.0);
    transform.setScale(WorldTransform::kZ, 1000.0);
    // A length takes a factor but no shift, which is why kX below gives 3 and not 103. The 30
    // expected for kZ is 3 times the Y factor of 10; the 1000 set just above does not enter into
    // it.
    EXPECT_EQ(transform.picture3(3.0, WorldTransform::kZ), 30.0);
    EXPECT_EQ(transform.world3(30.0, WorldTransform::kZ), 3.0);
    EXPECT_EQ(transform.picture3(3.0, WorldTransform::kX), 3.0);
    // Setting one axis leaves the other two factors alone.
    EXPECT_EQ(transform.getScale(), AcGePoint3d(1, 10, 1000));
    EXPECT_EQ(transform.getTrans(), AcGePoint3d(100, 0, 0));
    // A vector is a direction with a length, so the shift of 100 must not touch it.
    EXPECT_EQ(transform.world3(AcGeVector3d(0, 10, 0)), AcGeVector3d(0, 1, 0));

    AcGePoint2dArray points;
    points.append(AcGePoint2d(1, 1));
    // The array is changed in place: (1, 1) becomes (1 + 100, 1 * 10).
    transform.picture(points);
    EXPECT_EQ(points[0], AcGePoint2d(101, 10));
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(5, 2), 0.5);
    polyline.addVertexAt(1, AcGePoint2d(6, 3));
    transform.picture(&polyline);
    AcGePoint2d vertex;
    polyline.getPointAt(0, vertex);
    EXPECT_EQ(vertex, AcGePoint2d(105, 20));
    double bulge = 0.0;
    polyline.getBulgeAt(0, bulge);
    // Bulges are carried over as they are, even with different factors for X and Y.
    EXPECT_EQ(bulge, 0.5);
    transform.world(&polyline);
    polyline.getPointAt(1, vertex);
    EXPECT_EQ(vertex, AcGePoint2d(6, 3));
}

TEST_F(WorldTransforms, ARotatedUcsCarriesWorldPointsToTheirPlace) {
    // Has to come before the transform is built, since that is when the UCS is read.
    ASSERT_EQ(db()->setUcs(AcGePoint3d(10, 5, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    const WorldTransform transform(db());
    // UCS X is world Y and UCS Y is world minus X, so (1, 2) goes to (10 - 2, 5 + 1).
    EXPECT_TRUE(transform.picture3(AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d(8, 6, 3)));
    WorldTransform copy = transform;
    // The copy has a shift of its own: the source keeps 10, and the turning part of both matrices
    // stays the same.
    copy.setTrans(WorldTransform::kX, 0.0);
    EXPECT_EQ(transform.getTrans(WorldTransform::kX), 10.0);
    EXPECT_EQ(copy.getMoveMat()(0, 1), transform.getMoveMat()(0, 1));
}

TEST_F(WorldTransforms, AZeroScaleReportsNothing) {
    WorldTransform transform(db());
    transform.setScale(WorldTransform::kY, 0.0);
    // The kernel leaves a singular matrix as it was, and that is used unchanged.
    EXPECT_EQ(transform.pictureMat(), transform.getScaleMat());
    // x passes with factor 1, while y is 4 * 0.
    EXPECT_EQ(transform.picture2(AcGePoint2d(3, 4)), AcGePoint2d(3, 0));
}

TEST_F(WorldTransforms, MatricesAndPointsAgreeWithNumpy) {
    // The second axis has its part along the first taken out, so the two are perpendicular. Their
    // dot product is already 0 here, so this removes rounding at most.
    ASSERT_EQ(db()->setUcs(
                  AcGePoint3d(-3, 7, 2), AcGeVector3d(1, 1, 0).normal(),
                  AcGeVector3d(-1, 1, 1).normal() -
                      AcGeVector3d(1, 1, 0).normal() * AcGeVector3d(-1, 1, 1).normal().dotProduct(
                                                           AcGeVector3d(1, 1, 0).normal())),
              Acad::eOk);
    std::vector<std::string> cases;
    // One transform serves both rounds, so scale and shift are set anew in each. The shift
    // replaces the UCS origin, while the turned axes remain.
    WorldTransform transform(db());
    for (const AcGePoint3d& scale : {AcGePoint3d(1, 1, 1), AcGePoint3d(2, 0.5, 10)}) {
        transform.setScale(scale);
        transform.setTrans(AcGePoint3d(scale.x * 3, -4, 1));
        std::vector<std::string> points;
        // The point in the millions shows rounding that small coordinates would hide.
        for (const AcGePoint3d& point : {AcGePoint3d(0, 0, 0), AcGePoint3d(12.5, -7.25, 3.5),
                                         AcGePoint3d(5.0e6, 5.0e6, 120)}) {
            // The pictured point is sent back again, so each entry holds the start, the picture
            // and the round trip.
            const AcGePoint3d pictured = transform.picture3(point);
            points.push_back(
                Array({Point(point), Point(pictured), Point(transform.world3(pictured))}));
        }
        cases.push_back(Object({{"move", Matrix(transform.getMoveMat())},
                                {"scale", Matrix(transform.getScaleMat())},
                                {"world", Matrix(transform.worldMat())},
                                {"picture", Matrix(transform.pictureMat())},
                                {"points", Array(points)}}));
    }
    plinthtest::ExpectScriptAgrees("plan_geometry_oracle.py",
                                   Object({{"transforms", Array(cases)}}));
}

}  // namespace
