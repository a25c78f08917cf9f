// The enabler's objects: made through its calls, kept through a save and a read (which an
// independent reader audits), rendered as XML and met with an entity.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "import/topoplanobj/ModelObjects.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/rx/DynamicLinker.h"

namespace {

using namespace topo::model;

class ModelObjectsTest : public dbtest::DrawingTest {
protected:
    ModelObjectsTest() { EXPECT_TRUE(acrxLoadModule(L"TopoplanObj.dbx", false)); }
    ~ModelObjectsTest() override { acrxUnloadModule(L"TopoplanObj.dbx"); }
};

topo::data::semantic_data Semantics() {
    return {L"5020100002",
            {{L"Диаметр", L"100"}, {L"Материал", L"\"сталь\" & <чугун>"}},
            {{L"Глубина", L"1.5"}}};
}

template <class Object, class Metric>
Object* Made(const Metric& metric) {
    auto* object = new Object;
    EXPECT_EQ(object->set_metric(metric), Acad::eOk);
    EXPECT_EQ(object->set_semantics(Semantics()), Acad::eOk);
    return object;
}

TEST_F(ModelObjectsTest, ObjectsKeepTheirClassMetricAndSemanticsThroughAFile) {
    const AcDbObjectId point = add(Made<point_object>(point_metric{{1, 2, 3}}));
    const AcDbObjectId line = add(Made<line_object>(point2d_array{{0, 0}, {10, 0}, {10, 5}}));
    const AcDbObjectId area =
        add(Made<area_object>(polygon2d{{{{0, 0}, {4, 0}, {4, 4}}, {{1, 1}, {2, 1}, {2, 2}}}}));
    const AcDbObjectId vector = add(Made<vector_object>(vector_metric{{5, 5, 0}, {6, 7, 0}}));
    const AcDbObjectId bare = add(new line_object);

    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "topo.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    const auto open = [&](AcDbObjectId id) {
        AcDbObjectId backId;
        EXPECT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
        return std::make_unique<AcDbObjectPointer<AcDbEntity>>(backId, AcDb::kForRead);
    };

    auto opened = open(point);
    AcDbEntity* entity = opened->object();
    ASSERT_EQ(typeid(*entity), typeid(point_object));
    EXPECT_EQ(static_cast<point_object*>(entity)->metric()->position, AcGePoint3d(1, 2, 3));
    const topo::data::semantic_data* semantics = static_cast<point_object*>(entity)->semantics();
    ASSERT_NE(semantics, nullptr);
    EXPECT_EQ(semantics->code, CString(L"5020100002"));
    EXPECT_EQ(semantics->main, Semantics().main);
    EXPECT_EQ(semantics->variable, Semantics().variable);

    opened = open(line);
    entity = opened->object();
    ASSERT_EQ(typeid(*entity), typeid(line_object));
    EXPECT_EQ(*static_cast<line_object*>(entity)->metric(),
              (point2d_array{{0, 0}, {10, 0}, {10, 5}}));

    opened = open(area);
    entity = opened->object();
    ASSERT_EQ(typeid(*entity), typeid(area_object));
    ASSERT_EQ(static_cast<area_object*>(entity)->metric()->contours.size(), 2u);
    EXPECT_EQ(static_cast<area_object*>(entity)->metric()->contours[1][2], AcGePoint2d(2, 2));

    opened = open(vector);
    entity = opened->object();
    ASSERT_EQ(typeid(*entity), typeid(vector_object));
    EXPECT_EQ(static_cast<vector_object*>(entity)->metric()->direction, AcGePoint3d(6, 7, 0));

    opened = open(bare);
    entity = opened->object();
    EXPECT_EQ(static_cast<line_object*>(entity)->metric(), nullptr);
    EXPECT_EQ(static_cast<line_object*>(entity)->semantics(), nullptr);

    std::vector<std::string> arguments{platform::WideToUtf8(file)};
    for (const AcDbObjectId id : {point, line, area, vector}) {
        ACHAR handle[32];
        id.handle().getIntoAsciiBuffer(handle, 32);
        arguments.push_back(platform::WideToUtf8(handle));
    }
    const dbtest::ProgramResult oracle = dbtest::RunScript("topo_objects_oracle.py", arguments);
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
    EXPECT_EQ(oracle.output,
              "IGG_POINT_OBJECT\nIGG_LINE_OBJECT\nIGG_AREA_OBJECT\nIGG_VECTOR_OBJECT\n");
}

TEST_F(ModelObjectsTest, MetricsAndSemanticsRenderAsXml) {
    CString text;
    const point_metric point{{1.5, -2, 0.1}};
    to_xml(text, &point);
    EXPECT_EQ(text, CString(L"<metric><point x=\"1.5\" y=\"-2\" z=\"0.10000000000000001\"/>"
                            L"</metric>"));
    const vector_metric vector{{0, 0, 0}, {1, 1, 0}};
    to_xml(text, &vector);
    EXPECT_EQ(text, CString(L"<metric><vector><point x=\"0\" y=\"0\" z=\"0\"/><direction x=\"1\" "
                            L"y=\"1\" z=\"0\"/></vector></metric>"));
    const polygon2d area{{{{0, 0}}, {{1, 1}}}};
    to_xml(text, &area);
    EXPECT_EQ(text, CString(L"<metric><contour><point x=\"0\" y=\"0\" z=\"0\"/></contour><contour>"
                            L"<point x=\"1\" y=\"1\" z=\"0\"/></contour></metric>"));
    const topo::data::semantic_data semantics = Semantics();
    topo::data::to_xml(&semantics, text);
    EXPECT_EQ(text,
              CString(L"<semantics code=\"5020100002\"><main><attribute name=\"Диаметр\" "
                      L"value=\"100\"/><attribute name=\"Материал\" value=\"&quot;сталь&quot; "
                      L"&amp; &lt;чугун>\"/></main><variable><attribute name=\"Глубина\" "
                      L"value=\"1.5\"/></variable></semantics>"));
}

TEST_F(ModelObjectsTest, MetricsMeetAnEntityWhereTheirPolylineWould) {
    AcDbPolyline crossing;
    crossing.addVertexAt(0, AcGePoint2d(2, -5));
    crossing.addVertexAt(1, AcGePoint2d(2, 5));
    AcGePoint3dArray points;
    const point2d_array line{{0, 0}, {10, 0}};
    ASSERT_EQ(intersect_with(&line, &crossing, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_EQ(points[0], AcGePoint3d(2, 0, 0));

    points.setLogicalLength(0);
    const polygon2d square{{{{0, -1}, {4, -1}, {4, 1}, {0, 1}}}};
    ASSERT_EQ(intersect_with(&square, &crossing, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 2);

    points.setLogicalLength(0);
    const point_metric sign{{2, 0, 0}};
    EXPECT_EQ(intersect_with(&sign, &crossing, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0);
    EXPECT_EQ(intersect_with(static_cast<const point2d_array*>(nullptr), &crossing,
                             AcDb::kOnBothOperands, points),
              Acad::eNullObjectPointer);
}

}  // namespace
