// Sliding supports laid out by WL_SLSUPPORT_ARRANGE in cadhost on a plan ezdxf wrote
// (slsupport_plan.py): the support standing on the first segment is reused at its middle,
// the trestle segment gets its five from its start, numbered on; a script sets OSMODE by its
// name as a user types it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

class PlanSLSupportScript : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Supports(const std::string& mode,
                                                 const std::filesystem::path& drawing) {
        return kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/slsupport_plan.py", mode,
             drawing.string()},
            std::chrono::seconds(120));
    }

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }

    std::filesystem::path written = folder / "route.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(PlanSLSupportScript, TheArrangementFromAPickedEndReusesAndNamesOn) {
    ASSERT_EQ(Supports("route", written).exitCode, 0);
    Script("OSMODE\n37\nWL_SLSUPPORT_ARRANGE\n0,0");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(run.output.find("Ошибка при расстановке опор"), std::string::npos) << run.output;
    const kest::testing::ProgramResult inspected = Supports("inspect", saved);
    ASSERT_EQ(inspected.exitCode, 0) << inspected.errors;
    const std::string trestle = R"("block": "ВЛ_ОПОРА_ЭСТАКАДА", "name": "ОП-)";
    EXPECT_EQ(
        inspected.output,
        R"([{"block": "ВЛ_НИЗКАЯ_ОПОРА", "name": "", "ord": "Старая", "rotation": 0, "x": 5.0, "y": 0.0}, )"
        "{" +
            trestle +
            R"(1", "ord": "", "rotation": 90.0, "x": 10.0, "y": 3.35}, )"
            "{" +
            trestle +
            R"(2", "ord": "", "rotation": 90.0, "x": 10.0, "y": 7.45}, )"
            "{" +
            trestle +
            R"(3", "ord": "", "rotation": 90.0, "x": 10.0, "y": 10.0}, )"
            "{" +
            trestle +
            R"(4", "ord": "", "rotation": 90.0, "x": 10.0, "y": 12.55}, )"
            "{" +
            trestle +
            R"(5", "ord": "", "rotation": 90.0, "x": 10.0, "y": 16.65}])"
            "\n");
}

}  // namespace
