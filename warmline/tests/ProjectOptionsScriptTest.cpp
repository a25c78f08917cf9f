/*
 * Runs the options command on a drawing with a scripted dialog answer, then looks at the disk to
 * see where the settings went. The set-up has the program itself save two drawings, lists one of
 * them in a project file and names that project in the data folder's solution. Two tests first put
 * an obstacle on the settings path. The run is expected to exit with 0 even when nothing is saved,
 * so the files left behind and the printed text tell the outcomes apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginSession.h"

namespace {

// A drawing listed in a project of the data folder's solution, or one outside it.
class ProjectOptionsScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        std::filesystem::create_directories(project);
        // A drawing of the plug-in's own making.
        for (const std::filesystem::path& drawing : {listed, other}) {
            // A fatal failure here also keeps the test body from running, so no test goes on
            // without its drawings.
            const kest::testing::ProgramResult made =
                Run(KEST_WARMLINE, {"--save", drawing.string()});
            ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        }
        // The other drawing appears nowhere in this list, which is what puts it outside the
        // projects.
        kest::testing::WriteBytes(
            project / "Сеть.prj",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\n"
            "<info><description/><timeshtamp/></info>\n"
            "<stamp><develop/><zav-group/><glav-spec/><nach-otdela/><n-control/><gip/><code/>"
            "<project1/><project2/><desc1/><desc2/><name1/><name2/><stadia/><list/><listov/>"
            "<company1/><company2/></stamp>\n"
            "<files><file name=\"план.dxf\" path=\"" +
                listed.string() + "\" desc=\"\"/></files>\n<add-data/>\n</project>\n");
        kest::testing::WriteBytes(data() / "Проекты.xml",
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n"
                                  "<project name=\"Сеть\">\r\n<path>" +
                                      (project / "Сеть.prj").string() +
                                      "</path>\r\n</project>\r\n</solution>\r\n");
    }

    // The script has to be written before the run that reads it. With "[OK]" it holds two lines,
    // the command and then the answer to its dialog.
    kest::testing::ProgramResult Advanced(const std::filesystem::path& drawing,
                                          const std::string& answer) {
        Script("ВЛ_ОПЦ_ВСЕ\n" + answer + "\n");
        return Run(KEST_WARMLINE, {"--open", drawing.string()});
    }

    // Members are initialised in the order they are declared, so the project folder must stay
    // above the listed drawing built from it.
    std::filesystem::path project = folder / "Проект";
    std::filesystem::path listed = project / "план.dxf";
    std::filesystem::path other = folder / "другой.dxf";
};

TEST_F(ProjectOptionsScript, OptionsOfADrawingOfAProjectGoToItsConfigurationFolder) {
    const kest::testing::ProgramResult result = Advanced(listed, "[OK]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(project / "Конфигурация" / "Настройки.xml"))
        << result.output;
}

TEST_F(ProjectOptionsScript, ADrawingOutsideTheProjectsMakesNoConfigurationFolder) {
    const kest::testing::ProgramResult result = Advanced(other, "[OK]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The folder itself must be absent here, a stricter check than for a cancelled dialog, where
    // only the file must be missing.
    EXPECT_FALSE(std::filesystem::exists(project / "Конфигурация"));
}

TEST_F(ProjectOptionsScript, ACancelledDialogSavesNothing) {
    const kest::testing::ProgramResult result = Advanced(listed, "[Cancel]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Opening the project's drawing looks into the folder, which makes it.
    EXPECT_FALSE(std::filesystem::exists(project / "Конфигурация" / "Настройки.xml"));
}

TEST_F(ProjectOptionsScript, AFailedSaveIsSaidWithTheFile) {
    const std::filesystem::path target = project / "Конфигурация" / "Настройки.xml";
    // A folder bearing the settings file's own name: the configuration folder exists, yet no file
    // can be written at that path.
    std::filesystem::create_directories(target);
    const kest::testing::ProgramResult result = Advanced(listed, "[OK]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The message joins its last two parts with backslashes after the host's own project path, so
    // the text is put together by hand and not taken from the target path.
    EXPECT_NE(result.output.find("Не удалось сохранить настройки в " + project.string() +
                                 "\\Конфигурация\\Настройки.xml!"),
              std::string::npos)
        << result.output;
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST_F(ProjectOptionsScript, AConfigurationFolderThatCannotBeMadeKeepsTheOptionsUnsaidAndUnsaved) {
    // A file where the folder would go.
    kest::testing::WriteBytes(project / "Конфигурация", "файл");
    const kest::testing::ProgramResult result = Advanced(listed, "[OK]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // No message is expected in this case, unlike the failed save above; the blocking file must
    // also keep its content.
    EXPECT_EQ(result.output.find("Не удалось сохранить настройки"), std::string::npos)
        << result.output;
    EXPECT_EQ(kest::testing::ReadBytes(project / "Конфигурация"), "файл");
}

}  // namespace
