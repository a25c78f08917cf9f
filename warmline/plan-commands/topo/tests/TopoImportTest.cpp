/*
 * Runs the topographic import end to end against scripted importer libraries laid into a temporary
 * plug-in folder. The first group checks which libraries run, in what order, and which objects and
 * error text come back. The second group draws traces, imports utility lines across them and
 * compares the placed intersections with crossings computed by a separate Python program.
 * PluginFolder sets the program file for the whole process and resets it on destruction, so it
 * must be built before an import and outlive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "warmline/plan-commands/topo/TopoImport.h"
#include "warmline/plan-commands/topo/TopoIntersections.h"
#include "warmline/plan-commands/topo/tests/PluginFolder.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

namespace fs = std::filesystem;

// The texts are written out again because the importer's own constants are local to its source
// file; a change of wording there must be repeated here.
const CString kTopoplanMissing =
    L"Не найден компонент для импорта топографических объектов программы \"Топоплан2011\"";
const CString kCredoMissing =
    L"Не найден компонент для импорта топографических объектов программы CREDO \"Топоплан\"";

using topotest::PluginFolder;

// Keeps the order of the result, so comparing handles also checks that Topoplan's objects come
// before CREDO's.
std::vector<CString> Handles(const wl::plan::TopoImportResult& result) {
    std::vector<CString> handles;
    for (const TopoObject& object : result.GetObjects()) handles.push_back(object.handle);
    return handles;
}

// One folder layout with its expected outcome. lay puts the modules in place, and runs lists the
// importers whose export was called, in call order.
struct ImportCase {
    const char* what;
    void (*lay)(const PluginFolder&);
    bool imported;
    const wchar_t* error;
    std::vector<CString> handles;
    std::vector<std::string> runs;
};

// Script records: handle, kind, code, then points. This one is a line (kind 2) from 0,0 to 1,1.
const std::string kT1 = "0xT1|2|Tk_4|0,0 1,1";
const std::string kC1 = "0xC1|1|T117_1|5,5";

const ImportCase kImportCases[] = {
    {"CREDO alone, the Topoplan importer without its enabler",
     [](const PluginFolder& p) {
         // The importer is present and would deliver, but with no enabler laid it must not run:
         // neither its handle nor its name is expected.
         p.Importer("TopoplanImport.dll", "ok", {kT1});
         p.Importer("CredoImport.dll", "ok", {kC1});
     },
     true,
     L"",
     {L"0xC1"},
     {"CredoImport.dll"}},
    {"both, Topoplan's first",
     [](const PluginFolder& p) {
         p.Enabler();
         p.Importer("TopoplanImport.dll", "ok", {kT1});
         p.Importer("CredoImport.dll", "ok", {kC1});
     },
     true,
     L"",
     {L"0xT1", L"0xC1"},
     {"TopoplanImport.dll", "CredoImport.dll"}},
    {"Topoplan fails empty: it found nothing",
     [](const PluginFolder& p) {
         p.Enabler();
         // Failing with no records counts as success with nothing found, so the import goes on to
         // CREDO.
         p.Importer("TopoplanImport.dll", "fail");
         p.Importer("CredoImport.dll", "ok", {kC1});
     },
     true,
     L"",
     {L"0xC1"},
     {"TopoplanImport.dll", "CredoImport.dll"}},
    {"Topoplan fails after records: CREDO is not tried",
     [](const PluginFolder& p) {
         p.Enabler();
         // The same failure after one record is an error: the record is dropped and the import
         // stops before CREDO.
         p.Importer("TopoplanImport.dll", "fail", {kT1});
         p.Importer("CredoImport.dll", "ok", {kC1});
     },
     false,
     kTopoplanMissing.GetString(),
     {},
     {"TopoplanImport.dll"}},
    {"the enabler without its importer",
     [](const PluginFolder& p) {
         // The enabler loads, so Topoplan's importer is now required and its absence ends the
         // import before any export is called.
         p.Enabler();
         p.Importer("CredoImport.dll", "ok", {kC1});
     },
     false,
     kTopoplanMissing.GetString(),
     {},
     {}},
    {"CREDO fails after records",
     [](const PluginFolder& p) {
         p.Enabler();
         // This record was added before CREDO failed, so it is expected in the result although the
         // import returns false.
         p.Importer("TopoplanImport.dll", "ok", {kT1});
         p.Importer("CredoImport.dll", "fail", {kC1});
     },
     false,
     kCredoMissing.GetString(),
     {L"0xT1"},
     {"TopoplanImport.dll", "CredoImport.dll"}},
    {"CREDO without the export",
     [](const PluginFolder& p) { p.WithoutExport("CredoImport.dll"); },
     false,
     kCredoMissing.GetString(),
     {},
     {}},
    {"no importer", [](const PluginFolder&) {}, false, kCredoMissing.GetString(), {}, {}},
};

// Serves both the parameterised cases and one plain test. The plain test must not call GetParam,
// which has no value there.
class TopoImport : public drafttest::DraftDrawing,
                   public testing::WithParamInterface<ImportCase> {};

TEST_P(TopoImport, LoadsTheImportersInOrderFromAWidePath) {
    const PluginFolder plugin(folder.Path());
    GetParam().lay(plugin);
    wl::plan::TopoImportResult result;
    // A leftover error that the import has to clear; the successful cases expect an empty text.
    result.error = L"earlier";
    EXPECT_EQ(wl::plan::ImportTopoObjects(result), GetParam().imported);
    EXPECT_EQ(result.GetError(), CString(GetParam().error));
    EXPECT_EQ(Handles(result), GetParam().handles);
    // The enabler is a copy of the same test module but never appears here: it is loaded, while
    // its export is not called.
    EXPECT_EQ(plugin.Runs(), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Folders, TopoImport, testing::ValuesIn(kImportCases));

TEST_F(TopoImport, ARunKeepsTheRecordsFieldByField) {
    const PluginFolder plugin(folder.Path());
    // Chosen to strain the conversion: a Cyrillic letter in the code, a fractional coordinate, two
    // attributes, and a double space that must survive.
    plugin.Importer("CredoImport.dll", "ok",
                    {"0x2A|2|T115а|1,2 3.5,4|Диаметр=100;Описание объекта=Кабель  1"});
    wl::plan::TopoImportResult result;
    // Calls the exporter directly with a full path, so neither the enabler nor the folder lookup
    // takes part.
    ASSERT_TRUE(wl::plan::RunTopoExporter(
        CString(platform::Utf8ToWide((plugin.folder / "CredoImport.dll").string())), result));
    ASSERT_EQ(result.GetObjects().size(), 1u);
    const TopoObject& object = result.GetObjects()[0];
    EXPECT_EQ(object.handle, CString(L"0x2A"));
    EXPECT_EQ(object.metricType, emtLine);
    EXPECT_EQ(object.code, CString(L"T115а"));
    // The script gives x and y only; the test importer fills in the zero height.
    EXPECT_EQ(object.points, (TopoPoints{{1, 2, 0}, {3.5, 4, 0}}));
    EXPECT_EQ(object.attributes,
              (TopoAttributes{{L"Диаметр", L"100"}, {L"Описание объекта", L"Кабель  1"}}));
}

// The traces: a channel-less one along y = 0 and one in a channel along y = 50.
class TopoIntersections : public intersecttest::IntersectDrawing {
protected:
    // Adds a horizontal trace from x = 0 to x = 100 at the given height. The graph is reset
    // afterwards because CreateTopoIntersection asks it for the direction at the crossing. A
    // failed assertion leaves only this helper, not the calling test.
    void Trace(wl::HeatingMainType::LAYING laying, double y) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(laying, {0, y}, {100, y}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        draft->ResetTraceGraph();
    }
};

// What an intersection must carry: its class, its diameter, and the clearance on each of the two
// traces.
struct Expected {
    const wchar_t* type;
    double diameter;
    double channelless;
    double inChannel;
};

// By name: the description, or the class when the object has none.
const std::map<CString, Expected> kExpected = {
    {L"Газ-1", {L"Газопровод среднего давления", 200, 0.5, 0.5}},
    {L"Кабели силовые", {L"Кабели силовые", 0, 0.5, 0.5}},
    {L"Водопровод", {L"Водопровод", 200, 1.5, 0.5}},
    {L"Ввод", {L"Водопровод", 0, 1.5, 0.5}},
    {L"Двойной", {L"Водопровод", 300, 1.5, 0.5}},
};

// Five lines count, with 2 + 2 + 2 + 1 + 2 = 9 crossings: 0x4 stops at y = 10 and meets only the
// lower trace, while the bent 0x8 meets that trace twice, at x = 51 and x = 53. The other three
// must be ignored: 0x5 has a Latin a in its code, 0x6 is not of the line kind, and 0x7 has no
// length.
const std::vector<std::string> kLines = {
    "0x1|2|Tk_13|20,-10 30,60|Описание объекта=Газ-1",
    "0x2|2|T115|60,-10 60,60|Диаметр=100",
    "0x3|2|Tk_4|40,-10 45,60",
    "0x4|2|Tk_1|80,-10 90,10|Диаметр=abc;Описание объекта=Ввод",
    "0x5|2|T115a|70,-10 70,60",
    "0x6|3|Tk_4|10,-10 10,60",
    "0x7|2|Tk_4|5,0 5,0",
    "0x8|2|Tk_2|50,-5 52,5 54,-5|Диаметр=300;Описание объекта=Двойной",
};

// The classified lines' points, for shapely.
const char kCase[] =
    R"({"traces": [[0, 0, 100, 0], [0, 50, 100, 50]], "lines": [[[20, -10], [30, 60]],)"
    R"( [[60, -10], [60, 60]], [[40, -10], [45, 60]], [[80, -10], [90, 10]],)"
    R"( [[50, -5], [52, 5], [54, -5]]]})";

// Pulls the "[x, y]" pairs out of the program's output without a JSON parser. The search starts
// past the outer bracket, and a bracket not followed by two numbers is skipped. The points are
// sorted because the program and the import may list them in different orders.
std::vector<std::pair<double, double>> Crossings(const std::string& json) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t at = json.find("[", 1); at != std::string::npos; at = json.find("[", at + 1)) {
        double x = 0, y = 0;
        if (std::sscanf(json.c_str() + at, "[%lf, %lf]", &x, &y) == 2) points.emplace_back(x, y);
    }
    std::sort(points.begin(), points.end());
    return points;
}

TEST_F(TopoIntersections, StandWhereShapelyCrossesTheTraces) {
    const PluginFolder plugin(folder.Path());
    // No enabler is laid, so every object comes from CREDO's importer.
    plugin.Importer("CredoImport.dll", "ok", kLines);
    Trace(wl::HeatingMainType::kChannelless, 0);
    Trace(wl::HeatingMainType::kThroughChannel, 50);
    ASSERT_NE(Create(intersecttest::Record(L"Старое", 60, 0)), nullptr);
    // Cleared so that the whole command line can be compared with the summary alone.
    platform::ed::clearCommandLine();

    wl::plan::ImportTopoIntersections();

    EXPECT_EQ(CommandLine(), L"\nРасставлено 9 пересечений.");
    std::vector<std::pair<double, double>> placed;
    for (const auto& intersect : Intersects().GetObjects()) {
        const wl::IntersectInfo& info = intersect->GetInfo();
        placed.emplace_back(info.GetPos().x, info.GetPos().y);
        const auto expected = kExpected.find(info.GetName());
        ASSERT_NE(expected, kExpected.end()) << platform::WideToUtf8(info.GetName());
        // The traces lie at y = 0 and y = 50, so 25 separates them and tells which laying applies.
        const bool inChannel = info.GetPos().y > 25;
        EXPECT_EQ(CString(info.GetIntersectType()), CString(expected->second.type));
        // Covers the special cases: the cable gets 0 despite its attribute of 100, "abc" gives 0,
        // and a line without the attribute gets 200.
        EXPECT_EQ(info.GetDiameter(), expected->second.diameter);
        EXPECT_EQ(info.GetTraceIsInCanal(), inChannel);
        EXPECT_EQ(info.GetMinDistanceInLight(),
                  inChannel ? expected->second.inChannel : expected->second.channelless);
        EXPECT_EQ(info.GetDepth(), 0.0);
        EXPECT_EQ(info.GetDiameterCase(), 0.0);
    }
    std::sort(placed.begin(), placed.end());
    const fs::path file = folder / "case.json";
    std::ofstream(file, std::ios::binary) << kCase;
    // The expected points come from a separate program rather than the geometry code under test,
    // so an error there cannot hide on both sides.
    const auto oracle = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TOPO_DATA) + "/../topo_crossings.py", file.string()},
        std::chrono::seconds(60));
    ASSERT_EQ(oracle.exitCode, 0) << oracle.errors;
    const auto expected = Crossings(oracle.output);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].first, expected[i].first, 1e-9);
        EXPECT_NEAR(placed[i].second, expected[i].second, 1e-9);
    }
}

TEST_F(TopoIntersections, AFailedImportSaysWhyAndPlacesNothing) {
    // An empty folder: Topoplan is skipped for want of its enabler and CREDO's importer is not
    // found, so CREDO's message is the one expected.
    const PluginFolder plugin(folder.Path());
    Trace(wl::HeatingMainType::kChannelless, 0);
    platform::ed::clearCommandLine();
    wl::plan::ImportTopoIntersections();
    // Searched for within the output rather than compared whole, so other command-line text does
    // not matter.
    EXPECT_NE(CommandLine().find(L"\n" + std::wstring(kCredoMissing.GetString())),
              std::wstring::npos);
    EXPECT_TRUE(Intersects().GetObjects().empty());
}

TEST_F(TopoIntersections, APointOffTheTracesMakesNoIntersection) {
    Trace(wl::HeatingMainType::kChannelless, 0);
    // The point lies 20 above the only trace, so the graph gives no direction and the call returns
    // before creating anything.
    EXPECT_FALSE(wl::plan::CreateTopoIntersection({50, 20}, L"Водопровод", {}, false));
    EXPECT_TRUE(Intersects().GetObjects().empty());
}

}  // namespace
