// Thermal units of a plan written by ezdxf (thermal_plan.py), edited through the plug-in's
// editor in cadhost: a label's text read back is the unit's marking, a stored unit's label
// stands above it in the turned user coordinate system, its colour tells its state, and a
// chamber turned into a pavilion keeps its entity and takes the template's pavilion block.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanThermalUnitScript : public warmlinetest::PlanScriptSession {
protected:
    PlanThermalUnitScript() : PlanScriptSession("thermal_plan.py", "units.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }
};

TEST_F(PlanThermalUnitScript, EditedUnitsTakeTheirLabelsMarkingColourAndBlock) {
    // The rows are found by the markings their labels gave them.
    const std::string units = RunAndInspect(
        "WL_THERMAL_UNIT_EDITOR\n"
        "[182@206] 206=ТК-9\n"
        "[OK@126]\n"
        "[182@206] 206=ТК-2\n"
        "[OK@126] \"Тип конструкции\"=Павильон\n"
        "[OK@206]");
    // The labels stand 1 + (1.75 / 2 + half the unit's size in metres) * 2 along the user's Y
    // axis, the world's -X.
    EXPECT_EQ(units,
              "[{\"block\": \"ВЛ_КАМЕРА_КРУГЛАЯ\", \"colour\": 1, \"handle\": \"47\", "
              "\"labels\": [[\"ТК-9\", 95.25, 50.0]], "
              "\"map\": {\"Constr\": 0, \"Form\": 0, \"ManHole\": \"Л\", \"Ordinate\": \"\", "
              "\"Place\": 0, \"Serija\": \"\", \"State\": 1, \"Type\": 2}, "
              "\"scale\": [4.0, 4.0]}, "
              "{\"block\": \"ВЛ_ПАВИЛЬОН\", \"colour\": 255, \"handle\": \"50\", "
              "\"labels\": [[\"ТК-2\", 194.75, 50.0]], "
              "\"map\": {\"Constr\": 0, \"Form\": 1, \"ManHole\": \"\", \"Ordinate\": \"\", "
              "\"Place\": 0, \"Serija\": \"\", \"State\": 0, \"Type\": 1}, "
              "\"scale\": [4.0, 3.0]}]\n");
}

TEST_F(PlanThermalUnitScript, TheEditorSaysWhenTheDrawingHasNoUnits) {
    std::filesystem::remove(written);
    Script("WL_THERMAL_UNIT_EDITOR");
    const kest::testing::ProgramResult run = Run();
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("На чертеже не удалось найти тепловые узлы!"), std::string::npos)
        << run.output;
}

TEST_F(PlanThermalUnitScript, TheEditorListsSizesAndCoordinatesWithAPoint) {
    Script(
        "WL_THERMAL_UNIT_EDITOR\n[OK@206] "
        "\"?206:ТК-9\"=\"ТК-9|Камера|Не опредеденно|Проектируемый|Сборная|2000.00|0.00|0.00|"
        "100.000|50.000\"");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
}

}  // namespace
