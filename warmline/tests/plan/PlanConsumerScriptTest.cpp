// Consumer connections of a plan written by ezdxf (consumer_plan.py), in cadhost with the
// plug-in loaded: when the user moves, turns or stretches their trace segment, the
// connections on it keep their fraction of its line and take its new direction, a block that
// pointed against the trace included, while one beside it stays as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

class PlanConsumerScript : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Connections(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {"/usr/bin/python3",
                                            std::string(KEST_TEST_SCRIPTS) + "/consumer_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
        ASSERT_EQ(Connections({"route", written.string()}).exitCode, 0);
    }

    std::filesystem::path written = folder / "connections.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(PlanConsumerScript, ConnectionsOnAnEditedSegmentKeepTheirFractionAndTakeItsDirection) {
    const struct {
        const char* edit;
        const char* script;
    } cases[] = {
        {"moved", "MOVE\n8,0\n\n0,0\n3,4"},
        {"turned", "ROTATE\n8,0\n\n0,0\n30"},
        // The end nearer the pick goes to the change point.
        {"stretched", "CHANGE\n19.5,0\n\n20,10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        Script(std::string("WL_REACT_APPLY\n") + c.script);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult followed =
            Connections({"follow", written.string(), saved.string()});
        EXPECT_EQ(followed.exitCode, 0) << followed.errors;
        EXPECT_EQ(followed.output, "1 ok\n2 ok\n3 ok\n");
    }
}

}  // namespace
