/*
 * Saves drawings to DXF and has a Python script, dxf_oracle.py, compare what it finds there with
 * values the tests state as JSON. A test fills the fixture's database, builds one JSON object
 * whose sections name the things to look up, and hands it to a shared helper that saves, runs the
 * script and reports its output. Entities are looked up by handle, so ids have to be taken from
 * the same database that is saved. The last test compares arithmetic instead: it writes this
 * layer's coordinate results into the JSON for the script to judge.
 */
#include <cmath>
#include <numbers>

#include "platform/db/entities/Ocs.h"
#include "platform/db/tables/Material.h"
#include "platform/db/testing/Json.h"
#include "platform/db/tests/SampleDrawing.h"
#include "platform/testing/DxfValueTypes.h"

namespace {

using namespace dbtest::json;

// Gives the handle as a JSON string, the form in which the checks both find an object and state a
// pointer to it.
std::string Handle(const AcDbObjectId& id) { return Text(platform::db::HandleText(id.handle())); }

// The ASSERT in the helper leaves only the helper, not the test that called it, so the tests here
// call it as their last step.
class IndependentReader : public dbtest::DrawingTest {
protected:
    // Saves the drawing, lets the script check it against `checks` and reports what it said.
    void expectReaderAgrees(const std::string& checks) {
        dbtest::TempFolder folder;
        const auto drawing = folder / "drawing.dxf";
        ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
        kest::testing::WriteBytes(folder / "checks.json", checks);
        // The script's exit code is the verdict and its output the explanation, which is why the
        // output is streamed into the failure message.
        const dbtest::ProgramResult result = dbtest::RunScript(
            "dxf_oracle.py", {drawing.string(), (folder / "checks.json").string()});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // A second check that does not depend on the script: the scan returns text about groups
        // whose value does not fit their type, and an empty result means it found none.
        EXPECT_EQ(kest::testing::DxfGroupsOfWrongType(drawing), "");
    }
};

// The expected values repeat what BuildSample puts into the drawing, so a change to the sample has
// to be made here as well.
TEST_F(IndependentReader, AuditsADrawingOfEveryKindCleanAndReadsItsValues) {
    const dbtest::Sample s = dbtest::BuildSample(*db);
    // Extended data is compared as code and value pairs in their order. The 1002 braces nest:
    // 70000 stands inside the outer pair and 0.1 inside the inner one. 70000 needs group 1071,
    // because the 16 bits of a 1070 end at 32767, while 20001 still fits there.
    const std::string xdataTags =
        Array({Array({"1070", "20001"}), Array({"1000", Text(L"труба ^ с кареткой")}),
               Array({"1002", Text(L"{")}), Array({"1071", "70000"}), Array({"1002", Text(L"{")}),
               Array({"1040", "0.1"}), Array({"1002", Text(L"}")}), Array({"1002", Text(L"}")}),
               Array({"1041", "2.5"}), Array({"1042", "0.75"}), Array({"1005", Text(L"1F")}),
               Array({"1010", Point({1.5, -2.25, 3})}), Array({"1011", Point({1.5, -2.25, 3})}),
               Array({"1012", Point({1.5, -2.25, 3})}), Array({"1013", Point({0, 1, 0})}),
               Array({"1003", Text(L"0")}), Array({"1004", Text(L"0001027FFF")})});
    // A CIRCLE stores its centre in its own object coordinates, so the expected point is given
    // under wcs_center, in world coordinates, and not among the raw dxf values.
    const AcGePoint3d circleCenter(10, 20, 30);
    // Numbers stand as bare JSON literals, while names and strings go through Text. Arc angles are
    // held in radians but written in degrees: 0.5 becomes about 28.65 and 4.0 about 229.18. The
    // polyline's 129 is 128 (line type generated along the whole polyline) plus 1 (closed), and
    // its vertices list x, y, start width, end width and bulge. In the xrecord, 1234567890123 is
    // beyond 32 bits and so stands in group 160, and the 1000 letters take 2000 bytes in UTF-8.
    const std::string checks = Object({
        {"entities",
         Array({Object({{"handle", Handle(s.line)},
                        {"type", Text(L"LINE")},
                        {"dxf", Object({{"layer", Text(L"Сети_тепло")},
                                        {"color", "3"},
                                        {"linetype", Text(L"DASHED")},
                                        {"ltscale", "2.5"},
                                        {"lineweight", "50"},
                                        {"start", Point({0, 0, 0})},
                                        {"end", Point({100, 50, 5})}})}}),
                Object({{"handle", Handle(s.circle)},
                        {"type", Text(L"CIRCLE")},
                        {"dxf", Object({{"radius", "7.5"}, {"true_color", Number(0x0040FFLL)}})},
                        {"wcs_center", Point(circleCenter)}}),
                Object({{"handle", Handle(s.arc)},
                        {"type", Text(L"ARC")},
                        {"dxf", Object({{"start_angle", Number(0.5 * 180 / std::numbers::pi)},
                                        {"end_angle", Number(4.0 * 180 / std::numbers::pi)}})}}),
                Object({{"handle", Handle(s.point)},
                        {"type", Text(L"POINT")},
                        {"dxf", Object({{"location", Point({1, 2, 3})}, {"invisible", "1"}})}}),
                Object({{"handle", Handle(s.text)},
                        {"type", Text(L"TEXT")},
                        {"dxf", Object({{"text", Text(L"Ду 100 ^ «тепло»\tтаб")},
                                        {"style", Text(L"Подписи")},
                                        {"rotation", "30.0"},
                                        {"halign", "1"},
                                        {"valign", "2"},
                                        {"align_point", Point({10, 4, 0})}})}}),
                Object({{"handle", Handle(s.polyline)},
                        {"type", Text(L"LWPOLYLINE")},
                        {"dxf", Object({{"elevation", "2.0"}, {"flags", "129"}})},
                        {"vertices", Array({Array({"0.0", "0.0", "0.5", "1.0", "0.0"}),
                                            Array({"10.0", "0.0", "1.0", "1.0", "0.41421356"}),
                                            Array({"10.0", "10.0", "0.0", "0.0", "-0.2"}),
                                            Array({"0.0", "10.0", "0.0", "0.0", "0.0"})})}}),
                Object({{"handle", Handle(s.paperLine)},
                        {"type", Text(L"LINE")},
                        {"owner_layout", Text(L"Layout1")}}),
                Object({{"handle", Handle(s.blockLine)}, {"type", Text(L"LINE")}})})},
        {"xdata",
         Array(
             {Object(
                  {{"handle", Handle(s.line)}, {"app", Text(L"KEST_SAMPLE")}, {"tags", xdataTags}}),
              Object({{"handle", Handle(s.line)},
                      {"app", Text(L"KEST_STR_BUFFER7")},
                      {"tags", Array({Array({"1070", "1999"}), Array({"1070", "1"}),
                                      Array({"1070", "2000"}),
                                      Array({"1000", Text(std::wstring(127, L'ж'))})})}}),
              Object({{"handle", Handle(s.settings)},
                      {"app", Text(L"KEST_SAMPLE")},
                      {"tags", Array({Array({"1070", "7"})})}})})},
        {"xrecords",
         Array({Object(
             {{"path", Array({Text(L"KEST_DOCUMENT_PARAMS"), Text(L"Текст")})},
              {"tags",
               Array({Array({"1", Text(std::wstring(1000, L'щ'))}), Array({"1", Text(L"")}),
                      Array({"10", Point({7, 8, 9})}), Array({"40", "3.25"}), Array({"70", "-12"}),
                      Array({"90", "123456"}), Array({"160", "1234567890123"}), Array({"290", "1"}),
                      Array({"330", Handle(s.line)}), Array({"340", Handle(s.line)})})}})})},
        {"header", Object({{"$PDMODE", "35"},
                           {"$PDSIZE", "-2.0"},
                           {"$LUPREC", "3"},
                           {"$CLAYER", Text(L"Сети_тепло")},
                           {"$UCSORG", Point({10, 0, 0})},
                           {"$UCSXDIR", Point({0, 1, 0})}})},
        {"custom", Array({Array({Text(L"Объект"), Text(L"Квартал 5")}),
                          Array({Text(L"Version"), Text(L"3")})})},
        {"appids", Array({Text(L"ACAD"), Text(L"KEST_SAMPLE"), Text(L"KEST_STR_BUFFER7")})},
        {"layers",
         Array({Object({{"name", Text(L"Сети_тепло")},
                        {"dxf", Object({{"true_color", Number(0xC81E0ALL)},
                                        {"linetype", Text(L"GAS_LINE")},
                                        {"lineweight", "35"},
                                        {"plot", "0"}})},
                        {"off", "true"}}),
                Object({{"name", Text(L"Frozen")}, {"frozen", "true"}, {"locked", "true"}})})},
        {"linetypes",
         Array(
             {Object({{"name", Text(L"DASHED")}, {"description", Text(L"Dashed __ __ __ __ __")}}),
              Object({{"name", Text(L"ТРУБА")}, {"description", Text(L"Трубопровод ---Т---")}})})},
    });
    expectReaderAgrees(checks);
}

TEST_F(IndependentReader, AnEntitysMaterialPointsAtTheMaterialOfThatName) {
    auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(10, 0, 0));
    // The material is set by name before the line is added to the drawing, so the name has to
    // resolve for an entity that is not yet in it.
    ASSERT_EQ(line->setMaterial(L"Global"), Acad::eOk);
    const AcDbObjectId lineId = add(line);
    const std::string global = Handle(platform::db::FindMaterial(db.get(), L"Global"));
    std::vector<std::string> materials;
    // The three names are looked up in a drawing to which the test adds no material, so they have
    // to be there from the start.
    for (const ACHAR* name : {L"ByLayer", L"ByBlock", L"Global"})
        materials.push_back(Object({{"handle", Handle(platform::db::FindMaterial(db.get(), name))},
                                    {"name", Text(name)}}));
    expectReaderAgrees(
        Object({{"entities", Array({Object({{"handle", Handle(lineId)},
                                            {"type", Text(L"LINE")},
                                            {"dxf", Object({{"material_handle", global}})}})})},
                {"materials", Array(materials)}}));
}

TEST_F(IndependentReader, OcsAndUcsArithmeticAgree) {
    // The arbitrary axis rule crosses the world Y axis with the normal when its x and y are both
    // below 1/64 in size, and the world Z axis otherwise. The list covers both branches and the
    // border: (1/64, 1/64, 1) has length 1.000244, so once normalised its x is about 0.015621,
    // just under 0.015625.
    const AcGeVector3d normals[] = {{0, 0, 1},       {0, 0, -1},         {1, 0, 0},
                                    {0, 1, 0},       {0.3, -0.4, 0.866}, {1.0 / 64, 1.0 / 64, 1},
                                    {0.01, 0.01, 1}, {-1, -1, -1}};
    const AcGePoint3d point(12.5, -7.25, 3.5);
    std::vector<std::string> ocs;
    for (const AcGeVector3d& normal : normals) {
        const AcGeVector3d n = normal.normal();
        const AcGeVector3d ux = AcGeArbitraryXAxis(n);
        // For the normal (1, 0, 0) the x axis is (0, 1, 0) and the y axis (0, 0, 1), so the point
        // (12.5, -7.25, 3.5) becomes (-7.25, 3.5, 12.5).
        ocs.push_back(Object({{"normal", Vector(n)},
                              {"ux", Vector(ux)},
                              {"uy", Vector(n.crossProduct(ux))},
                              {"point", Point(point)},
                              {"ocs_point", Point(platform::db::WcsToOcs(point, n))}}));
    }
    struct Frame {
        AcGePoint3d origin;
        AcGeVector3d x;
        AcGeVector3d y;
    };
    const Frame frames[] = {
        {{10, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
        {{1, 2, 3}, AcGeVector3d(1, 1, 0).normal(), AcGeVector3d(-1, 1, 1).normal()}};
    std::vector<std::string> ucs;
    for (const Frame& frame : frames) {
        // Takes out of y its part along x, then restores unit length. Both frames are
        // perpendicular already, so this changes nothing beyond rounding.
        AcGeVector3d y = frame.y - frame.x * frame.y.dotProduct(frame.x);
        y.normalize();
        // The UCS has to be set first, since acdbUcsMatrix takes the current one from the
        // database.
        ASSERT_EQ(db->setUcs(frame.origin, frame.x, y), Acad::eOk);
        AcGeMatrix3d matrix;
        ASSERT_TRUE(acdbUcsMatrix(matrix, db.get()));
        // The point is read as UCS coordinates here. In the first frame it lands at (10 + 7.25,
        // 12.5, 3.5) = (17.25, 12.5, 3.5), because y points along negative world X.
        ucs.push_back(Object({{"origin", Point(frame.origin)},
                              {"ux", Vector(frame.x)},
                              {"uy", Vector(y)},
                              {"point", Point(point)},
                              {"wcs", Point(matrix * point)}}));
    }
    expectReaderAgrees(Object({{"ocs", Array(ocs)}, {"ucs", Array(ucs)}}));
}

}  // namespace
