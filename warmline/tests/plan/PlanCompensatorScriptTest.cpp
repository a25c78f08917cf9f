// Compensators of a plan written by ezdxf (compensator_plan.py), edited through the plug-in's
// editor in cadhost: a loop turned up keeps its entity, takes the template's up block with
// its back in drawing units and its reach in its data, and a bellows keeps its device and
// length; both get their marking notes. A bellows' pick in a drawing without trace cuts
// changes nothing, and Cancel after it leaves the record.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanCompensatorScript : public warmlinetest::PlanScriptSession {
protected:
    PlanCompensatorScript() : PlanScriptSession("compensator_plan.py", "compensators.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }
};

TEST_F(PlanCompensatorScript, AnEditedLoopSwapsItsBlockAndABellowsKeepsItsDevice) {
    // The writer draws no notes: the rows are found by their place in the list.
    const std::string compensators = RunAndInspect(
        "WL_COMP_EDITOR\n"
        "[182@206] 206=#1\n"
        "[OK@125] 117=К-7 157=1 145=2.5 146=3\n"
        "[182@206] 206=#2\n"
        "[OK@216] 326=К-8\n"
        "[OK@206]");
    EXPECT_EQ(
        compensators,
        "[{\"block\": \"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ\", \"map\": {\"AddData\": \"\", \"InsType\": 0, "
        "\"JackSide\": 1, \"Ordinate\": \"ПК-1\", \"Высота\": 2.5}, \"notes\": 1, "
        "\"rotation\": 0, \"scale\": [1, 1], \"x\": 5.0, \"y\": 0.0}, "
        "{\"block\": \"ВЛ_СКОМПЕНСАТОР\", \"map\": {\"AddData\": \"[Т1][a;b;СКО-100]\", "
        "\"InsType\": 1, \"JackSide\": 0, \"Ordinate\": \"СК-1\", \"Высота\": 0.0, "
        "\"Длина\": 0.8}, \"notes\": 1, \"rotation\": 0, \"scale\": [1, 1], \"x\": 15.0, "
        "\"y\": 0.0}]\n");
}

TEST_F(PlanCompensatorScript, ABellowsPickWithoutTraceCutsThenCancelLeavesTheRecord) {
    const std::string compensators = RunAndInspect(
        "WL_COMP_EDITOR\n"
        "[182@206] 206=#2\n"
        "[129@216]\n"
        "[Отмена@216] 326=К-9\n"
        "[OK@206]");
    EXPECT_NE(compensators.find("\"AddData\": \"[Т1][a;b;СКО-100]\", \"InsType\": 1, "
                                "\"JackSide\": 0, \"Ordinate\": \"СК-1\""),
              std::string::npos)
        << compensators;
    // Never stored: the writer drew no notes and nothing made one.
    EXPECT_EQ(compensators.find("\"notes\": 1"), std::string::npos) << compensators;
}

TEST_F(PlanCompensatorScript, ALoopOfNoKnownSideIsLoadedAndTheEditorGivesItOne) {
    ASSERT_EQ(Plan("unknown", written).exitCode, 0);
    const std::string compensators = RunAndInspect(
        "WL_COMP_EDITOR\n"
        "[182@206] 206=#1\n"
        "[OK@125] 117=К-1 157=1 145=2.5 146=3\n"
        "[OK@206]");
    EXPECT_NE(compensators.find("\"block\": \"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ\""), std::string::npos)
        << compensators;
    EXPECT_NE(compensators.find("\"JackSide\": 1, \"Ordinate\": \"ПК-1\", \"Высота\": 2.5}"),
              std::string::npos)
        << compensators;
}

TEST_F(PlanCompensatorScript, TheEditorSaysWhenTheDrawingHasNoCompensators) {
    std::filesystem::remove(written);
    Script("WL_COMP_EDITOR");
    const kest::testing::ProgramResult run = Run();
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("На чертеже не удалось найти компенсаторы!"), std::string::npos)
        << run.output;
}

}  // namespace
