#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ed/CurrentUcs.h"
#include "plinth/tests/BlockTestDrawing.h"
#include "plinth/view/PolylineQueries.h"

namespace {

using namespace cmnAcadDB;

std::unique_ptr<AcDbPolyline> Polyline(const std::vector<AcGePoint2d>& points, bool closed) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d& point : points) polyline->addVertexAt(polyline->numVerts(), point);
    polyline->setClosed(closed);
    return polyline;
}

const std::vector<AcGePoint2d> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(PolylineQueries, TheSegmentUnderAPointIncludingTheClosingOne) {
    const auto open = Polyline({{0, 0}, {10, 0}, {10, 10}}, false);
    const auto closed = Polyline(kSquare, true);
    struct Case {
        const AcDbPolyline* polyline;
        AcGePoint2d point, start, end;
    };
    for (const Case& c :
         {Case{open.get(), {10, 10}, {10, 0}, {10, 10}}, Case{open.get(), {0, 0}, {0, 0}, {10, 0}},
          Case{open.get(), {4, -3}, {0, 0}, {10, 0}}, Case{open.get(), {10, 0}, {10, 0}, {10, 10}},
          Case{closed.get(), {-2, 5}, {0, 10}, {0, 0}},
          Case{closed.get(), {12, 5}, {10, 0}, {10, 10}}}) {
        AcGePoint2d start, end;
        ASSERT_TRUE(getPolySegment(c.polyline, c.point, start, end))
            << c.point.x << " " << c.point.y;
        EXPECT_EQ(start, c.start) << c.point.x << " " << c.point.y;
        EXPECT_EQ(end, c.end) << c.point.x << " " << c.point.y;
    }
    AcGePoint2d start, end;
    EXPECT_FALSE(getPolySegment(nullptr, AcGePoint2d(), start, end));
    EXPECT_DOUBLE_EQ(length(closed.get()), 40.0);
    EXPECT_DOUBLE_EQ(length(open.get()), 20.0);
    EXPECT_EQ(length(nullptr), 0.0);
    AcGePoint2dArray points;
    points.append(AcGePoint2d(5, 5));
    getPolyPoints(open.get(), points);
    ASSERT_EQ(points.length(), 3);
    EXPECT_EQ(points[2], AcGePoint2d(10, 10));
}

TEST(PolylineQueries, DirectionsAreParallelOnlyStrictlyWithinTheTolerance) {
    const AcGeVector2d east(1, 0);
    const AcGeVector2d west(-1, 0);
    EXPECT_TRUE(IsParallelVectors(east, west, 1.0));
    EXPECT_FALSE(IsCodirectionalVectors(east, west, 1.0));
    EXPECT_FALSE(IsParallelVectors(east, west, 0.0));
    EXPECT_FALSE(IsParallelVectors(east, east, 0.0));
    EXPECT_FALSE(IsCodirectionalVectors(east, east, 0.0));
    EXPECT_TRUE(IsCodirectionalVectors(east, AcGeVector2d(1, 0.01), 1.0));
    EXPECT_FALSE(IsParallelVectors(east, AcGeVector2d(1, 0.1), 1.0));
    AcGeTol tol;
    tol.setEqualPoint(0.01);
    EXPECT_TRUE(IsOnSegment(AcGePoint2d(25, 0.005), AcGePoint2d(0, 0), AcGePoint2d(1, 0), tol));
    EXPECT_FALSE(IsOnSegment(AcGePoint2d(25, 0.02), AcGePoint2d(0, 0), AcGePoint2d(1, 0), tol));
}

TEST(PolylineQueries, BoxesAreTestedOnXAndYWithTheirBorders) {
    const AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
    EXPECT_TRUE(isPointInExtents(box, AcGePoint3d(10, 5, 99)));
    EXPECT_TRUE(isPointInExtents(box, AcGePoint2d(0, 0)));
    EXPECT_FALSE(isPointInExtents(box, AcGePoint2d(10.0000001, 5)));
    const AcDbExtents inner(AcGePoint3d(2, 2, -5), AcGePoint3d(4, 4, 50));
    const AcDbExtents beside(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 10, 0));
    const AcDbExtents apart(AcGePoint3d(11, 0, 0), AcGePoint3d(20, 10, 0));
    EXPECT_TRUE(IsExtInExt(box, inner));
    EXPECT_FALSE(isExtentsIntersect(box, inner));
    EXPECT_FALSE(isExtentsIntersect(inner, box));
    EXPECT_TRUE(isExtentsIntersect(box, beside));
    EXPECT_FALSE(isExtentsIntersect(box, apart));
    const auto inside = Polyline({{1, 1}, {3, 3}}, false);
    const auto around = Polyline({{-5, -5}, {20, -5}, {20, 20}, {-5, 20}}, true);
    const auto through = Polyline({{-5, 5}, {20, 5}}, false);
    EXPECT_TRUE(isPolyLineInExtents(box, inside.get()));
    EXPECT_FALSE(isPolyLineInExtents(box, around.get()));
    EXPECT_TRUE(isPolyLineInExtents(box, through.get()));
    EXPECT_FALSE(isPolyLineInExtents(box, nullptr));
    EXPECT_EQ(GetMiddlePoint(AcGePoint2d(1, 2), AcGePoint2d(3, 8)), AcGePoint2d(2, 5));
    EXPECT_EQ(GetMiddlePoint(AcGePoint3d(1, 2, 3), AcGePoint3d(3, 8, 5)), AcGePoint3d(2, 5, 4));
    EXPECT_EQ(As3d(AcGePoint2d(7, 8)), AcGePoint3d(7, 8, 0));
    const ads_point ads{1.5, 2.5, 3.5};
    EXPECT_EQ(AdsTo3d(ads), AcGePoint3d(1.5, 2.5, 3.5));
}

class PolylineQueriesInDrawing : public BlockSession {};

TEST_F(PolylineQueriesInDrawing, TheVertexNearestAlongThePolyline) {
    const AcDbObjectId square = addEntity(Polyline(kSquare, true).release());
    AcGePoint3d vertex;
    int index = -1;
    ASSERT_EQ(GetVertexAtPoint(square, AcGePoint3d(5, -1, 0), vertex, index), Acad::eOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(vertex, AcGePoint3d(10, 0, 0));
    ASSERT_EQ(GetVertexAtPoint(square, AcGePoint3d(-1, 1, 0), vertex, index), Acad::eOk);
    EXPECT_EQ(index, 3);
    ASSERT_EQ(GetVertexAtPoint(square, AcGePoint3d(9, 2, 0), vertex, index), Acad::eOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(GetVertexAtPoint(addLine(db()), AcGePoint3d(), vertex, index), 20);
    EXPECT_EQ(GetVertexAtPoint(AcDbObjectId::kNull, AcGePoint3d(), vertex, index),
              Acad::eNullObjectId);
}

TEST_F(PolylineQueriesInDrawing, InvalidAndErasedIdsAreRemoved) {
    const AcDbObjectId kept = addLine(db());
    const AcDbObjectId erased = addLine(db());
    {
        AcDbObjectPointer<AcDbLine> line(erased, AcDb::kForWrite);
        line->erase();
    }
    AcArray<AcDbObjectId> ids;
    ids.append(erased);
    ids.append(kept);
    ids.append(AcDbObjectId::kNull);
    EXPECT_EQ(verifyIds(ids), 2);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], kept);
}

TEST_F(PolylineQueriesInDrawing, TheEndsOfA3dPolyline) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(0, 0, 1));
    points.append(AcGePoint3d(5, 0, 2));
    points.append(AcGePoint3d(5, 5, 3));
    const AcDbObjectId id = addEntity(new AcDb3dPolyline(AcDb::k3dSimplePoly, points));
    AcDbObjectPointer<AcDb3dPolyline> polyline(id, AcDb::kForRead);
    AcGePoint3d point;
    ASSERT_EQ(get3dPolyStartPoint(polyline.object(), point), Acad::eOk);
    EXPECT_EQ(point, AcGePoint3d(0, 0, 1));
    ASSERT_EQ(get3dPolyEndPoint(polyline.object(), point), Acad::eOk);
    EXPECT_EQ(point, AcGePoint3d(5, 5, 3));
    const AcDbObjectId emptyId = addEntity(new AcDb3dPolyline);
    AcDbObjectPointer<AcDb3dPolyline> empty(emptyId, AcDb::kForRead);
    point.set(7, 7, 7);
    EXPECT_EQ(get3dPolyStartPoint(empty.object(), point), 128);
    EXPECT_EQ(get3dPolyEndPoint(empty.object(), point), 128);
    EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
}

TEST_F(PolylineQueriesInDrawing, BlockReferenceExtentsComeInTheCurrentUcs) {
    const AcDbObjectId id = place(AcGePoint3d(10, 20, 0));
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    AcDbExtents world;
    ASSERT_TRUE(GetBlockRefExtents(world, reference.object()));
    AcGeMatrix3d ucs;
    ucs.setToTranslation(AcGeVector3d(100, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    AcDbExtents local;
    ASSERT_TRUE(GetBlockRefExtents(local, reference.object()));
    EXPECT_TRUE(local.minPoint().isEqualTo(world.minPoint() - AcGeVector3d(100, 0, 0)));
    EXPECT_FALSE(GetBlockRefExtents(local, nullptr));
}

}  // namespace
