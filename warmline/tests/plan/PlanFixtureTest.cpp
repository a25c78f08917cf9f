// A plan drawn by the tests' drawing writer (plan_fixture.py) goes through the plug-in in
// cadhost: opened, its objects loaded by the session, saved; ezdxf then reads every object's
// code and map and the scale back as they were written.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "warmline/tests/PluginSession.h"

namespace {

class PlanFixture : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Python(const std::string& script,
                                               const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/" + script};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    static std::string Dump(const std::filesystem::path& drawing) {
        const kest::testing::ProgramResult dumped =
            Python("plan_fixture.py", {"dump", drawing.string()});
        EXPECT_EQ(dumped.exitCode, 0) << dumped.errors;
        return dumped.output;
    }
};

TEST_F(PlanFixture, ThePluginKeepsEveryMapAndTheScaleOfAWrittenPlan) {
    const std::filesystem::path written = folder / "plan.dxf";
    const std::filesystem::path saved = folder / "saved.dxf";
    const kest::testing::ProgramResult made = Python("plan_sample.py", {written.string()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const std::string before = Dump(written);
    ASSERT_NE(before.find("\"scale\": 500"), std::string::npos) << before;
    ASSERT_NE(before.find("\"code\": 136"), std::string::npos) << before;

    // The load lines tell that the session took the objects in; any command's end asks for
    // the drawing's session.
    Run();
    SetOptions({"model-opt/output-collection-info=true"});
    Script("WL_REACT_APPLY");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    for (const char* kind :
         {"трассы[^\n]*\\(3", "ХТ[^\n]*\\(2", "канал[^\n]*\\(1", "дренаж[^\n]*\\(1"})
        EXPECT_TRUE(std::regex_search(run.output,
                                      std::regex(std::string("загружаются ") + kind + " штук\\)")))
            << kind << run.output;
    EXPECT_EQ(Dump(saved), before);
}

}  // namespace
