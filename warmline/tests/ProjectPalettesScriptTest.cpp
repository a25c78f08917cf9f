/*
 * Drives the palette set through scripted sessions and reads its state back from the options file
 * once a session has ended. What one run leaves in that file is where the next one starts, so the
 * order of runs within a test matters, and the file is edited only between runs. Script lines that
 * begin with a palette's name in brackets are addressed to that palette, and those meant to be
 * refused are judged by the exit code and the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginSession.h"

namespace {

// The palette state lives in the options file between sessions.
class ProjectPalettesScript : public warmlinetest::PluginSession {
protected:
    // The pattern wants a space after the key, so a longer key with the same beginning does not
    // match. An element such as <ActivePalette a="b">1</ActivePalette> gives "1"; an empty element
    // gives an empty string, while a missing one gives "(none)".
    std::string Option(const std::string& key) const {
        std::smatch found;
        // The match refers into this string, so it needs a named copy that outlives the search.
        const std::string text = Options();
        if (!std::regex_search(text, found, std::regex("<" + key + " [^>]*>([^<]*)</" + key + ">")))
            return "(none)";
        return found[1];
    }

    // Replaces just the captured value and leaves the tag and its attributes alone. The key must
    // already be in the file: a missing one fails the check and is not added.
    void SetOption(const std::string& key, const std::string& value) const {
        std::string text = Options();
        std::smatch found;
        ASSERT_TRUE(std::regex_search(text, found, std::regex("<" + key + " [^>]*>([^<]*)</")));
        text.replace(static_cast<std::size_t>(found.position(1)),
                     static_cast<std::size_t>(found.length(1)), value);
        kest::testing::WriteBytes(data() / "Настройки.xml", text);
    }

    std::string Options() const { return kest::testing::ReadBytes(data() / "Настройки.xml"); }

    void RunScript(const std::string& lines) {
        Script(lines);
        const kest::testing::ProgramResult result = Run();
        // A failed run returns here, before the field below is updated.
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        output = result.output;
    }

    // The errors of a script that must fail.
    std::string Refused(const std::string& lines) {
        Script(lines);
        const kest::testing::ProgramResult result = Run();
        EXPECT_NE(result.exitCode, 0) << result.output;
        return result.errors;
    }

    std::string output;
};

TEST_F(ProjectPalettesScript, TheShownPalettesAreShownAgainAtTheNextStartOnTheirStoredTab) {
    RunScript("");
    EXPECT_EQ(Option("ShowProjPalette"), "false");
    EXPECT_EQ(Option("ActivePalette"), "0");

    // The command given twice must leave the set shown, so it does not work as a toggle.
    RunScript("ВЛ_ПРОЕКТ\nВЛ_ПРОЕКТ\n");
    EXPECT_EQ(output.find("Ошибка при отображении палитры!"), std::string::npos) << output;
    EXPECT_EQ(Option("ShowProjPalette"), "true");
    EXPECT_EQ(Option("RollupProjPalette"), "false");
    EXPECT_EQ(Option("ActivePalette"), "0");

    // Started shown and rolled up on "Объекты": unloaded so.
    SetOption("RollupProjPalette", "true");
    SetOption("ActivePalette", "1");
    // With no command in the script, the values have to come through start and unload unchanged.
    RunScript("");
    EXPECT_EQ(Option("ShowProjPalette"), "true");
    EXPECT_EQ(Option("RollupProjPalette"), "true");
    EXPECT_EQ(Option("ActivePalette"), "1");

    // The command shows the set without rolling it up.
    RunScript("ВЛ_ПРОЕКТ\n");
    EXPECT_EQ(Option("RollupProjPalette"), "false");
    EXPECT_EQ(Option("ActivePalette"), "1");
}

TEST_F(ProjectPalettesScript, APaletteOfTheShownSetAnswersTheScriptOnItsTab) {
    // The question mark checks what a control shows, and the same text without it sets the
    // control. The palette's name is matched here in small letters. Tabs count from 0, so 3 is the
    // fourth.
    RunScript("ВЛ_ПРОЕКТ\n[@команды] ?5100/5102=Калорис 5100/5102=Калорис\n");
    EXPECT_EQ(Option("ActivePalette"), "3") << "the answer chose the palette's tab";

    const std::string wrong = Refused("ВЛ_ПРОЕКТ\n[@Команды] ?5100/5102=Команды\n");
    EXPECT_NE(wrong.find("the palette Команды: the control 5100/5102 shows \"Калорис\""),
              std::string::npos)
        << wrong;
}

TEST_F(ProjectPalettesScript, TheShownPaletteIsPicturedEachTimeTheSetShows) {
    // Three showings give three numbered pictures. The answer before the last command moves the
    // set to another tab, hence the different name on the third.
    Script("ВЛ_ПРОЕКТ\nВЛ_ПРОЕКТ\n[@Команды] 5100/5102=Калорис\nВЛ_ПРОЕКТ\n");
    const kest::testing::ProgramResult result =
        Run(KEST_WARMLINE, {"--dialog-pictures", (folder / "pictures").string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    for (const char* picture : {"01-Навигатор.png", "02-Навигатор.png", "03-Команды.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "pictures" / picture)) << picture;
}

TEST_F(ProjectPalettesScript, APaletteOfAHiddenSetTakesNoAnswer) {
    // No command has shown the set in this session, so even a correct check is refused.
    const std::string errors = Refused("[@Команды] ?5100/5102=Калорис\n");
    EXPECT_NE(errors.find("the palette Команды: its palette set is not shown"), std::string::npos)
        << errors;
}

TEST_F(ProjectPalettesScript, TheNotebooksDrawingTemplateIsKept) {
    RunScript("");
    SetOption("AcadTemplatePath", "Сеть.dwt");
    RunScript("ВЛ_ПРОЕКТ\n");
    EXPECT_EQ(Option("AcadTemplatePath"), "Сеть.dwt");
}

}  // namespace
