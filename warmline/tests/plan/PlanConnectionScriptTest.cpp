// Connections of a project's plan written by ezdxf (connection_plan.py), in cadhost with the
// plug-in loaded over the project's base model: a consumer chosen in the connection scheme
// through the connection's dialog, the model saved by its OK, a source connection's id the
// model lacks refused and a source then chosen, the connections' editor storing an edit and
// erasing a removed connection at its OK, and the trace graph running from the connection of
// the model's first source.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

class PlanConnectionScript : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Plan(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {"/usr/bin/python3",
                                            std::string(KEST_TEST_SCRIPTS) + "/connection_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
        const auto written = Plan({"project", folder.Path().string(), data().string(), example});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }

    kest::testing::ProgramResult RunOnPlan(const std::string& lines) const {
        Script(lines);
        return Run(KEST_WARMLINE, {"--echo", "--open", drawing.string(), "--save", saved.string()});
    }

    std::string example = std::string(KEST_EXAMPLE_DATA) + "/Модель.xml";
    std::filesystem::path drawing = folder / "Проект" / "план.dxf";
    std::filesystem::path model = folder / "Проект" / "Модель.xml";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(PlanConnectionScript, AConsumerChosenInTheSchemeIsStoredWithItsPositionAndTheModelSaved) {
    const auto before = std::filesystem::last_write_time(model);
    const auto run =
        RunOnPlan("DBLCLICK 4,0\nWL_BLKREF_DBL_CLICK\n[129]\n[OK] 1001=#2\n[OK] 106=1.5");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(std::filesystem::last_write_time(model), before);
    // The example's second consumer: id 13, general-plan position "2".
    const auto stored = Plan({"connection", saved.string(), "13"});
    ASSERT_EQ(stored.exitCode, 0) << stored.errors;
    EXPECT_NE(stored.output.find("name=2 "), std::string::npos) << stored.output;
    EXPECT_NE(stored.output.find("dep=1.5 "), std::string::npos) << stored.output;
}

TEST_F(PlanConnectionScript, TheEditorsOkStoresAnEditAndItsRemovalErasesTheConnection) {
    const auto edited =
        RunOnPlan("WL_CONNECTIONS_EDIT\n[183@159] 185=#1\n[OK@118] 141=2.5\n[OK@159]");
    ASSERT_EQ(edited.exitCode, 0) << edited.output << edited.errors;
    // The example's first consumer: id 11.
    const auto stored = Plan({"connection", saved.string(), "11"});
    ASSERT_EQ(stored.exitCode, 0) << stored.errors;
    EXPECT_NE(stored.output.find("const-d=2.5 "), std::string::npos) << stored.output;

    const auto removed = RunOnPlan("WL_CONNECTIONS_EDIT\n[184@159] 185=#1\n[OK@159]");
    ASSERT_EQ(removed.exitCode, 0) << removed.output << removed.errors;
    const auto erased = Plan({"connection", saved.string(), "11"});
    ASSERT_EQ(erased.exitCode, 0) << erased.errors;
    EXPECT_EQ(erased.output, "");
}

// The connection at (0, 0) names a source the model lacks.
TEST_F(PlanConnectionScript, AnIdWithoutASourceIsAModelErrorAndTheSchemesSourceIsTakenWhole) {
    const auto run =
        RunOnPlan("DBLCLICK 0,0\nWL_BLKREF_DBL_CLICK\n[OK]\n[OK]\n[181]\n[OK] 1001=#1\n[OK]");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Ошибка модели"), std::string::npos) << run.output;
    const auto stored = Plan({"connection", saved.string(), "9", "WL_SourcePoint"});
    ASSERT_EQ(stored.exitCode, 0) << stored.errors;
    EXPECT_NE(stored.output.find("descr=Котельная №1 h=0.0 id=9 mark=0 name=К-1 "),
              std::string::npos)
        << stored.output;
}

TEST_F(PlanConnectionScript, ThePathToTheSourceEndsAtTheConnectionOfTheModelsFirstSource) {
    const auto run = RunOnPlan("WL_TEST_GRAPH\nнайтиКисточнику\n0,0");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto ends = Plan({"path", saved.string()});
    ASSERT_EQ(ends.exitCode, 0) << ends.errors << run.output;
    // Drawn from the source to the picked node.
    EXPECT_EQ(ends.output, "20,10 0,0\n");
}

}  // namespace
