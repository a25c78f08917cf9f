/*
 * Checks a 3D polyline whose vertices are database objects of their own, from joining a drawing to
 * a DXF round trip. The fixture adds a polyline to the drawing and hands back its id; the tests
 * open it by that id and collect its points through the vertex iterator. Nearly all of them share
 * one course of four points, whose segment lengths make the expected distances and parameters easy
 * to work out. Vertices are opened separately from the polyline, so the tests close what they have
 * open for writing before reading it again.
 */
#include <memory>

#include "platform/db/entities/Polyline3d.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/Json.h"

namespace {

using namespace dbtest::json;

class Polyline3d : public dbtest::DrawingTest {
protected:
    // A polyline of the points in model space, closed.
    AcDbObjectId addPolyline(const std::vector<AcGePoint3d>& points, bool closed = false) {
        AcGePoint3dArray array;
        for (const AcGePoint3d& point : points) array.append(point);
        return add(new AcDb3dPolyline(AcDb::k3dSimplePoly, array, closed));
    }

    // Gathers positions in the iterator's order. A vertex that can't be opened fails the test and
    // is left out, so the list also comes out short. The iterator belongs to the caller, hence the
    // unique_ptr.
    static std::vector<AcGePoint3d> walk(const AcDb3dPolyline& polyline) {
        std::vector<AcGePoint3d> points;
        std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
        for (it->start(); !it->done(); it->step()) {
            AcDbObjectPointer<AcDb3dPolylineVertex> vertex(it->objectId(), AcDb::kForRead);
            EXPECT_EQ(vertex.openStatus(), Acad::eOk);
            if (vertex.openStatus() == Acad::eOk) points.push_back(vertex->position());
        }
        return points;
    }

    // The segments are 5, 12 and 5 long, so the vertices lie at distances 0, 5, 17 and 22 along
    // the open course.
    const std::vector<AcGePoint3d> m_course{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}, {0, 0, 12}};
};

TEST_F(Polyline3d, VerticesJoinTheDrawingWithThePolylineAndAreWalkedInOrder) {
    const AcDbObjectId id = addPolyline(m_course);
    AcDbObjectPointer<AcDb3dPolyline> polyline(id, AcDb::kForRead);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    EXPECT_EQ(walk(*polyline), m_course);
    for (const AcDbObjectId& vertex : polyline->subentities()->ids())
        EXPECT_EQ(vertex.database(), db.get());
    AcGePoint3d start, end;
    ASSERT_EQ(polyline->getStartPoint(start), Acad::eOk);
    ASSERT_EQ(polyline->getEndPoint(end), Acad::eOk);
    EXPECT_EQ(start, m_course.front());
    EXPECT_EQ(end, m_course.back());
    double dist = 0.0;
    // (3, 4, 6) lies halfway up the second segment: 5 for the first one plus 6 of the next 12
    // gives 11.
    ASSERT_EQ(polyline->getDistAtPoint(AcGePoint3d(3, 4, 6), dist), Acad::eOk);
    EXPECT_DOUBLE_EQ(dist, 11.0);
    double param = 0.0;
    // The way back: 11 - 5 = 6 is half of the second segment, which starts at parameter 1, so the
    // parameter is 1.5.
    ASSERT_EQ(polyline->getParamAtDist(11.0, param), Acad::eOk);
    EXPECT_DOUBLE_EQ(param, 1.5);
    AcGePoint3d nearest;
    // The point is straight above the middle of the third segment, which runs at z = 12, so only z
    // changes.
    ASSERT_EQ(polyline->getClosestPointTo(AcGePoint3d(1.5, 2, 20), nearest), Acad::eOk);
    EXPECT_EQ(nearest, AcGePoint3d(1.5, 2, 12));
    // A point off the curve is refused, not moved to the nearest place on it.
    EXPECT_EQ(polyline->getDistAtPoint(AcGePoint3d(9, 9, 9), dist), Acad::eInvalidInput);
}

TEST_F(Polyline3d, ErasedVerticesArePassedOver) {
    const AcDbObjectId id = addPolyline(m_course, true);
    {
        AcDbObjectPointer<AcDb3dPolyline> polyline(id, AcDb::kForRead);
        // The vertex is opened for writing while its polyline is open only for reading. The block
        // ends before the polyline is opened again, which closes both.
        AcDbObjectPointer<AcDb3dPolylineVertex> first(polyline->subentities()->ids().front(),
                                                      AcDb::kForWrite);
        ASSERT_EQ(first->erase(), Acad::eOk);
    }
    AcDbObjectPointer<AcDb3dPolyline> polyline(id, AcDb::kForRead);
    const std::vector<AcGePoint3d> rest(m_course.begin() + 1, m_course.end());
    EXPECT_EQ(walk(*polyline), rest);
    double endParam = 0.0;
    ASSERT_EQ(polyline->getEndParam(endParam), Acad::eOk);
    // Three vertices are left and the polyline is closed, so it has three segments; an open one
    // would end at 2.
    EXPECT_EQ(endParam, 3.0);
    AcGePoint3d end;
    ASSERT_EQ(polyline->getEndPoint(end), Acad::eOk);
    // A closed polyline ends where it starts, which is now the second point of the course, (3, 4,
    // 0).
    EXPECT_EQ(end, rest.front());
}

TEST_F(Polyline3d, APolylineWithoutVerticesHasNoEnds) {
    const AcDbObjectId id = add(new AcDb3dPolyline);
    AcDbObjectPointer<AcDb3dPolyline> polyline(id, AcDb::kForWrite);
    AcGePoint3d start;
    EXPECT_NE(polyline->getStartPoint(start), Acad::eOk);
    AcDbObjectId vertexId;
    const auto other = std::make_unique<AcDb3dPolyline>();
    // Only a vertex may be appended. The refused polyline stays with its unique_ptr, while the
    // vertex below is handed over and not deleted here.
    EXPECT_EQ(polyline->subentities()->append(*polyline, vertexId, other.get()),
              Acad::eIllegalEntityType);
    auto* vertex = new AcDb3dPolylineVertex(AcGePoint3d(1, 2, 3));
    ASSERT_EQ(polyline->appendVertex(vertexId, vertex), Acad::eOk);
    vertex->close();
    EXPECT_EQ(polyline->getStartPoint(start), Acad::eOk);
    EXPECT_EQ(start, AcGePoint3d(1, 2, 3));
}

TEST_F(Polyline3d, SavedAndReadBackKeepsVerticesAndTheClosedFlag) {
    const AcDbObjectId id = addPolyline(m_course, true);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "poly3d.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    std::vector<std::string> vertices;
    for (const AcGePoint3d& point : m_course) vertices.push_back(Point(point));
    // The script is given the handle, the flag and the points taken from the test's own data, so
    // the file is checked without this library's reader.
    const std::string checks =
        Object({{"polylines3d", Array({Object({
                                    {"handle", Text(platform::db::HandleText(id.handle()))},
                                    {"closed", "true"},
                                    {"vertices", Array(vertices)},
                                })})}});
    kest::testing::WriteBytes(folder / "checks.json", checks);
    const dbtest::ProgramResult result = dbtest::RunScript(
        "dxf_oracle.py", {(folder / "poly3d.dxf").string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId readId;
    // The handle survives the file, so it finds the same polyline in the second database; false
    // asks for no new id when there is none.
    ASSERT_EQ(back.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<AcDb3dPolyline> polyline(readId, AcDb::kForRead);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_EQ(walk(*polyline), m_course);
    const std::wstring again = dbtest::Wide(folder / "again.dxf");
    ASSERT_EQ(back.saveAs(again.c_str()), Acad::eOk);
    // Saving what was read must give the same bytes, which also catches losses that the checks
    // above don't look at.
    EXPECT_EQ(kest::testing::ReadBytes(folder / "poly3d.dxf"),
              kest::testing::ReadBytes(folder / "again.dxf"));
}

}  // namespace
