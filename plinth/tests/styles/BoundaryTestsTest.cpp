/*
 * Checks the tests for points in plan outlines and the measuring of a 3D polyline above and below
 * a level. Tables of outlines, points and stretches are run through the library, and the inputs go
 * with the results as JSON to plan_geometry_oracle.py, which judges them independently. Edge cases
 * whose answer is known beforehand are asserted here directly. The path tests share a fixture that
 * adds one fixed course to the drawing of a document session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/entities/Polyline3d.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/testing/Json.h"
#include "plinth/styles/BoundaryTests.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"
#include "plinth/tests/PlanJson.h"

namespace {

using namespace dbtest::json;
using plinthtest::Plan;
using plinthtest::PlanArray;
using plinthtest::Points;

// The outlines do not repeat their first vertex; the closing edge from the last vertex back to the
// first is implied.
const std::vector<AcGePoint2d> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Concave, with a notch from above.
const std::vector<AcGePoint2d> kNotched{{0, 0}, {12, 0}, {12, 9}, {8, 9}, {6, 4}, {4, 9}, {0, 9}};

TEST(BoundaryTests, PointsInPolygonsAgreeWithEzdxfAndShapely) {
    std::vector<std::vector<AcGePoint2d>> polygons{kSquare, kNotched};
    // The same square with its first vertex repeated at the end: the zero-length closing edge must
    // not change an answer.
    std::vector<AcGePoint2d> closedAgain = kSquare;
    closedAgain.push_back(kSquare.front());
    polygons.push_back(closedAgain);
    // Two vertices enclose nothing, so this outline checks the degenerate case with the same
    // probes.
    polygons.push_back({{0, 0}, {10, 0}});
    // The probes sit inside, outside, on edges, on vertices and a hair's breadth off an edge. For
    // the notched outline, (6, 4) is the tip of the notch, (6, 3.99) lies in the material below
    // it, (6, 4.01) in the open notch above it, and (7, 6.5) halfway along the notch's right
    // flank. Four outlines by 21 probes make 84 cases.
    const std::vector<AcGePoint2d> probes{
        {5, 5},  {10, 5},   {10, 10},  {0, 0},   {10 + 1e-9, 5}, {5, -1e-9}, {5, 1e-9},
        {6, 4},  {6, 3.99}, {6, 4.01}, {7, 6.5}, {6, 8},         {12, 9},    {13, 9},
        {-1, 0}, {3, 9},    {8, 9},    {5, 0},   {0, 5},         {11, 4.5},  {2, 10}};
    std::vector<std::string> cases;
    for (const auto& polygon : polygons) {
        const AcGePoint2dArray array = Points(polygon);
        for (const AcGePoint2d& probe : probes)
            cases.push_back(
                Object({{"polygon", PlanArray(array)},
                        {"point", Plan(probe)},
                        {"inside", cmnAcadDB::IsPointInPolygon(probe, array) ? "true" : "false"}}));
    }
    // The script is run once for the whole batch, after the loops, and not once per probe.
    plinthtest::ExpectScriptAgrees("plan_geometry_oracle.py", Object({{"polygons", Array(cases)}}));
}

TEST(BoundaryTests, EdgesVerticesAndTheSlackOfTheOutline) {
    const AcGePoint2dArray square = Points(kSquare);
    EXPECT_TRUE(cmnAcadDB::IsPointInPolygon(AcGePoint2d(10, 3), square));
    EXPECT_TRUE(cmnAcadDB::IsPointInPolygon(AcGePoint2d(10, 10), square));
    // The slack of the outline lies between this line and the next: 5e-11 beyond the edge still
    // counts as inside, 1e-9 beyond it does not.
    EXPECT_TRUE(cmnAcadDB::IsPointInPolygon(AcGePoint2d(10 + 5e-11, 3), square));
    EXPECT_FALSE(cmnAcadDB::IsPointInPolygon(AcGePoint2d(10 + 1e-9, 3), square));
    // The point lies on the segment, yet an outline of two vertices has no inside, so being on its
    // edge is not enough.
    EXPECT_FALSE(cmnAcadDB::IsPointInPolygon(AcGePoint2d(5, 0), Points({{0, 0}, {10, 0}})));
}

TEST(BoundaryTests, PointsInClosedOutlinesAgreeWithShapely) {
    std::vector<std::vector<AcGePoint2d>> boundaries{kSquare, kNotched};
    // A bow tie whose edges cross at (1, 1). The set with (1.5, 1) falls in its right-hand half,
    // and (1, 1) is the crossing itself.
    boundaries.push_back({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    boundaries.push_back({{0, 0}, {5, 5}});
    // The sets tell "all inside" from "at least one inside". With {(5, 5), (6, 8)} both answers
    // are true for the square; for the notched outline (6, 8) lies in the notch, so the first is
    // false and the second true.
    const std::vector<std::vector<AcGePoint2d>> sets{{},
                                                     {{5, 5}},
                                                     {{5, 5}, {10, 10}, {0, 3}},
                                                     {{5, 5}, {6, 8}},
                                                     {{6, 8}, {13, 1}},
                                                     {{1, 1}, {10 + 1e-9, 5}},
                                                     {{1.5, 1}}};
    std::vector<std::string> cases;
    for (const auto& boundary : boundaries)
        for (const auto& points : sets) {
            const AcGePoint2dArray outline = Points(boundary);
            const AcGePoint2dArray tests = Points(points);
            cases.push_back(
                Object({{"boundary", PlanArray(outline)},
                        {"points", PlanArray(tests)},
                        {"all", cmnAcadDB::IsInBoundary(outline, tests) ? "true" : "false"},
                        {"any", cmnAcadDB::IsPointInBounds(outline, tests) ? "true" : "false"}}));
        }
    // shapely takes an empty set as inside an outline that encloses something; so does the
    // library, and nothing is inside one that encloses nothing.
    EXPECT_TRUE(cmnAcadDB::IsInBoundary(Points(kSquare), AcGePoint2dArray()));
    // Without points there is none that could be inside, so this answer is false where the one
    // above is true.
    EXPECT_FALSE(cmnAcadDB::IsPointInBounds(Points(kSquare), AcGePoint2dArray()));
    EXPECT_FALSE(cmnAcadDB::IsInBoundary(Points({{0, 0}, {5, 5}}), AcGePoint2dArray()));
    plinthtest::ExpectScriptAgrees("plan_geometry_oracle.py",
                                   Object({{"boundaries", Array(cases)}}));
}

class PathLengths : public DocumentSession {
protected:
    // Adds the course to model space as a simple polyline, one without curve fitting. The write
    // opening of the space ends with the function, before the test hands the id to getLength.
    AcDbObjectId addPath() {
        AcGePoint3dArray points;
        for (const AcGePoint3d& point : m_course) points.append(point);
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        // EXPECT, because the function returns a value; after a failure the id goes back as the
        // call left it.
        EXPECT_EQ(platform::db::AppendNewEntity(
                      *space, new AcDb3dPolyline(AcDb::k3dSimplePoly, points), id),
                  Acad::eOk);
        return id;
    }

    // Rises through the level 5, runs along it, touches it from above and dips below.
    const std::vector<AcGePoint3d> m_course{{0, 0, 2},  {10, 0, 8}, {20, 0, 5}, {30, 0, 5},
                                            {40, 0, 9}, {50, 0, 5}, {60, 0, 9}, {70, 0, 1},
                                            {75, 5, 5}, {80, 10, 3}};
};

TEST_F(PathLengths, StretchesAboveAndBelowALevelAgreeWithNumpyClipping) {
    const AcDbObjectId id = addPath();
    struct Stretch {
        AcGePoint3d first, second;
        double level;
    };
    std::vector<std::string> cases;
    std::vector<std::string> vertices;
    for (const AcGePoint3d& point : m_course) vertices.push_back(Point(point));
    // The end points lie on the path, at vertices or within segments: (72.5, 2.5, 3) is halfway
    // between (70, 0, 1) and (75, 5, 5). The second stretch is the first one reversed. Level 0
    // lies under the lowest vertex, at z = 1, so that whole path is above it.
    for (const Stretch& s :
         {Stretch{{0, 0, 2}, {80, 10, 3}, 5.0}, Stretch{{80, 10, 3}, {0, 0, 2}, 5.0},
          Stretch{{5, 0, 5}, {65, 0, 5}, 5.0}, Stretch{{15, 0, 6.5}, {45, 0, 7}, 4.0},
          Stretch{{0, 0, 2}, {80, 10, 3}, 0.0}, Stretch{{25, 0, 5}, {72.5, 2.5, 3}, 6.0}}) {
        // No length can be -1, so a result that getLength fails to write stands out in the
        // comparison.
        double above = -1.0;
        double below = -1.0;
        // A new array for each stretch, so crossings from one case cannot be counted in the next.
        AcGePoint3dArray crossings;
        ASSERT_EQ(cmnAcadDB::getLength(s.first, s.second, s.level, id, above, below, crossings),
                  Acad::eOk);
        std::vector<std::string> found;
        for (int i = 0; i < crossings.length(); ++i) found.push_back(Point(crossings[i]));
        cases.push_back(Object({{"vertices", Array(vertices)},
                                {"first", Point(s.first)},
                                {"second", Point(s.second)},
                                {"elevation", Number(s.level)},
                                {"above", Number(above)},
                                {"below", Number(below)},
                                {"crossings", Array(found)}}));
    }
    plinthtest::ExpectScriptAgrees("plan_geometry_oracle.py", Object({{"levels", Array(cases)}}));
}

// Measures one stretch in both directions. The lengths are compared exactly, without a tolerance,
// and the crossings place by place, so a reversed call must give the same list in the same order
// and not a mirrored one.
TEST_F(PathLengths, TheOrderOfThePointsDoesNotMatterAndAVertexOnTheLevelCrossesTwice) {
    const AcDbObjectId id = addPath();
    double above = 0, below = 0, aboveBack = 0, belowBack = 0;
    AcGePoint3dArray crossings, crossingsBack;
    ASSERT_EQ(cmnAcadDB::getLength(AcGePoint3d(65, 0, 5), AcGePoint3d(80, 10, 3), 5.0, id, above,
                                   below, crossings),
              Acad::eOk);
    ASSERT_EQ(cmnAcadDB::getLength(AcGePoint3d(80, 10, 3), AcGePoint3d(65, 0, 5), 5.0, id,
                                   aboveBack, belowBack, crossingsBack),
              Acad::eOk);
    EXPECT_EQ(above, aboveBack);
    EXPECT_EQ(below, belowBack);
    ASSERT_EQ(crossings.length(), crossingsBack.length());
    // The vertex (75, 5, 5) reaches level 5 from below, between neighbours at z = 1 and z = 3, and
    // is expected in the list twice.
    int atVertex = 0;
    for (int i = 0; i < crossings.length(); ++i) {
        EXPECT_EQ(crossings[i], crossingsBack[i]);
        atVertex += crossings[i] == AcGePoint3d(75, 5, 5) ? 1 : 0;
    }
    EXPECT_EQ(atVertex, 2);
}

TEST_F(PathLengths, OnlyA3dPolylineIsMeasured) {
    const AcDbObjectId line = addLine(db());
    // Starting at 9 shows that both lengths are set to 0 even when the call fails.
    double above = 9, below = 9;
    AcGePoint3dArray crossings;
    // One point is put in beforehand to show that a failed call neither clears the caller's array
    // nor adds to it.
    crossings.append(AcGePoint3d(1, 1, 1));
    EXPECT_EQ(cmnAcadDB::getLength(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), 0.0, line, above,
                                   below, crossings),
              Acad::eNullObjectPointer);
    EXPECT_EQ(above, 0.0);
    EXPECT_EQ(below, 0.0);
    EXPECT_EQ(crossings.length(), 1);
    const AcDbObjectId path = addPath();
    // Here the entity is of the right kind, but neither point lies on the path, which runs along y
    // = 0 as far as x = 70.
    EXPECT_EQ(cmnAcadDB::getLength(AcGePoint3d(0, 5, 0), AcGePoint3d(1, 1, 0), 0.0, path, above,
                                   below, crossings),
              Acad::eInvalidInput);
    EXPECT_EQ(crossings.length(), 1);
}

}  // namespace
