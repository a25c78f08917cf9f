/*
 * Exercises one CAD interface object from two sides. Drawing calls collect entities that reach
 * model space at Flush, so those tests draw, flush, and then open the entities by id to compare
 * class, layer, colour and coordinates. The first test establishes that entities arrive in drawing
 * order, and the later ones index model space on that ground. The geometry calls on arcs and
 * planes hand back results through output arguments, which are compared with values worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/core/Extents.h"
#include "geometry/core/Matrix2d.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline2d/Polyline.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/PendingInput.h"
#include "platform/ge/Matrix3d.h"
#include "plinth/module/CadInterfaceImpl.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using kest::CCADInterfaceImpl;
using kest::geometry::CCircArc3d;
using kest::geometry::CLineSegment3d;
using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;
using kest::geometry::CVector2d;
using kest::geometry::CVector3d;

constexpr double kPi = std::numbers::pi;
// An absolute tolerance, fit for the coordinates used here, which are of the order of 1 to 10.
constexpr double kEps = 1e-9;

// The checks are not fatal, so all three coordinates are reported. A failure names the lines here
// and not the calling test, which has to be read from the test's name.
void ExpectPoint(const CPoint3d& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.x, x, kEps);
    EXPECT_NEAR(actual.y, y, kEps);
    EXPECT_NEAR(actual.z, z, kEps);
}

// The base class opens the document before cad is built, and cad is destroyed before the base
// closes up, so the object under test lives wholly within the session.
class CadInterface : public DocumentSession {
protected:
    // Reads the list afresh at each call, so a copy taken earlier does not grow with a later
    // Flush. The record is closed on return, and callers open the entities by id themselves.
    std::vector<AcDbObjectId> ModelSpace() const {
        AcDbObjectPointer<AcDbBlockTableRecord> record(db()->modelSpaceId(), AcDb::kForRead);
        return record->entityIds();
    }
    // The vertices of the model-space polyline at the index, and whether it is closed.
    std::vector<AcGePoint2d> Vertices(std::size_t index, bool& closed) const {
        // at() throws if the entity is missing, so a drawing that did not arrive fails the test
        // and is not read out of range.
        AcDbObjectPointer<AcDbPolyline> polyline(ModelSpace().at(index), AcDb::kForRead);
        std::vector<AcGePoint2d> points;
        for (unsigned i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d point;
            polyline->getPointAt(i, point);
            points.push_back(point);
        }
        closed = polyline->isClosed();
        return points;
    }
    // The result of getAt is ignored: if there is no such layer, the id stays null, and callers
    // can test for that.
    AcDbObjectId LayerNamed(const wchar_t* name) const {
        AcDbObjectPointer<AcDbLayerTable> table(db()->layerTableId(), AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        return id;
    }

    CCADInterfaceImpl cad;
};

TEST_F(CadInterface, DrawingsWaitForFlushAndArriveInDrawingOrder) {
    ASSERT_TRUE(cad.DrawSegment(CPoint2d(0, 0), CPoint2d(1, 0)));
    ASSERT_TRUE(cad.DrawCircle(CPoint2d(5, 5), 2.0));
    // A line given by point and direction has no ends, so it is expected as an AcDbXline below,
    // whereas the segment becomes an AcDbLine.
    ASSERT_TRUE(cad.DrawLine(CPoint2d(0, 0), CVector2d(0, 2)));
    EXPECT_TRUE(ModelSpace().empty()) << "nothing reaches the drawing before Flush";
    EXPECT_FALSE(LayerNamed(L"KEST_TEST_LAYER").isNull()) << "the layer is made at drawing time";
    ASSERT_TRUE(cad.Flush());
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0].objectClass(), AcDbLine::desc());
    EXPECT_EQ(entities[1].objectClass(), AcDbCircle::desc());
    EXPECT_EQ(entities[2].objectClass(), AcDbXline::desc());
    for (const AcDbObjectId& id : entities) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        EXPECT_EQ(entity->layerId(), LayerNamed(L"KEST_TEST_LAYER"));
        // Colour index 256 means ByLayer, the colour in use when neither the call nor SetColor has
        // given another.
        EXPECT_EQ(entity->colorIndex(), 256);
    }
    // The first Flush must have emptied the list: a second one succeeds and does not add the three
    // entities again.
    EXPECT_TRUE(cad.Flush()) << "an empty list flushes";
    EXPECT_EQ(ModelSpace().size(), 3u);
}

// Layer and colour passed with a call hold for that call; SetLayer and SetColor supply them to
// later calls that pass none. The two entities therefore end up on different layers although one
// Flush adds both.
TEST_F(CadInterface, ExplicitAndCurrentLayerAndColour) {
    ASSERT_TRUE(cad.DrawSegment(kest::geometry::CLineSegment2d(CPoint2d(0, 0), CPoint2d(1, 1)),
                                L"Трасса", 3));
    cad.SetLayer(L"Узлы");
    cad.SetColor(1);
    ASSERT_TRUE(cad.DrawCircle(CPoint2d(0, 0), 1.0));
    ASSERT_TRUE(cad.Flush());
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 2u);
    AcDbObjectPointer<AcDbEntity> segment(entities[0], AcDb::kForRead);
    EXPECT_EQ(segment->layerId(), LayerNamed(L"Трасса"));
    EXPECT_EQ(segment->colorIndex(), 3);
    AcDbObjectPointer<AcDbEntity> circle(entities[1], AcDb::kForRead);
    EXPECT_EQ(circle->layerId(), LayerNamed(L"Узлы"));
    EXPECT_EQ(circle->colorIndex(), 1);
}

// The circle is drawn while the first document is open and flushed after that document has closed.
// A layer id taken from the first database would be useless by then, so the layer has to exist in
// the second database under the same name.
TEST_F(CadInterface, DrawingsOfAClosedDrawingFlushIntoTheWorkingOne) {
    ASSERT_TRUE(cad.DrawCircle(CPoint2d(0, 0), 1.0));
    AcApDocument* second =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/Drawing2.dxf");
    ASSERT_EQ(acDocManager->closeDocument(document), Acad::eOk);
    ASSERT_EQ(acDocManager->setCurDocument(second, AcAp::kWrite), Acad::eOk);
    AcDbDatabase* other = second->database();
    ASSERT_TRUE(cad.Flush());
    AcDbObjectPointer<AcDbBlockTableRecord> space(other->modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(space->entityIds().size(), 1u);
    AcDbObjectPointer<AcDbEntity> circle(space->entityIds()[0], AcDb::kForRead);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(circle->layerId(), AcDb::kForRead);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    // Comparing the name alone would not tell which database the layer belongs to.
    EXPECT_EQ(layer->database(), other);
    EXPECT_EQ(std::wstring(layer->name()), L"KEST_TEST_LAYER");
}

// The inner scope destroys the object before model space is read, which shows that the destructor
// adds nothing.
TEST_F(CadInterface, UnflushedDrawingsAreDiscarded) {
    {
        CCADInterfaceImpl local;
        ASSERT_TRUE(local.DrawPoint(CPoint2d(0, 0)));
    }
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(CadInterface, RectangleAndTriangleAreClosedOutlines) {
    ASSERT_TRUE(cad.DrawRectangle(CPoint2d(0, 0), CPoint2d(2, 1)));
    ASSERT_TRUE(cad.DrawTriangle(CPoint2d(0, 0), CPoint2d(3, 0), CPoint2d(0, 4)));
    // The corners differ in height, 0 and 9, but the outline is flat and uses x and y alone.
    ASSERT_TRUE(cad.DrawExtents(kest::geometry::CExtents(CPoint3d(1, 1, 0), CPoint3d(4, 3, 9))));
    ASSERT_TRUE(cad.DrawSegmentLine(std::vector<CPoint2d>{{0, 0}, {1, 1}, {2, 0}}));
    ASSERT_TRUE(cad.Flush());
    struct Case {
        std::vector<AcGePoint2d> points;
        bool closed;
    };
    // In drawing order, as the index also picks the entity in model space. The vertex order
    // matters too: a rectangle starts at its lower left corner and goes up first, so (0, 0) and
    // (2, 1) give (0, 0), (0, 1), (2, 1), (2, 0). A closed outline does not repeat its first
    // vertex; the closed flag stands for the last side.
    const Case cases[] = {{{{0, 0}, {0, 1}, {2, 1}, {2, 0}}, true},
                          {{{0, 0}, {3, 0}, {0, 4}}, true},
                          {{{1, 1}, {1, 3}, {4, 3}, {4, 1}}, true},
                          {{{0, 0}, {1, 1}, {2, 0}}, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bool closed = false;
        EXPECT_EQ(Vertices(i, closed), cases[i].points) << i;
        EXPECT_EQ(closed, cases[i].closed) << i;
    }
}

TEST_F(CadInterface, PointIsACrossAndVectorAnArrow) {
    ASSERT_TRUE(cad.DrawPoint(CPoint2d(0, 0)));
    ASSERT_TRUE(cad.DrawVector(CPoint2d(1, 1), CVector2d(2, 0)));
    ASSERT_TRUE(cad.Flush());
    const std::vector<AcDbObjectId> entities = ModelSpace();
    // Two strokes for the cross, then a shaft and two head strokes for the arrow.
    ASSERT_EQ(entities.size(), 5u);
    // Each arm of the cross reaches 2.5 from the point at 45 degrees, so its offset is about 1.768
    // in x and in y, and a whole stroke is 5 long.
    const double d = 2.5 * std::cos(kPi / 4);
    // The head strokes are 1.5 long and run back from the tip at 45 degrees, an offset of about
    // 1.061. From the tip (3, 1) they end near (1.939, 2.061) and (1.939, -0.061).
    const double b = 1.5 * std::cos(kPi / 4);
    const std::pair<AcGePoint3d, AcGePoint3d> expected[] = {{{d, d, 0}, {-d, -d, 0}},
                                                            {{-d, d, 0}, {d, -d, 0}},
                                                            {{1, 1, 0}, {3, 1, 0}},
                                                            {{3, 1, 0}, {3 - b, 1 + b, 0}},
                                                            {{3, 1, 0}, {3 - b, 1 - b, 0}}};
    for (std::size_t i = 0; i < entities.size(); ++i) {
        AcDbObjectPointer<AcDbLine> line(entities[i], AcDb::kForRead);
        EXPECT_TRUE(line->startPoint().isEqualTo(expected[i].first, AcGeTol())) << i;
        EXPECT_TRUE(line->endPoint().isEqualTo(expected[i].second, AcGeTol())) << i;
    }
}

// The second point gives a direction and not an end: (1, 1) to (1, 5) becomes the unit vector (0,
// 1). An infinite line looks the same either way round, but its sign is kept too, so (-3, 0)
// becomes (-1, 0).
TEST_F(CadInterface, RayAndLineKeepTheirDirection) {
    ASSERT_TRUE(cad.DrawRay(CPoint2d(1, 1), CPoint2d(1, 5)));
    ASSERT_TRUE(cad.DrawLine(CPoint2d(0, 0), CPoint2d(-3, 0)));
    ASSERT_TRUE(cad.Flush());
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 2u);
    AcDbObjectPointer<AcDbRay> ray(entities[0], AcDb::kForRead);
    EXPECT_EQ(ray->basePoint(), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(ray->unitDir(), AcGeVector3d::kYAxis);
    AcDbObjectPointer<AcDbXline> xline(entities[1], AcDb::kForRead);
    EXPECT_EQ(xline->unitDir(), AcGeVector3d(-1, 0, 0));
}

TEST_F(CadInterface, CircleThroughPoints) {
    ASSERT_TRUE(cad.DrawCircleThrough(CPoint2d(2, 1), CPoint2d(1, 2), CPoint2d(0, 1)));
    // Two points are taken as the ends of a diameter: (0, 0) and (0, 4) give centre (0, 2) and
    // radius 2.
    ASSERT_TRUE(cad.DrawCircleThrough(CPoint2d(0, 0), CPoint2d(0, 4)));
    // Points on one line and points that coincide determine no circle. The count of two after
    // Flush shows that the refused calls left nothing in the list.
    EXPECT_FALSE(cad.DrawCircleThrough(CPoint2d(0, 0), CPoint2d(1, 1), CPoint2d(3, 3)));
    EXPECT_FALSE(cad.DrawCircleThrough(CPoint2d(1, 1), CPoint2d(1, 1), CPoint2d(1, 1)));
    ASSERT_TRUE(cad.Flush());
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), 2u);
    AcDbObjectPointer<AcDbCircle> first(entities[0], AcDb::kForRead);
    EXPECT_TRUE(first->center().isEqualTo(AcGePoint3d(1, 1, 0), AcGeTol()));
    EXPECT_NEAR(first->radius(), 1.0, kEps);
    AcDbObjectPointer<AcDbCircle> second(entities[1], AcDb::kForRead);
    EXPECT_EQ(second->center(), AcGePoint3d(0, 2, 0));
    EXPECT_EQ(second->radius(), 2.0);
}

// A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle. It belongs to
// the vertex where its segment starts, here the one from (0, 0) to (2, 0).
TEST_F(CadInterface, PolylineCarriesItsBulges) {
    kest::geometry::CPolyline polyline;
    polyline.AddVertex(CPoint2d(0, 0), 1.0, false);
    polyline.AddVertex(CPoint2d(2, 0), 0.0, false);
    polyline.AddVertex(CPoint2d(2, 2), 0.0, true);
    ASSERT_TRUE(cad.DrawPolyline(polyline, L"0", 2));
    ASSERT_TRUE(cad.Flush());
    AcDbObjectPointer<AcDbPolyline> drawn(ModelSpace().at(0), AcDb::kForRead);
    ASSERT_EQ(drawn->numVerts(), 3u);
    double bulge = 0.0;
    drawn->getBulgeAt(0, bulge);
    EXPECT_EQ(bulge, 1.0);
    EXPECT_FALSE(drawn->isClosed());
}

TEST_F(CadInterface, ArcIsDrawnWhereItRuns) {
    using kest::geometry::CCircArc2d;
    // Anticlockwise from the X axis, anticlockwise from the Y axis, and clockwise from Y.
    const CCircArc2d arcs[] = {
        CCircArc2d(CPoint2d(1, 1), 2.0, 0.0, kPi / 2, CVector2d(1, 0), false),
        CCircArc2d(CPoint2d(1, 1), 2.0, 0.0, kPi / 2, CVector2d(0, 1), false),
        CCircArc2d(CPoint2d(1, 1), 2.0, 0.0, kPi / 2, CVector2d(0, 1), true)};
    for (const CCircArc2d& arc : arcs) ASSERT_TRUE(cad.DrawArc(arc));
    ASSERT_TRUE(cad.Flush());
    const std::vector<AcDbObjectId> entities = ModelSpace();
    ASSERT_EQ(entities.size(), std::size(arcs));
    for (std::size_t i = 0; i < entities.size(); ++i) {
        AcDbObjectPointer<AcDbArc> drawn(entities[i], AcDb::kForRead);
        AcGePoint3d start;
        AcGePoint3d end;
        drawn->getStartPoint(start);
        drawn->getEndPoint(end);
        // The entity always runs anticlockwise: a clockwise arc's ends swap.
        const CPoint2d first = arcs[i].isClockWise() ? arcs[i].endPoint() : arcs[i].startPoint();
        const CPoint2d last = arcs[i].isClockWise() ? arcs[i].startPoint() : arcs[i].endPoint();
        EXPECT_TRUE(start.isEqualTo(AcGePoint3d(first.x, first.y, 0), AcGeTol())) << i;
        EXPECT_TRUE(end.isEqualTo(AcGePoint3d(last.x, last.y, 0), AcGeTol())) << i;
        EXPECT_NEAR(drawn->radius(), 2.0, kEps);
    }
}

// The text must not be used as a format string: %s and %d would then ask for arguments that were
// not passed.
TEST_F(CadInterface, PrintIsLiteral) {
    cad.Print(L"\n100% готово %s %d");
    EXPECT_NE(platform::ed::commandLineText().find(L"100% готово %s %d"), std::wstring::npos);
}

TEST_F(CadInterface, SendCommandNeedsADocument) {
    // Null is refused even though a document is open, so this failure has a different cause from
    // the last one in the test.
    EXPECT_FALSE(cad.SendCommand(nullptr));
    EXPECT_TRUE(cad.SendCommand(L"REGEN\n"));
    ASSERT_EQ(platform::ed::pendingStrings().size(), 1u);
    // The queue is reached through a free function and not through the fixture, so the string is
    // removed here and not left for whatever reads the queue next.
    platform::ed::pendingStrings().clear();
    acDocManager->closeAll();
    EXPECT_FALSE(cad.SendCommand(L"REGEN\n"));
}

TEST_F(CadInterface, ArcWithSegmentCrossesAtTheClosedForm) {
    // The upper half of the circle of radius 5; the segment on y = 3 from x = -10 to 10 meets
    // the circle at x = -4 and 4, both on the arc.
    const CCircArc3d upper(CPoint3d(0, 0, 0), CVector3d(0, 0, 1), CVector3d(1, 0, 0), 5.0, 0.0,
                           kPi);
    int count = 0;
    // The vector starts with a point of its own. The call appends to it, while count covers just
    // the points found, hence a count of 2 and a size of 3.
    std::vector<CPoint3d> points{CPoint3d(9, 9, 9)};
    ASSERT_TRUE(cad.IntersectArcWithSegment(
        upper, CLineSegment3d(CPoint3d(-10, 3, 0), CPoint3d(10, 3, 0)), count, points));
    ASSERT_EQ(count, 2);
    ASSERT_EQ(points.size(), 3u) << "points are appended";
    // On y = 3 the circle gives x = -4 and 4, as 25 - 9 = 16. The points come in the segment's
    // direction, from x = -10 onwards.
    ExpectPoint(points[1], -4, 3, 0);
    ExpectPoint(points[2], 4, 3, 0);
    // Below the arc the full circle is crossed, the arc is not.
    points.clear();
    EXPECT_FALSE(cad.IntersectArcWithSegment(
        upper, CLineSegment3d(CPoint3d(-10, -3, 0), CPoint3d(10, -3, 0)), count, points));
    // count still held 2 from the call before, so a call that finds nothing must set it to 0.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(points.empty());
    // A segment that stops short of the circle.
    EXPECT_FALSE(cad.IntersectArcWithSegment(
        upper, CLineSegment3d(CPoint3d(-1, 3, 0), CPoint3d(1, 3, 0)), count, points));
}

TEST_F(CadInterface, ArcWithArcKeepsOnlyPointsOnBoth) {
    // Radius 5 about the origin and about (6, 0) cross at (3, 4) and (3, -4); the first arc is
    // the upper half, so only (3, 4) remains.
    const CCircArc3d upper(CPoint3d(0, 0, 0), CVector3d(0, 0, 1), CVector3d(1, 0, 0), 5.0, 0.0,
                           kPi);
    // The sweep stops 0.1 short of a full turn, and the gap lies just below the arc's rightmost
    // point. Both crossings are on this arc, at about 127 and 233 degrees, so it is the other arc
    // that rules out (3, -4).
    const CCircArc3d other(CPoint3d(6, 0, 0), CVector3d(0, 0, 1), CVector3d(1, 0, 0), 5.0, 0.0,
                           2 * kPi - 0.1);
    int count = 0;
    std::vector<CPoint3d> points;
    ASSERT_TRUE(cad.IntersectArcWithArc(upper, other, count, points));
    ASSERT_EQ(count, 1);
    ASSERT_EQ(points.size(), 1u);
    ExpectPoint(points[0], 3, 4, 0);
    // Circles in crossing planes: the unit circles in XY and XZ share (1, 0, 0), (-1, 0, 0).
    const CCircArc3d flat(CPoint3d(0, 0, 0), CVector3d(0, 0, 1), CVector3d(1, 0, 0), 1.0, 0.0,
                          kPi / 2);
    // With this normal the arc rises from the X axis towards positive Z. Both quarter arcs begin
    // at (1, 0, 0), so the hit lies at an end point, and ends count as part of an arc. The point
    // (-1, 0, 0), at 180 degrees, is on neither.
    const CCircArc3d upright(CPoint3d(0, 0, 0), CVector3d(0, -1, 0), CVector3d(1, 0, 0), 1.0, 0.0,
                             kPi / 2);
    points.clear();
    ASSERT_TRUE(cad.IntersectArcWithArc(flat, upright, count, points));
    ASSERT_EQ(count, 1);
    ExpectPoint(points[0], 1, 0, 0);
}

// Unlike the segment call, this one treats its line as endless: the two points given reach only y
// = 1, yet the crossing at y = 4 is found. The line's other crossing with the full circle, (3,
// -4), is not on the arc.
TEST_F(CadInterface, ArcThroughThreePointsWithALine) {
    int count = 0;
    std::vector<CPoint3d> points;
    // The arc from (5, 0) over (0, 5) to (-5, 0); the line x = 3 (given by point and unit
    // direction) meets it at (3, 4) only.
    ASSERT_TRUE(cad.IntersectArc3PWithLine(CPoint3d(5, 0, 0), CPoint3d(0, 5, 0), CPoint3d(-5, 0, 0),
                                           CLineSegment3d(CPoint3d(3, 0, 0), CPoint3d(3, 1, 0)),
                                           count, points));
    ASSERT_EQ(count, 1);
    ExpectPoint(points[0], 3, 4, 0);
    EXPECT_FALSE(cad.IntersectArc3PWithLine(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1), CPoint3d(2, 2, 2),
                                            CLineSegment3d(CPoint3d(3, 0, 0), CPoint3d(3, 1, 0)),
                                            count, points))
        << "collinear points span no arc";
}

TEST_F(CadInterface, ArcFieldsFromThreePoints) {
    CPoint3d centre;
    CVector3d normal;
    CVector3d refVec;
    double radius = 0.0;
    double start = 0.0;
    double end = 0.0;
    ASSERT_TRUE(cad.ArcBy3Points(CPoint3d(1, 0, 2), CPoint3d(0, 1, 2), CPoint3d(-1, 0, 2), &centre,
                                 &normal, &refVec, &radius, &start, &end));
    ExpectPoint(centre, 0, 0, 2);
    EXPECT_NEAR(normal.z, 1.0, kEps);
    EXPECT_NEAR(radius, 1.0, kEps);
    // The difference is checked and not the two angles, which depend on the reference direction
    // the call chooses.
    EXPECT_NEAR(end - start, kPi, kEps);
    // A marker value: the failed call for three points on one line must leave it as it is.
    radius = 7.0;
    EXPECT_FALSE(cad.ArcBy3Points(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0), CPoint3d(2, 0, 0), &centre,
                                  &normal, &refVec, &radius, &start, &end));
    EXPECT_EQ(radius, 7.0);
}

// Arcs are given by centre, normal, reference direction, radius and two angles. Angles are
// measured from the reference direction, anticlockwise about the normal, and the projection drops
// z.
TEST_F(CadInterface, PlanProjectionOfAnUprightArc) {
    // The upper half of the unit circle in the plane y = 0, seen from above: the segment
    // from (1, 0) to (-1, 0) of length 2.
    const CPoint3d centre(0, 0, 0);
    const CVector3d normal(0, -1, 0);
    const CVector3d refVec(1, 0, 0);
    double length = 0.0;
    ASSERT_TRUE(cad.GetArcProjectionLength(centre, normal, refVec, 1.0, 0.0, kPi, length));
    EXPECT_NEAR(length, 2.0, 1e-9);
    EXPECT_TRUE(
        cad.IsPointOnArcProjectionXY(centre, normal, refVec, 1.0, 0.0, kPi, CPoint2d(0.5, 0)));
    // Its x lies within the projected segment, but it is 0.1 off in y.
    EXPECT_FALSE(
        cad.IsPointOnArcProjectionXY(centre, normal, refVec, 1.0, 0.0, kPi, CPoint2d(0.5, 0.1)));
    // A flat quarter circle of radius 2 keeps its length r * angle.
    ASSERT_TRUE(
        cad.GetArcProjectionLength(centre, CVector3d(0, 0, 1), refVec, 2.0, 0.0, kPi / 2, length));
    EXPECT_NEAR(length, kPi, 1e-9);
    // A circle of radius 2 tilted by 60 degrees about X shows as an ellipse of half-axes 2
    // and 1: the point (0, 1) is on it, its nearest to (0, 3) is (0, 1).
    const CVector3d tilted(0, -std::sin(kPi / 3), std::cos(kPi / 3));
    EXPECT_TRUE(
        cad.IsPointOnArcProjectionXY(centre, tilted, refVec, 2.0, 0.0, 2 * kPi, CPoint2d(0, 1)));
    CPoint2d nearest;
    ASSERT_TRUE(cad.GetPointOnArcProjectionXY(centre, tilted, refVec, 2.0, 0.0, 2 * kPi,
                                              CPoint2d(0, 3), nearest));
    EXPECT_NEAR(nearest.x, 0.0, 1e-7);
    EXPECT_NEAR(nearest.y, 1.0, 1e-7);
}

TEST_F(CadInterface, PlanesMeetInALine) {
    CPoint3d point;
    CVector3d direction;
    // x = 1 and y = 2 meet in the vertical line through (1, 2).
    ASSERT_TRUE(cad.IntersectPlanes(CPoint3d(1, 5, 5), CVector3d(1, 0, 0), CPoint3d(7, 2, 3),
                                    CVector3d(0, 1, 0), point, direction));
    // Any point (1, 2, z) would lie on the line; the one expected has z = 0. The direction is
    // compared without its sign, as either one describes the same line.
    ExpectPoint(point, 1, 2, 0);
    EXPECT_NEAR(std::abs(direction.z), 1.0, kEps);
    // The planes z = 0 and z = 1 are parallel, so they have no line in common.
    EXPECT_FALSE(cad.IntersectPlanes(CPoint3d(0, 0, 0), CVector3d(0, 0, 1), CPoint3d(0, 0, 1),
                                     CVector3d(0, 0, 1), point, direction));
}

// The plane cuts the full circle at (3, 4) and (3, -4), and the second is off the arc. This call
// reports no separate count, so the size of the vector tells how many were found.
TEST_F(CadInterface, PlaneCutsAnArcThroughThreePoints) {
    std::vector<CPoint3d> points;
    // The upper half of the circle of radius 5 and the plane x = 3: (3, 4, 0) only.
    ASSERT_TRUE(cad.IntersectPlaneWithArc3P(CPoint3d(3, 0, 0), CVector3d(1, 0, 0),
                                            CPoint3d(5, 0, 0), CPoint3d(0, 5, 0),
                                            CPoint3d(-5, 0, 0), points));
    ASSERT_EQ(points.size(), 1u);
    ExpectPoint(points[0], 3, 4, 0);
}

TEST_F(CadInterface, ArcsMoveWithTheMatrix) {
    CPoint3d centre(1, 0, 0);
    CVector3d normal(0, 0, 1);
    CVector3d refVec(1, 0, 0);
    double radius = 1.0;
    double start = 0.0;
    double end = kPi / 2;
    // The right-hand factor acts first: the centre (1, 0, 0) is scaled to (3, 0, 0) and then
    // lifted to (3, 0, 5). In the other order the lift would be scaled as well, to 15.
    AcGeMatrix3d move =
        AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)) * AcGeMatrix3d::scaling(3.0);
    kest::geometry::CMatrix3d matrix;
    // The two matrix classes are separate types, so the entries are copied one by one, with row
    // and column in the same order.
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c) matrix(r, c) = move(r, c);
    // The arguments are both input and output: the arc is changed in place. Scaling alters the
    // radius, but the swept angle must stay a quarter turn.
    ASSERT_TRUE(cad.TransformArc3d(&centre, &normal, &refVec, &radius, &start, &end, matrix));
    ExpectPoint(centre, 3, 0, 5);
    EXPECT_NEAR(radius, 3.0, kEps);
    EXPECT_NEAR(end - start, kPi / 2, kEps);

    // A mirror in the Y axis turns an anticlockwise plan arc clockwise.
    CPoint2d centre2d(2, 0);
    double radius2d = 1.0;
    double start2d = 0.0;
    double end2d = kPi / 2;
    CVector2d ref2d(1, 0);
    bool clockwise = false;
    kest::geometry::CMatrix2d mirror;
    // Just the x factor is set, so the matrix has to start as the identity. The centre (2, 0) then
    // goes to (-2, 0) and the reference direction (1, 0) to (-1, 0).
    mirror(0, 0) = -1.0;
    ASSERT_TRUE(
        cad.TransformArc2d(&centre2d, &radius2d, &start2d, &end2d, &ref2d, &clockwise, mirror));
    EXPECT_NEAR(centre2d.x, -2.0, kEps);
    EXPECT_NEAR(ref2d.x, -1.0, kEps);
    EXPECT_TRUE(clockwise);
    // The mirror has a determinant of -1, but the radius must stay positive; the reversal shows in
    // the clockwise flag alone.
    EXPECT_NEAR(radius2d, 1.0, kEps);
}

}  // namespace
