// The notebook palette answered by a script: a file item of the project's tree selected, then
// the title block inserted on its drawing by WL_STAMP, its texts the user's.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/ProjectSession.h"

namespace {

using NotebookScript = warmlinetest::ProjectSession;

// A tree caption as an answer names it: its own slashes escaped.
std::string TreeCaption(std::string text) {
    for (size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 2))
        text.insert(at, "\\");
    return text;
}

TEST_F(NotebookScript, TheFileSelectedInTheTreeGetsTheTitleBlockOfTheStampCommand) {
    const std::string file =
        "Проекты/" + TreeCaption("Сеть [" + projectFile.string() + "]") + "/план.dxf";
    Script("ВЛ_ПРОЕКТ\n[@Навигатор] 5000/5002=\"" + file +
           "\" ?5000/5002=\nWL_STAMP\nБольшой\n0,0\n420,297\n[OK] 102=Иванов 108=ТС-1\n");
    const std::filesystem::path saved = folder / "штамп.dxf";
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", listed.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const kest::testing::ProgramResult read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/title_blocks.py", "inspect",
         saved.string()},
        std::chrono::seconds(120));
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_NE(read.output.find("Разраб.=Иванов"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("Шифр=ТС-1"), std::string::npos) << read.output;
}

}  // namespace
