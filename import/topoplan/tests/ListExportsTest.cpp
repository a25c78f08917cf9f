// Every Topoplan object of a drawing as a record, and those that meet an entity.

#include <gtest/gtest.h>

#include "import/topoplan/ListExports.h"
#include "import/topoplan/tests/TopoDrawing.h"

namespace {

using namespace topotest;
using topo::model::area_object;
using topo::model::line_object;
using topo::model::point_object;

class ListExportsTest : public TopoDrawing {};

// The classifier's description for code 5020100002; the export adds it to a record's attributes
// under kDescriptionAttribute.
const wchar_t kHeatPipe[] = L"Теплопровод подземный";

// Seven records: the five entities of the fixture that are exported, then the point and the area
// in the order they were added.
TEST_F(ListExportsTest, EachObjectBecomesOneRecordInDrawingOrder) {
    const std::wstring point = AddObject<point_object>(topo::model::point_metric{{7, 8, 9}});
    const std::wstring area = AddObject<area_object>(
        topo::model::polygon2d{{{{0, 0}, {1, 0}, {1, 1}}, {{5, 5}, {6, 5}, {6, 6}}}});
    // The list starts with three stale records. Ending with seven, not ten, shows that the export
    // empties it first.
    TopoObjectList records(3);
    topoplan::CExportAllTopoObjects(&records).Execute();
    ASSERT_EQ(records.size(), 7u);

    EXPECT_EQ(std::wstring(records[0].handle), Handle(kCodedPolyline));
    EXPECT_EQ(records[0].metricType, emtLine);
    // The polyline is flat, and its elevation of 2.5 becomes the z of both points.
    EXPECT_EQ(records[0].points, (TopoPoints{{0, 0, 2.5}, {10, 0, 2.5}}));
    EXPECT_EQ(std::wstring(records[0].code), L"5020100002");
    EXPECT_EQ(records[0].attributes, (TopoAttributes{{kDescriptionAttribute, kHeatPipe}}));

    EXPECT_EQ(std::wstring(records[1].handle), Handle(kUncodedPolyline));
    EXPECT_EQ(records[1].points.size(), 2u);
    // Without a code there is nothing to look up, so no description is added either.
    EXPECT_TRUE(records[1].code.IsEmpty());
    EXPECT_TRUE(records[1].attributes.empty());

    EXPECT_EQ(records[2].metricType, emtLine);
    EXPECT_EQ(records[2].points.size(), 4u);

    EXPECT_EQ(std::wstring(records[3].handle), Handle(kHatch));
    EXPECT_EQ(records[3].metricType, emtArea);
    EXPECT_EQ(records[3].points, (TopoPoints{{20, 0, 0}, {30, 0, 0}, {30, 10, 0}}));
    EXPECT_EQ(std::wstring(records[3].code), L"7010100001");

    EXPECT_EQ(std::wstring(records[4].handle), Handle(kEdgeHatch));
    EXPECT_EQ(records[4].metricType, emtArea);
    // A hatch whose boundary gives no points still gets its record and does not stop the export.
    EXPECT_TRUE(records[4].points.empty());

    EXPECT_EQ(std::wstring(records[5].handle), point);
    EXPECT_EQ(records[5].metricType, emtPoint);
    EXPECT_EQ(records[5].points, (TopoPoints{{7, 8, 9}}));
    // The diameter comes from the object's own semantics, the description from the classifier.
    EXPECT_EQ(records[5].attributes,
              (TopoAttributes{{L"Диаметр", L"150"}, {kDescriptionAttribute, kHeatPipe}}));

    EXPECT_EQ(std::wstring(records[6].handle), area);
    EXPECT_EQ(records[6].metricType, emtArea);
    // Only the first contour is kept: the one starting at (5, 5) is dropped. The plane points get
    // z = 0.
    EXPECT_EQ(records[6].points, (TopoPoints{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
}

// The record is added and its points filled before the semantics are read, so the failing object
// is the last in the list. The point added after it is not reached: five drawn records and this
// one make six.
TEST_F(ListExportsTest, AnObjectWithoutSemanticsEndsTheExportKeepingItsPoints) {
    const std::wstring bare =
        AddObject<line_object>(topo::model::point2d_array{{1, 1}, {2, 2}}, false);
    AddObject<point_object>(topo::model::point_metric{});
    TopoObjectList records;
    EXPECT_EQ(Raised([&] { topoplan::CExportAllTopoObjects(&records).Execute(); }),
              L"Некорректные данные. Для топографического объекта отсутствует семантика.");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::wstring(records.back().handle), bare);
    EXPECT_EQ(records.back().points, (TopoPoints{{1, 1, 0}, {2, 2, 0}}));
}

TEST_F(ListExportsTest, AMissingListIsABadCall) {
    EXPECT_EQ(Raised([] { topoplan::CExportAllTopoObjects(nullptr).Execute(); }),
              L"Неверный параметр вызова.");
    EXPECT_EQ(Raised([] { topoplan::CExportIntersectedTopoObjects(nullptr, nullptr).Execute(); }),
              L"Неверный параметр вызова.");
}

// The crossing runs at x = 2 from y = -3 to 6. It meets the polylines on y = 0 and y = 5, the
// closed one twice and the added line on y = -1. The point object lies on it at (2, 0) but gives
// no record, hence four.
TEST_F(ListExportsTest, ObjectsMeetingTheEntityComeWithWhereTheyMeetIt) {
    AddObject<line_object>(topo::model::point2d_array{{1, -1}, {3, -1}});
    AddObject<point_object>(topo::model::point_metric{{2, 0, 0}});
    AcDbPolyline crossing;
    crossing.addVertexAt(0, AcGePoint2d(2, -3));
    crossing.addVertexAt(1, AcGePoint2d(2, 6));
    IntersectedTopoObjectList records(2);
    topoplan::CExportIntersectedTopoObjects(&crossing, &records).Execute();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(std::wstring(records[0].handle), Handle(kCodedPolyline));
    // The polyline lies at elevation 2.5 and the crossing at 0, yet they meet: the intersection is
    // found in plan and has z = 0.
    EXPECT_EQ(records[0].intersections, (TopoPoints{{2, 0, 0}}));
    EXPECT_EQ(std::wstring(records[0].code), L"5020100002");
    // The record keeps all the object's own points beside the intersections.
    EXPECT_EQ(records[0].points.size(), 2u);
    EXPECT_EQ(std::wstring(records[1].handle), Handle(kUncodedPolyline));
    EXPECT_EQ(records[1].intersections, (TopoPoints{{2, 5, 0}}));
    EXPECT_EQ(std::wstring(records[2].handle), Handle(kClosedPolyline));
    EXPECT_EQ(records[2].intersections.size(), 2u);
    EXPECT_EQ(records[3].metricType, emtLine);
    EXPECT_EQ(records[3].intersections, (TopoPoints{{2, -1, 0}}));
    EXPECT_EQ(std::wstring(records[3].code), L"5020100002");
}

// Meeting nothing is a success, and the stale record put in beforehand is gone.
TEST_F(ListExportsTest, AnEntityThatMeetsNothingGivesAnEmptyList) {
    AcDbPolyline far;
    far.addVertexAt(0, AcGePoint2d(100, 100));
    far.addVertexAt(1, AcGePoint2d(101, 101));
    IntersectedTopoObjectList records(1);
    topoplan::CExportIntersectedTopoObjects(&far, &records).Execute();
    EXPECT_TRUE(records.empty());
}

// Starts from a drawing without the fixture's entities, so it has to register the XML parser
// itself.
class EmptyDrawingTest : public dbtest::DrawingTest {
    ParserRegistration m_parser;
};

// The selection finds nothing and the traversal throws. The stale record is gone all the same, so
// the list is emptied before the drawing is searched.
TEST_F(EmptyDrawingTest, ADrawingWithoutTopoplanSignsFails) {
    TopoObjectList records(1);
    EXPECT_EQ(Raised([&] { topoplan::CExportAllTopoObjects(&records).Execute(); }),
              L"Чертеж не содержит топографических знаков проекта \"Топоплан\".");
    EXPECT_TRUE(records.empty());
}

}  // namespace
