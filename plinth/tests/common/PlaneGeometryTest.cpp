/*
 * Checks the plan geometry helpers: segment directions, line crossings, stations and neighbours
 * along a polyline, vertex lists and text attachment. Most tests use polylines that live only in
 * memory, with expected values that can be worked out by hand. Line crossings are also written as
 * JSON and compared with a Python script. The fixture at the end stores a polyline in a drawing to
 * check that the calls taking an object id answer in the current UCS.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/tables/HeldOpening.h"
#include "platform/db/testing/Json.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/common/PlaneGeometry.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"
#include "plinth/tests/PlanJson.h"

namespace {

using namespace cmnCommonFuncs;
using namespace dbtest::json;
using plinthtest::Plan;
using plinthtest::PlanArray;
using plinthtest::Points;

TEST(PlaneGeometry, SegmentDirectionsWithinAHundredthOfARadian) {
    // The height of 5 differs from that of the other end points, which shows that only the plan
    // direction counts.
    const AcGePoint3d origin(0, 0, 5);
    auto at = [](double angle) {
        return AcGePoint3d(10 * std::cos(angle), 10 * std::sin(angle), 0);
    };
    EXPECT_TRUE(isSegmentParalelToX(origin, at(0.005)));
    EXPECT_TRUE(isSegmentParalelToXorY(origin, at(0.005)));
    // The limit itself is still accepted; the next check goes just past it and is refused.
    EXPECT_TRUE(isSegmentParalelToXorY(origin, at(0.01)));
    EXPECT_FALSE(isSegmentParalelToX(origin, at(0.0100001)));
    // A segment drawn backwards points at an angle of pi and still counts as parallel.
    EXPECT_TRUE(isSegmentParalelToX(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(isSegmentParalelToY(origin, at(M_PI / 2 + 0.005)));
    EXPECT_TRUE(isSegmentParalelToY(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)));
    EXPECT_FALSE(isSegmentParalelToXorY(origin, at(0.3)));
    // The two x values differ by only 0.0005, so no slope is used and the result is the mean of
    // the y values, (2 + 8) / 2 = 5. The next call interpolates: at x = 4 on a line rising 5 over
    // 10, y is 2.
    EXPECT_EQ(CalcMiddlePointMark(1, 2, 1.0005, 8, 100), 5.0);
    EXPECT_EQ(CalcMiddlePointMark(0, 0, 10, 5, 4), 2.0);
    double x1 = 0, y1 = 0, x2 = 10, y2 = 5, y = 4;
    // The inverse question: y = 4 on the same line is reached at x = 10 * 4 / 5 = 8.
    EXPECT_EQ(CalcMiddlePointY(x1, y1, x2, y2, y), 8.0);
    EXPECT_EQ(y, 4.0);
}

TEST(PlaneGeometry, LineCrossingsAgreeWithEzdxf) {
    // Each case holds two points of one line, then two of the other. They cover a plain crossing,
    // one that lies only on the extensions, a vertical line, parallels, a shared end point and
    // large coordinates.
    const std::vector<std::vector<AcGePoint2d>> cases{
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}},
        {{0, 0}, {1, 1}, {5, 1}, {6, 0}},
        {{0, 0}, {10, 0}, {3, -1}, {3, 2}},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}},
        {{2, 2}, {2, 7}, {0, 5}, {9, 4}},
        {{0, 0}, {4, 0}, {4, 0}, {4, 3}},
        {{1e6, 2e6}, {1e6 + 3, 2e6 + 4}, {1e6, 2e6 + 4}, {1e6 + 3, 2e6}}};
    std::vector<std::string> items;
    for (const auto& p : cases) {
        AcGePoint2d lines, segments;
        const bool crossLines = getIntersectPoint(lines, p[0], p[1], p[2], p[3]);
        const bool meetSegments = getIntersectPointNotExt(segments, p[0], p[1], p[2], p[3]);
        // A point is written only if its function returned true; otherwise null stands for no
        // crossing.
        items.push_back(Object({{"points", Array({Plan(p[0]), Plan(p[1]), Plan(p[2]), Plan(p[3])})},
                                {"lines", crossLines ? Plan(lines) : "null"},
                                {"segments", meetSegments ? Plan(segments) : "null"}}));
    }
    plinthtest::ExpectScriptAgrees("plan_geometry_oracle.py",
                                   Object({{"line_crossings", Array(items)}}));
    double x = -1;
    AcGePoint2d point;
    // With a vertical first line getXIntersect fails and leaves x at -1, while getIntersectPoint
    // below solves the same four points.
    EXPECT_FALSE(getXIntersect(x, AcGePoint2d(2, 2), AcGePoint2d(2, 7), AcGePoint2d(0, 5),
                               AcGePoint2d(9, 4)));
    EXPECT_EQ(x, -1.0);
    EXPECT_TRUE(getIntersectPoint(point, AcGePoint2d(2, 2), AcGePoint2d(2, 7), AcGePoint2d(0, 5),
                                  AcGePoint2d(9, 4)));
    ASSERT_TRUE(getXIntersect(x, AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(5, 1),
                              AcGePoint2d(6, 0)));
    // The lines are y = x and y = 6 - x, which meet at x = 3, outside the second segment. With (6,
    // 2) as the last point both slopes are 1 and there is no crossing.
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_FALSE(getXIntersect(x, AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(5, 1),
                               AcGePoint2d(6, 2)));
}

TEST(PlaneGeometry, StationsAlongAPolyline) {
    const std::unique_ptr<AcDbPolyline> course(CreatePolyline(Points({{0, 0}, {10, 0}, {10, 10}})));
    // The elevation separates the two kinds of call: the one given a 2D point ignores height, the
    // one given a 3D point measures it.
    course->setElevation(2.0);
    double station = -1;
    // The point is exactly 1.0 away from the course, so the tolerance is inclusive.
    ASSERT_TRUE(getPointDistanceByPoly(course.get(), AcGePoint2d(4, 1), station, 1.0));
    EXPECT_DOUBLE_EQ(station, 4.0);
    EXPECT_FALSE(getPointDistanceByPoly(course.get(), AcGePoint2d(4, 3), station, 1.0));
    // A tolerance of -1.0 still accepts a point that lies on the course.
    ASSERT_TRUE(getPointDistanseByPoly(course.get(), AcGePoint3d(0, 0, 2), station, -1.0));
    EXPECT_EQ(station, 0.0);
    ASSERT_TRUE(getPointDistanseByPoly(course.get(), AcGePoint3d(11, 5, 2), station, 1.0));
    // The nearest point is (10, 5), so the station is the first leg of 10 plus 5 along the second.
    EXPECT_DOUBLE_EQ(station, 15.0);
    // In plan this is the same point as before, but it lies 7 above the course.
    EXPECT_FALSE(getPointDistanseByPoly(course.get(), AcGePoint3d(11, 5, 9), station, 1.0));
    AcGePoint3d closest;
    ASSERT_TRUE(GetClosestPoint(course.get(), AcGePoint2d(11, 5), closest, 1.0));
    // The closest point takes its height from the polyline's elevation.
    EXPECT_EQ(closest, AcGePoint3d(10, 5, 2));
    EXPECT_FALSE(GetClosestPoint(course.get(), AcGePoint2d(12, 5), closest, 1.0));
}

TEST(PlaneGeometry, NeighboursOfAPointSnapToVerticesWithinTheTolerance) {
    const std::unique_ptr<AcDbPolyline> course(
        CreatePolyline(Points({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}})));
    struct Case {
        AcGePoint3d point;
        AcGePoint3d snapped;
        std::vector<AcGePoint2d> neighbours;
    };
    // An end vertex has one neighbour and an inner vertex two. (15, 10.5) is far from any vertex,
    // so it snaps onto the segment and gets that segment's ends. (20.2, 10.1) is about 0.22 from
    // (20, 10), within the tolerance of 1.0, so it snaps to the vertex.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}, {{10, 0}}},
                          Case{{15, 10.5, 0}, {15, 10, 0}, {{10, 10}, {20, 10}}},
                          Case{{20.2, 10.1, 0}, {20, 10, 0}, {{10, 10}, {20, 0}}},
                          Case{{20, 0.3, 0}, {20, 0, 0}, {{20, 10}}}}) {
        AcGePoint3d snapped;
        AcGePoint2dArray neighbours;
        ASSERT_TRUE(getNeighbourPointsPoly(snapped, neighbours, c.point, *course, 1.0))
            << c.point.x << " " << c.point.y;
        EXPECT_TRUE(snapped.isEqualTo(c.snapped)) << snapped.x << " " << snapped.y;
        ASSERT_EQ(neighbours.length(), static_cast<int>(c.neighbours.size()));
        for (size_t i = 0; i < c.neighbours.size(); ++i) EXPECT_EQ(neighbours[i], c.neighbours[i]);
    }
    AcGePoint3d snapped;
    AcGePoint2dArray neighbours;
    // The point is 5 away from both nearest legs, well beyond the tolerance.
    EXPECT_FALSE(getNeighbourPointsPoly(snapped, neighbours, AcGePoint3d(5, 5, 0), *course, 1.0));
}

TEST(PlaneGeometry, VertexListsAttachmentsAndNewPolylines) {
    AcDbPolyline course;
    CreatePolyline(course, Points({{9, 9}}));
    CreatePolyline(course, Points({{0, 0}, {0, 0}, {5, 0}, {5, 5}, {0, 0}}));
    // The second call replaced the single vertex of the first, otherwise there would be 6;
    // repeated points are kept.
    EXPECT_EQ(course.numVerts(), 5u);
    AcGePoint2dArray points;
    // With true, the repeated (0, 0) at the start collapses and 5 vertices become 4. The closing
    // (0, 0) stays because it is not next to its equal.
    ASSERT_TRUE(getVertexPoly(points, course, true));
    ASSERT_EQ(points.length(), 4);
    EXPECT_EQ(points[3], AcGePoint2d(0, 0));
    ASSERT_TRUE(getVertexPoly(points, course, false));
    EXPECT_EQ(points.length(), 5);
    EXPECT_FALSE(getVertexPoly(points, AcDbPolyline(), true));
    struct Case {
        AcDb::TextHorzMode horizontal;
        AcDb::TextVertMode vertical;
        AcDbMText::AttachmentPoint attachment;
    };
    // Baseline and fit have no counterpart among the attachment points and fall back to the middle
    // centre; the other pairs combine both modes.
    for (const Case& c : {Case{AcDb::kTextLeft, AcDb::kTextBase, AcDbMText::kMiddleCenter},
                          Case{AcDb::kTextLeft, AcDb::kTextBottom, AcDbMText::kBottomLeft},
                          Case{AcDb::kTextCenter, AcDb::kTextTop, AcDbMText::kTopCenter},
                          Case{AcDb::kTextRight, AcDb::kTextVertMid, AcDbMText::kMiddleRight},
                          Case{AcDb::kTextFit, AcDb::kTextTop, AcDbMText::kMiddleCenter},
                          Case{AcDb::kTextRight, AcDb::kTextBottom, AcDbMText::kBottomRight}})
        EXPECT_EQ(HVModeToAttachmentPnt(c.horizontal, c.vertical), c.attachment);
}

class PlaneGeometryInDrawing : public DocumentSession {};

TEST_F(PlaneGeometryInDrawing, PolylinesOfTheDrawingAreReadInTheCurrentUcs) {
    // The inner scope closes the model space record before the polyline is read through its id.
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
        ASSERT_EQ(platform::db::AppendNewEntity(
                      *space, CreatePolyline(Points({{100, 0}, {110, 0}, {110, 10}})), id),
                  Acad::eOk);
    }
    AcGeMatrix3d ucs;
    // The UCS origin is at (100, 0), so the vertex stored at (110, 0) must be read as (10, 0).
    ucs.setToTranslation(AcGeVector3d(100, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    AcGePoint2dArray points;
    ASSERT_TRUE(getVertexPoly(points, id, false));
    ASSERT_EQ(points.length(), 3);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(10, 0)));
    AcGePoint3d snapped;
    AcGePoint2dArray neighbours;
    // The input point is in the UCS as well: (5, 0.2) is (105, 0.2) in the drawing and snaps onto
    // the first leg.
    ASSERT_TRUE(getNeighbourPointsPoly(snapped, neighbours, AcGePoint3d(5, 0.2, 0), id, 1.0));
    EXPECT_TRUE(snapped.isEqualTo(AcGePoint3d(5, 0, 0)));
    ASSERT_EQ(neighbours.length(), 2);
    EXPECT_TRUE(neighbours[1].isEqualTo(AcGePoint2d(10, 0)));
    EXPECT_FALSE(getVertexPoly(points, AcDbObjectId::kNull, false));
    // The failed call also empties the array, which still held three points.
    EXPECT_TRUE(points.isEmpty());
}

}  // namespace
