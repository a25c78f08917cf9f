/*
 * Checks how entities take layers and defaults from a database, how they answer transforms, and
 * what extents, curve parameters and copies they report. Tests that need a resident entity add it
 * to the fixture's db, or to a second local database where an id of the wrong owner matters, and
 * reopen it by id through a smart pointer. The geometric tests use stack objects that join no
 * database. Their expected values can be worked out by hand from small shapes, such as a half
 * circle on a chord of length 2.
 */
#include <cmath>
#include <numbers>

#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline2d.h"
#include "platform/db/entities/PolylineVertex.h"
#include "platform/db/tests/SampleDrawing.h"
#include "platform/ge/Plane.h"

namespace {

class Entities : public dbtest::DrawingTest {};

TEST_F(Entities, SetLayerTakesOnlyLayersOfTheEntitysOwnDatabase) {
    AcDbDatabase side;
    auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
    const AcDbObjectId id = add(line, &side);
    AcDbObjectPointer<AcDbLine> opened(id, AcDb::kForWrite);
    EXPECT_EQ(opened->setLayer(L"no such layer"), Acad::eKeyNotFound);
    // The line lives in side, so a real layer of db is still refused: an id is valid only within
    // its own database.
    EXPECT_EQ(opened->setLayer(db->clayer()), Acad::eWrongDatabase);
    // This id is foreign as well as no layer, and the answer names the type, so the type is judged
    // before the owner.
    EXPECT_EQ(opened->setLayer(db->layerTableId()), Acad::eWrongObjectType);
    EXPECT_EQ(opened->setLayer(L"0"), Acad::eOk);
    EXPECT_EQ(opened->layerId().database(), &side);
    EXPECT_STREQ(opened->layer().kwszPtr(), L"0");
}

TEST_F(Entities, AHiddenLayerIsTakenOnlyWhenAllowed) {
    const dbtest::Sample s = dbtest::BuildSample(*db);
    AcDbObjectPointer<AcDbLine> opened(s.blockLine, AcDb::kForWrite);
    EXPECT_EQ(opened->setLayer(s.layer), Acad::eInvalidLayer);
    // The last argument is what lets the hidden layer through; the same id was refused just above.
    EXPECT_EQ(opened->setLayer(s.layer, true, true), Acad::eOk);
}

TEST_F(Entities, JoiningADatabaseGivesWhatIsMissingAndKeepsWhatWasSet) {
    auto* red = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
    red->setColorIndex(1);
    red->setLineWeight(AcDb::kLnWt030);
    // Colour and lineweight were set before the line joined and must survive; layer and linetype
    // were not, so they come from the database's current ones.
    AcDbObjectPointer<AcDbLine> line(add(red));
    EXPECT_EQ(line->colorIndex(), 1);
    EXPECT_EQ(line->lineWeight(), AcDb::kLnWt030);
    EXPECT_EQ(line->layerId(), db->clayer());
    EXPECT_EQ(line->linetypeId(), db->celtype());
    AcDbDatabase side;
    auto* foreign = new AcDbLine;
    // The entity has no database yet, so it accepts a layer of db; the conflict shows when it is
    // appended to a space of side.
    foreign->setLayer(db->clayer());
    AcDbObjectPointer<AcDbBlockTableRecord> sideSpace(side.modelSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(sideSpace->appendAcDbEntity(foreign), Acad::eWrongDatabase);
    EXPECT_TRUE(foreign->objectId().isNull());
    // A refused append leaves the entity with the caller, so it has to be deleted here.
    delete foreign;
}

TEST_F(Entities, CirclesAndTextsRefuseScalingThatIsNotUniform) {
    AcDbCircle circle(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 2.0);
    EXPECT_EQ(circle.transformBy(AcGeMatrix3d::scaling(AcGeScale3d(2, 1, 1))),
              Acad::eCannotScaleNonUniformly);
    // Scaling is about the origin: radius 2 becomes 6 and the centre moves from x = 1 to x = 3.
    // These numbers also show that the refused scaling above changed nothing.
    EXPECT_EQ(circle.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
    EXPECT_DOUBLE_EQ(circle.radius(), 6.0);
    EXPECT_TRUE(circle.center().isEqualTo(AcGePoint3d(3, 0, 0)));
    EXPECT_EQ(circle.setRadius(0.0), Acad::eInvalidInput);
}

TEST_F(Entities, AMirroredArcRunsTheOtherWay) {
    AcDbArc arc(AcGePoint3d(), 1.0, 0.0, std::numbers::pi / 2);
    // The mirror plane is x = 0, so the ends (1, 0) and (0, 1) land on (-1, 0) and (0, 1). An arc
    // runs counter-clockwise about its normal, so the images must swap roles: it now starts at (0,
    // 1) and ends at (-1, 0).
    ASSERT_EQ(
        arc.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(), AcGeVector3d::kXAxis))),
        Acad::eOk);
    AcGePoint3d start;
    AcGePoint3d end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 1, 0), AcGeTol()));
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(-1, 0, 0)));
}

TEST_F(Entities, AMirroredPolylineArcBulgesToTheSameSide) {
    // A half circle below its chord stays below it when the mirror's plane is across it.
    AcDbPolyline semicircle;
    // A bulge is the tangent of a quarter of the included angle, so 1.0 is a half circle. Positive
    // runs counter-clockwise, which from (0, 0) to (2, 0) passes below the chord through (1, -1).
    semicircle.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    semicircle.addVertexAt(1, AcGePoint2d(2, 0));
    ASSERT_EQ(semicircle.transformBy(
                  AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(), AcGeVector3d::kXAxis))),
              Acad::eOk);
    // This vertical line cuts the mirrored arc at its lowest point, (-1, -1). Had the bulge kept
    // its sign under the same normal, the arc would lie above the chord and the hit would be (-1,
    // 1).
    const AcDbLine across(AcGePoint3d(-1, -5, 0), AcGePoint3d(-1, 5, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(semicircle.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(-1, -1, 0))) << points[0].y;
}

TEST_F(Entities, ExtentsCoverTheGeometry) {
    AcDbExtents extents;
    // The box must fit the quarter that is drawn, from (2, 0) to (0, 2); the full circle would
    // reach down to -2.
    AcDbArc quarter(AcGePoint3d(), 2.0, 0.0, std::numbers::pi / 2);
    ASSERT_EQ(quarter.getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(2, 2, 0)));
    AcDbPolyline semicircle;
    semicircle.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    semicircle.addVertexAt(1, AcGePoint2d(2, 0));
    ASSERT_EQ(semicircle.getGeomExtents(extents), Acad::eOk);
    // Both vertices have y = 0, so -1 can come only from the arc between them.
    EXPECT_NEAR(extents.minPoint().y, -1.0, 1e-12);
    EXPECT_NEAR(extents.maxPoint().y, 0.0, 1e-12);
    // The same half circle as an old-style 2D polyline.
    AcDb2dPolyline bulged;
    ASSERT_EQ(bulged.appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0), 1.0)), Acad::eOk);
    ASSERT_EQ(bulged.appendVertex(new AcDb2dVertex(AcGePoint3d(2, 0, 0))), Acad::eOk);
    ASSERT_EQ(bulged.getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.minPoint().y, -1.0, 1e-12);
    EXPECT_NEAR(extents.maxPoint().y, 0.0, 1e-12);
    EXPECT_NEAR(extents.maxPoint().x, 2.0, 1e-12);
    // A circle whose normal is the x axis is flat in x and reaches its radius in z.
    AcDbCircle tilted(AcGePoint3d(), AcGeVector3d::kXAxis, 1.0);
    ASSERT_EQ(tilted.getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.maxPoint().x, 0.0, 1e-12);
    EXPECT_NEAR(extents.maxPoint().z, 1.0, 1e-12);
}

TEST_F(Entities, PolylineParametersRunAlongVerticesAndArcs) {
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    // The second segment is a half circle from (10, 0) to (10, 10) with centre (10, 5) and radius
    // 5, so it is 5 * pi long.
    polyline.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    polyline.addVertexAt(2, AcGePoint2d(10, 10));
    double end = 0.0;
    polyline.getEndParam(end);
    EXPECT_EQ(end, 2.0);
    double length = 0.0;
    ASSERT_EQ(polyline.getDistAtParam(end, length), Acad::eOk);
    EXPECT_NEAR(length, 10.0 + std::numbers::pi * 5.0, 1e-12);
    AcGePoint3d middle;
    // The whole part of a parameter is the vertex index and the rest the way along that segment:
    // 1.5 is halfway round the arc, at (15, 5).
    ASSERT_EQ(polyline.getPointAtParam(1.5, middle), Acad::eOk);
    EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(15, 5, 0)));
    double param = 0.0;
    ASSERT_EQ(polyline.getParamAtPoint(AcGePoint3d(15, 5, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-12);
    // A point off the curve has no parameter and is an error; it is not moved to the nearest
    // point.
    EXPECT_EQ(polyline.getParamAtPoint(AcGePoint3d(3, 3, 0), param), Acad::eInvalidInput);
    AcGePoint3d closest;
    // The nearest point of an arc lies on the ray from its centre: from (10, 5) towards (20, 5),
    // at radius 5.
    polyline.getClosestPointTo(AcGePoint3d(20, 5, 0), closest);
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(15, 5, 0)));
    EXPECT_EQ(polyline.segType(1), AcDbPolyline::kArc);
    EXPECT_EQ(polyline.addVertexAt(5, AcGePoint2d()), Acad::eInvalidIndex);
    // Closing adds the side from (10, 10) back to (0, 0). The area is then the triangle's 50 plus
    // the half disc's 25 * pi / 2.
    polyline.setClosed(true);
    double area = 0.0;
    polyline.getArea(area);
    EXPECT_NEAR(area, 50.0 + std::numbers::pi * 25.0 / 2.0, 1e-9);
}

TEST_F(Entities, ACloneIsOutsideTheDatabaseWithTheSameData) {
    const dbtest::Sample s = dbtest::BuildSample(*db);
    AcDbEntityPointer line(s.line);
    std::unique_ptr<AcDbLine> copy(AcDbLine::cast(line->clone()));
    ASSERT_NE(copy, nullptr);
    // The copy has no id and no extension dictionary of its own, yet its layer id still points
    // into the source's database.
    EXPECT_TRUE(copy->objectId().isNull());
    EXPECT_TRUE(copy->extensionDictionary().isNull());
    EXPECT_EQ(copy->layerId(), line->layerId());
    EXPECT_TRUE(copy->endPoint().isEqualTo(AcGePoint3d(100, 50, 5)));
    resbuf* xdata = copy->xData(L"KEST_SAMPLE");
    EXPECT_NE(xdata, nullptr);
    // The resbuf chain returned by xData belongs to the caller and has to be released.
    acutRelRb(xdata);
    AcDbEntity* moved = nullptr;
    ASSERT_EQ(line->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)), moved),
              Acad::eOk);
    EXPECT_TRUE(AcDbLine::cast(moved)->startPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
    // The transformed copy joins no database either, so the caller owns it.
    delete moved;
}

}  // namespace
