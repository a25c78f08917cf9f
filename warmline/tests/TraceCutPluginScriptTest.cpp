// The cross-section commands in the plug-in itself, over the tests' data folder: the editor
// comes from the plug-in's resources, opens on the library's first project, and its Cancel
// writes the project it made into the data folder's projects file, which ElementTree reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PluginSession.h"

namespace {

class TraceCutPluginScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive);
    }
};

TEST_F(TraceCutPluginScript, TheEditorsCancelWritesTheProjectItMadeForTheTemplate) {
    Script(
        "WL_TRACE_CUT\n[139@175] ?216=\"Непроходной канал\" ?224=\"Разрез 1\"\n"
        "[Cancel@175] ?224=Новый_1");
    const auto run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3",
         std::string(KEST_TEST_SCRIPTS) + "/../trace-cut-drawing/tests/section_commands.py",
         "projects", (data() / "Разрезы трасс" / "Сечения трассы.xml").string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // The new project's first net is not marked yet, so only its support is written.
    EXPECT_EQ(read.output,
              "Непроходной канал Разрез 1 Т1\n"
              "Непроходной канал Новый_1  Опора\n");
}

TEST_F(TraceCutPluginScript, TheLoadOfADrawingWithoutSectionsIsEscaped) {
    Script("WL_LOAD_TRACE_CUT\n100,100\n\x1b");
    const auto run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Команда прервана пользователем."), std::string::npos) << run.output;
}

}  // namespace
