// Fixed supports of a plan written by ezdxf (fixedsupport_plan.py), taken through the plug-in
// in cadhost: the support on a trace segment the user stretches keeps its place along it,
// turns with it and keeps its support map; the one beside it is left as it was. A
// double-clicked support is edited in its dialog, its device chosen from a catalogue of the
// data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanFixedSupportScript : public warmlinetest::PlanScriptSession {
protected:
    PlanFixedSupportScript() : PlanScriptSession("fixedsupport_plan.py", "supports.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }
};

TEST_F(PlanFixedSupportScript, ASupportOnAStretchedSegmentKeepsItsParameterTurnsAndKeepsItsMap) {
    ASSERT_EQ(Plan("route", written).exitCode, 0);
    // The segment's end nearer the change point goes there: (10, 0) to (10, 20).
    Script("WL_REACT_APPLY\nCHANGE\n0.5,0\n\n10,20");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const kest::testing::ProgramResult inspected = Plan("inspect", saved);
    ASSERT_EQ(inspected.exitCode, 0) << inspected.errors;
    EXPECT_EQ(inspected.output,
              "[{\"map\": {\"Ordinate\": \"На трассе\", \"support_map\": \"[Т1][ТС-666][Т2][ ]\"}, "
              "\"notes\": 1, \"rotation\": 63.434948823, \"scale\": [2.0, 2.0], \"x\": 4.0, "
              "\"y\": 8.0}, "
              "{\"map\": {\"Ordinate\": \"Рядом\"}, \"notes\": 0, \"rotation\": 0, "
              "\"scale\": [1, 1], \"x\": 4.0, \"y\": 3.0}]\n");
}

// A catalogue of fixed supports whose keys are "ОП;<ГОСТ>;<Марка>;<DN>".
void WriteCatalogue(const std::filesystem::path& data) {
    const std::filesystem::path catalogue = data / "Каталог изделий";
    std::filesystem::create_directories(catalogue);
    kest::testing::WriteBytes(
        data / "Спецификация.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products>"
        "<product name=\"Неподвижная опора\"><gost name=\"ТС-666\">"
        "<key>ОП;[ГОСТ];[Марка];[DN, мм]</key><symbol>Н</symbol><file>опоры.xls</file>"
        "</gost></product></products>\n");
    kest::testing::WriteBytes(
        catalogue / "опоры.json",
        "{\"" + (catalogue / "опоры.xls").string() +
            "\": [{\"name\": \"Щитовые\", \"columns\": [\"Марка\", \"ГОСТ\", \"DN, мм\"], "
            "\"rows\": [[\"Щ-219\", \"ТС-666\", \"219\"], [\"Щ-530\", \"ТС-666\", \"530\"]]}]}");
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3",
         std::string(KEST_TEST_SCRIPTS) + "/../plan-commands/tests/write_workbooks.py",
         (catalogue / "опоры.json").string()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
}

TEST_F(PlanFixedSupportScript, ADoubleClickedSupportTakesItsMarkingAndTheDeviceChosenByHand) {
    ASSERT_EQ(Plan("route", written).exitCode, 0);
    WriteCatalogue(data());
    // A marking of blanks is refused first; the second network's row is double-clicked and
    // the catalogue's second support chosen for it.
    const std::string inspected = RunAndInspect(
        "DBLCLICK 4,0\nWL_BLKREF_DBL_CLICK\n[OK@121] 117=\"   \"\n[OK]\n"
        "[OK@121] 117=Н-7 244=*Т2\n[OK@117] 124=\"Неподвижная опора\" 123=#2\n");
    EXPECT_NE(inspected.find("\"support_map\": \"[Т1][ТС-666][Т2][ОП;ТС-666;Щ-530;530]\""),
              std::string::npos)
        << inspected;
}

TEST_F(PlanFixedSupportScript, TheEditorListsCoordinatesWithThreeDecimalsAfterAPoint) {
    ASSERT_EQ(Plan("route", written).exitCode, 0);
    Script("WL_FIXSUP_EDITOR\n[OK@206] \"?206:#1\"=|Бесканальная|4.000|0.000");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
}

}  // namespace
