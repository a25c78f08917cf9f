// What the setters store and how each kind's edge cases come out in its file's text.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "converters/scrivane/Containers.h"
#include "platform/base/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace {

using namespace scrivanetest;
using namespace CPipe;
using kest::geometry::CPoint3d;

template <class List, class... Records>
std::string ScriptOf(const Records&... records) {
    List list;
    (list.Add(*records.GetData()), ...);
    return Script(list);
}

CVertexData Vertex(const wchar_t* name, double dx, double dy, double dz) {
    CVertexData vertex;
    vertex.SetName(name);
    vertex.SetDX(Metres(dx));
    vertex.SetDY(Metres(dy));
    vertex.SetDZ(Metres(dz));
    return vertex;
}

// Fills a fresh record and hands it to the model.
template <class Record>
std::function<bool(CPipeModel&)> Adding(std::function<void(Record&)> fill,
                                        bool (CPipeModel::*add)(const Record&)) {
    return [=](CPipeModel& model) {
        Record record;
        fill(record);
        return (model.*add)(record);
    };
}

struct TextCase {
    const char* what;
    std::function<std::string()> text;
    std::string expected;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text(), c.expected);
    }
}

TEST(ScrivaneRecords, StatementsOfRecordsLeftEmptyOrPartlySet) {
    ExpectTexts({
        {"fresh cap", [] { return ScriptOf<CCapList>(CCapData()); }, "newobj cap,;\r\n\r\n"},
        {"name emptied again",
         [] {
             CPipeData pipe;
             pipe.SetName(L"T1");
             pipe.SetName(L"");
             return ScriptOf<CPipeList>(pipe);
         },
         "newobj pipe,;\r\n\r\n"},
        {"no pipes", [] { return Script(CPipeList()); }, ""},
        {"no materials", [] { return Script(CMaterialList()); }, ""},
        {"no elbows", [] { return Script(CElbowList()); }, "(nothing)"},
        {"pipe insulation thickness before density",
         [] {
             CPipeData pipe;
             pipe.SetInsulDens(KilogramsPerCubicMetre(150));
             pipe.SetInsulThick(Millimetres(40));
             return ScriptOf<CPipeList>(pipe);
         },
         "newobj pipe, -it 40mm -id 150;\r\n\r\n"},
        {"fresh soil and negative number",
         [] {
             CSoilData numbered;
             numbered.SetNubmber(-2);
             numbered.SetName(L"S 2");
             return ScriptOf<CSoilList>(CSoilData(), numbered);
         },
         "newobj SOIL, ;\r\nnewobj SOIL,  -name \"S 2\" -number -2;\r\n"},
        {"two casings, one comment",
         [] {
             CCaseData casing;
             casing.SetName(L"F1");
             return ScriptOf<CCaseModel>(casing, casing);
         },
         "\r\n// \xD4\xF3\xF2\xEB\xFF\xF0\xFB\r\n\r\ninsertcase  -name F1;\r\n\r\ninsertcase  "
         "-name "
         "F1;\r\n"},
        {"reducer never told whether big, length from metres",
         [] {
             CReducerData reducer;
             reducer.SetLength(Metres(0.14));
             return ScriptOf<CReducerList>(reducer);
         },
         "newobj reducer, -length 140mm;\r\n\r\n"},
        {"valve flag off again, zero mass, negative length",
         [] {
             CValveData valve;
             valve.SetFs(true);
             valve.SetFs(false);
             valve.SetWeight(Kilograms(0));
             valve.SetLength(Metres(-0.5));
             return ScriptOf<CValveList>(valve);
         },
         "newobj valve, -length -0.5m -mass 0kg;\r\n\r\n"},
        {"tee branches keep their own materials; weights without label",
         [] {
             CTeeData tee;
             tee.SetMagMat(L"M");
             tee.SetElbMat(L"E");
             tee.SetWt(Kilograms(25));
             tee.SetId(KilogramsPerCubicMetre(150));
             tee.SetIt(Metres(0.05));
             return ScriptOf<CTeeList>(tee);
         },
         "newobj tee, -wt 25 -it 50mm -id 150kg/m3 -mag.mat M -elb.mat E;\r\n\r\n"},
    });
}

TEST(ScrivaneRecords, PairedAndChosenValues) {
    ExpectTexts({
        {"eb_radius then radius",
         [] {
             CElbowData elbow;
             elbow.SetEb_radius(Metres(0.3));
             elbow.SetRadius(Metres(0.2));
             return ScriptOf<CElbowList>(elbow);
         },
         "newobj elbow, -radius 0.2m -eb_radius 0.3m;\r\n\r\n"},
        {"radius then eb_radius",
         [] {
             CElbowData elbow;
             elbow.SetRadius(Metres(0.2));
             elbow.SetEb_radius(Metres(0.3));
             elbow.SetWeight(Kilograms(7));
             return ScriptOf<CElbowList>(elbow);
         },
         "newobj elbow, -radius 0.2m -weight 7 -ebend true -eb_radius 0.3m;\r\n\r\n"},
        {"ground force on then off, and never given",
         [] {
             CSoilPipeData link;
             link.SetAddGroundForce(true);
             link.SetAddGroundForce(false);
             link.SetPipeGroup(L"G 1");
             return ScriptOf<CSoilPipeModel>(link, CSoilPipeData());
         },
         "\r\n// \xD2\xF0\xF3\xE1\xFB \xE2 \xE3\xF0\xF3\xED\xF2\xE5\r\n\r\nsset -notforce   -g \"G "
         "1\";"
         "\r\nsset;"},
        {"support type and axis outside their tables",
         [] {
             CSupportData support;
             support.SetType(static_cast<CSupportData::Type>(7));
             support.SetAxis(static_cast<CSupportData::Axis>(-1));
             CSupportData clamp;
             clamp.SetType(CSupportData::Clamp);
             clamp.SetType(static_cast<CSupportData::Type>(9));
             clamp.SetAxis(CSupportData::User3);
             clamp.SetDis2(true);
             clamp.SetDis2(false);
             clamp.SetGap1(Millimetres(0));
             clamp.SetFixD(L"XY");
             return ScriptOf<CSupportList>(support, clamp);
         },
         "newobj support,;\r\n\r\nnewobj support, -type clamp -gap1 0mm -fixd  XY -axis "
         "user3;\r\n\r\n"},
        {"stiffness from compliance",
         [] {
             CSupportData soft;
             soft.SetStiff(MillimetresPerKilogramForce(4));
             CSupportData stiff;
             stiff.SetStiff(MillimetresPerKilogramForce(0.5));
             return ScriptOf<CSupportList>(soft, stiff);
         },
         "newobj support, -stiff 0.25;\r\n\r\nnewobj support, -stiff 2;\r\n\r\n"},
        {"trench names: bare, with a space, none",
         [] {
             CTrenchData spaced;
             spaced.SetName(L"T 1");
             spaced.SetW(Degrees(90));
             return ScriptOf<CTrenchList>(spaced, CTrenchData());
         },
         "dbobj TRENCH, \\name \"T 1\" \\set \"w=1.57079632679\";\r\n\r\n"
         "dbobj TRENCH, \\set \"\";\r\n\r\n"},
        {"linear weights without names, with a spaced name, without flag",
         [] {
             CLinearWeightData weight;
             weight.SetNodeToName(L"N 2");
             weight.SetWeight(KilogramsForce(3));
             weight.SetAdditionFlag(true);
             weight.SetAdditionFlag(false);
             return ScriptOf<CLinearWeightModel>(CLinearWeightData(), weight);
         },
         "\r\n// \xC4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xE9 \xEF\xEE\xE3\xEE\xED\xED"
         "\xFB\xE9 \xE2\xE5\xF1\r\n"
         "\r\nselect -branch {} {};\r\nsweight ;\r\n"
         "\r\nselect -branch {} {\"N 2\"};\r\nsweight  -w 3kgf/m;\r\n"},
        {"common loads with nothing set", [] { return Script(CCommonDataModel()); },
         "\r\n// \xCD\xE0\xE3\xF0\xF3\xE7\xEA\xE8\r\n\r\ntemper -pipealltype ;\r\npressure "
         "-pipealltype ;\r\nfiller -pipealltype ;"},
    });
}

TEST(ScrivaneRecords, GeometryAndSoilFaces) {
    const std::string geometryHead =
        "\r\n// \xC3\xE5\xEE\xEC\xE5\xF2\xF0\xE8\xFF \xE1\xE0\xE7\xEE\xE2\xEE\xE9 "
        "\xEB\xE8\xED\xE8\xE8\r\n\r\nline";
    ExpectTexts({
        {"one vertex", [] { return ScriptOf<CGeomModel>(Vertex(L"P1", 0, 0, 0)); }, "(nothing)"},
        {"two vertices, coordinates x z y, a spaced name",
         [] { return ScriptOf<CGeomModel>(Vertex(L"P 1", 1, 2, 3), Vertex(L"P2", 4, 5, 6)); },
         geometryHead + " 1m 3m 2m -name \"P 1\",\r\n @ 4m 6m 5m -name P2;\r\n"},
        {"face with no corner", [] { return ScriptOf<CSurfaceModel>(CSoilFaceData()); },
         "\r\n// \xCF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xFC \xE3\xF0\xF3\xED\xF2\xE0\r\n\r\n"
         "\r\nsline , , , ;\r\nsface.auto;\r\n"},
        {"corner coordinates unscaled, two faces",
         [] {
             CSoilFaceData face;
             face.SetPnt1(CPoint3d(1.5, 2, 3));
             return ScriptOf<CSurfaceModel>(face, face);
         },
         "\r\n// \xCF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xFC \xE3\xF0\xF3\xED\xF2\xE0\r\n\r\n"
         "\r\nsline  1.5m 3m 2m, , ,  1.5m 3m 2m;\r\nsline  1.5m 3m 2m, , ,  1.5m 3m 2m;"
         "\r\nsface.auto;\r\n"},
    });
}

TEST(ScrivaneRecords, SpacedVertexNameIsQuotedWhereALineCommandStartsAtIt) {
    CGeomModel geometry;
    for (int k = 1; k <= 33; ++k)
        geometry.Add(*Vertex((L"P " + std::to_wstring(k)).c_str(), k, 0, 0).GetData());
    const std::string text = Script(geometry);
    EXPECT_NE(
        text.find(" -name \"P 32\";\r\n\r\nline -p \"P 32\",\r\n @ 33m 0m 0m -name \"P 33\";"),
        std::string::npos)
        << text;
}

TEST(ScrivaneRecords, AssignedRecordKeepsItsOwnValues) {
    auto source = std::make_unique<CCapData>();
    source->SetName(L"C1");
    CCapData target;
    target = *source;
    source->SetName(L"C2");
    EXPECT_EQ((*target.GetData())[CapKind::Name].Value(), "C1");
    target = target;
    source.reset();
    EXPECT_EQ(ScriptOf<CCapList>(target), "newobj cap, -name C1;\r\n\r\n");
}

TEST(ScrivaneRecords, SetterConversions) {
    CCapData cap;
    cap.SetWeight(Grams(2500));
    cap.SetdE(Metres(0.159));
    CElbowData elbow;
    elbow.SetAngle(Degrees(90));
    EXPECT_EQ((*cap.GetData())[CapKind::Weight].Value(), "2.5");
    EXPECT_EQ((*cap.GetData())[CapKind::De].Value(), "159");
    EXPECT_EQ((*elbow.GetData())[ElbowKind::Angle].Value(), "1.57079632679");
}

// A value that could break out of its quoting, start a statement or not be written in the
// file's code page is refused: the old value stays and the model does not take the record.
TEST(ScrivaneRecords, RefusedValuesKeepTheRecordOutOfTheModel) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<bool(CPipeModel&)> add;
    };
    const std::vector<Case> cases{
        {"double quote",
         Adding<CPipeData>([](auto& r) { r.SetName(L"a\"b"); }, &CPipeModel::AddPipe)},
        {"carriage return",
         Adding<CPipeData>([](auto& r) { r.SetMaterial(L"a\rb"); }, &CPipeModel::AddPipe)},
        {"line feed",
         Adding<CCaseData>([](auto& r) { r.SetPipes(L"G1\nnew;"); }, &CPipeModel::AddCase)},
        {"character outside the code page",
         Adding<CSoilData>([](auto& r) { r.SetName(L"\u4E2D"); }, &CPipeModel::AddSoil)},
        {"quote in a trench name",
         Adding<CTrenchData>([](auto& r) { r.SetName(L"x\" \\set \"h=1"); },
                             &CPipeModel::AddTrench)},
        {"infinite stiffness",
         Adding<CSupportData>([](auto& r) { r.SetStiff(MillimetresPerKilogramForce(0)); },
                              &CPipeModel::AddSupport)},
        {"infinite temperature",
         Adding<CCommonData>([=](auto& r) { r.SetTemperature(infinity); }, &CPipeModel::SetCommon)},
        {"not a number", Adding<CMaterialData>([](auto& r) { r.SetPoisson(std::nan("")); },
                                               &CPipeModel::AddMaterial)},
        {"infinite corner",
         Adding<CSoilFaceData>([=](auto& r) { r.SetPnt2(CPoint3d(0, infinity, 0)); },
                               &CPipeModel::AddSoilSurface)},
        {"nameless vertex", Adding<CVertexData>([](auto&) {}, &CPipeModel::AddVertex)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPipeModel model;
        EXPECT_FALSE(c.add(model));
        const SavedModel saved(model);
        ASSERT_TRUE(saved.Saved());
        for (const char* file : {"pipe.txt", "material.txt"}) EXPECT_EQ(saved.Bytes(file), "");
        for (const char* file : {"cases.txt", "soil.txt", "trench.txt", "support.txt",
                                 "soilsurface.txt", "geometry.txt"})
            EXPECT_FALSE(saved.Has(file)) << file;
        EXPECT_EQ(saved.Bytes("loads.txt").find("-t "), std::string::npos);
    }
}

TEST(ScrivaneRecords, RefusedValueLeavesTheOldOneUntilAnAcceptedOne) {
    CPipeData pipe;
    pipe.SetName(L"P1");
    pipe.SetName(L"P\"2");
    EXPECT_EQ((*pipe.GetData())[PipeKind::Name].Value(), "P1");
    CPipeModel model;
    EXPECT_FALSE(model.AddPipe(pipe));
    pipe.SetName(nullptr);
    EXPECT_FALSE(model.AddPipe(pipe));
    pipe.SetName(L"P3");
    EXPECT_TRUE(model.AddPipe(pipe));
}

// Python's cp1251 codec reads the names back as they were given.
TEST(ScrivaneRecords, CyrillicTextsAreWindows1251) {
    CPipeModel model;
    CPipeData pipe;
    pipe.SetName(L"Труба №1");
    pipe.SetMaterial(L"Сталь20");
    model.AddPipe(pipe);
    const SavedModel saved(model);
    ASSERT_TRUE(saved.Saved());
    const kest::testing::ProgramResult python = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys\nsys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('cp1251')"
         ".encode('utf-8'))",
         (saved.Path() / "pipe.txt").string()});
    ASSERT_TRUE(python.ran && python.exitCode == 0) << python.errors;
    EXPECT_EQ(platform::Utf8ToWide(python.output),
              L"newobj pipe, -name \"Труба №1\" -mat Сталь20;\r\n\r\n");
}

}  // namespace
