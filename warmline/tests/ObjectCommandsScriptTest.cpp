// The commands that act on one picked object and the default context menu, run in cadhost on
// a plan written with plan_fixture.py: an object no collection edits gets the CAD program's
// own command for its class (the stand-ins of CadObjectCommands.cpp print what they got).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginSession.h"

namespace {

// A plain line along y = 0 (a trace segment's line has its dialog), a fixed support (no
// kind's editor yet) at (0,20), a plain polyline along y = 40 and a circle at (0,60).
constexpr const char* kPlan = R"({"objects": [
  {"entity": "line", "points": [[0, 0], [10, 0]]},
  {"entity": "insert", "block": "ОПОРА", "points": [[0, 20]], "code": 111, "map": {}},
  {"entity": "polyline", "points": [[0, 40], [10, 40], [10, 50]]},
  {"entity": "circle", "points": [[0, 60]], "radius": 2}
]})";

// The property command's answer to the circle of the plan, whether it was picked beforehand or at
// the prompt.
constexpr const char* kNotObject =
    "Указанный объект не является объектом программы или не имеет свойств для редактирования.";
// Loading the session can print this as well as the menu command, so the tests compare counts
// instead of searching for it once.
constexpr const char* kMenuFailed = "Не удалось загрузить главное меню программы!";

// Counts the places where the part begins. The search moves on by one character, so overlapping
// matches count too: "aa" is found twice in "aaa". The tests use it where a message printed twice
// would be as wrong as one not printed.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ObjectCommands : public warmlinetest::PluginSession {
protected:
    // Turns the JSON plan into plan.dxf before each test. A fatal failure here keeps the test body
    // from running, so no test goes on with a drawing that was not written.
    void SetUp() override {
        PluginSession::SetUp();
        kest::testing::WriteBytes(folder / "plan.json", kPlan);
        const auto made = kest::testing::RunProgram({"/usr/bin/python3", KEST_PLAN_FIXTURE, "write",
                                                     drawing(), (folder / "plan.json").string()});
        ASSERT_EQ(made.exitCode, 0) << made.errors;
    }

    std::string drawing() const { return (folder / "plan.dxf").string(); }

    // The script after a command that loads the drawing's session.
    // With `echo` the prompts show.
    kest::testing::ProgramResult RunOnPlan(const std::string& lines, bool echo = false) const {
        // The session is loaded before the caller's lines run. With no lines the script holds only
        // this command, which gives MenuFailuresOfLoad its baseline.
        Script("WL_REACT_APPLY\n" + lines);
        // The loaded module supplies the BEDIT, PEDIT and PROPERTIES whose printed lines the tests
        // look for.
        std::vector<std::string> more = {"--load", KEST_CAD_OBJECT_COMMANDS, "--open", drawing()};
        if (echo) more.push_back("--echo");
        return Run(KEST_WARMLINE, more);
    }

    // The menu's load failures of a run that does nothing but load the session.
    size_t MenuFailuresOfLoad() const { return Count(RunOnPlan("").output, kMenuFailed); }
};

// The click leaves the object picked and the command on the next line acts on it. A count of one
// shows that the editor opened, and that it did not open twice.
TEST_F(ObjectCommands, ADoubleClickedObjectNoCollectionEditsGetsTheCommandOfItsClass) {
    struct Case {
        const char* click;
        const char* command;
        // The line break in front ties the name to the start of a line; the class after it shows
        // which object the editor received.
        const char* fallback;
    };
    const Case cases[] = {
        {"DBLCLICK 1,20", "WL_BLKREF_DBL_CLICK", "\nBEDIT AcDbBlockReference"},
        {"DBLCLICK 5,40", "WL_POLY_DBL_CLICK", "\nPEDIT AcDbPolyline"},
        {"DBLCLICK 5,0", "WL_LINE_DBL_CLICK", "\nPROPERTIES AcDbLine"},
    };
    // Each case is a run of its own, so a pick from one case cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const auto result = RunOnPlan(std::string(c.click) + "\n" + c.command);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Count(result.output, c.fallback), 1u) << result.output;
    }
}

// All three commands share one run here, since none of them should leave anything for the next.
TEST_F(ObjectCommands, ADoubleClickCommandWithNothingPickedDoesNothing) {
    const auto result = RunOnPlan("WL_BLKREF_DBL_CLICK\nWL_POLY_DBL_CLICK\nWL_LINE_DBL_CLICK");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    for (const char* fallback : {"\nBEDIT", "\nPEDIT", "\nPROPERTIES"})
        EXPECT_EQ(result.output.find(fallback), std::string::npos) << fallback << result.output;
}

TEST_F(ObjectCommands, ThePropertyCommandOpensTheEditorOfThePickedObjectsClass) {
    struct Case {
        const char* script;
        const char* expected;
    };
    // The first four cases pick before the command. The last one picks nothing, so its point
    // answers the command's prompt. The circle has its centre at (0,60) and radius 2, so 2,60 lies
    // on it.
    const Case cases[] = {
        {"PICK 1,20\nВЛ_СВОЙСТВА_ОБЪЕКТА", "\nBEDIT AcDbBlockReference"},
        {"PICK 5,40\nВЛ_СВОЙСТВА_ОБЪЕКТА", "\nPEDIT AcDbPolyline"},
        {"PICK 5,0\nВЛ_СВОЙСТВА_ОБЪЕКТА", "\nPROPERTIES AcDbLine"},
        {"PICK 2,60\nВЛ_СВОЙСТВА_ОБЪЕКТА", kNotObject},
        {"ВЛ_СВОЙСТВА_ОБЪЕКТА\n2,60", kNotObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto result = RunOnPlan(c.script);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Count(result.output, c.expected), 1u) << result.output;
    }
}

// With two objects picked the command takes neither and asks. The answer 5,40 names the polyline,
// so the message for the circle must not appear. Echo is on because the prompt is looked for in
// the output.
TEST_F(ObjectCommands, ThePropertyCommandAsksOnceForOneOfSeveralPickedObjects) {
    const auto result = RunOnPlan("PICK 5,40\nPICK 2,60\nВЛ_СВОЙСТВА_ОБЪЕКТА\n5,40", true);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, "Укажите объект на чертеже:"), 1u) << result.output;
    EXPECT_NE(result.output.find("\nPEDIT"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(kNotObject), std::string::npos) << result.output;
}

TEST_F(ObjectCommands, ThePropertyCommandGivenUpPrintsTheUserAbort) {
    // The last character is Escape, given as the answer to the prompt. Giving up has its own
    // message and must not be reported as a wrong object.
    const auto result = RunOnPlan("ВЛ_СВОЙСТВА_ОБЪЕКТА\n\x1b", true);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, "Укажите объект на чертеже:"), 1u) << result.output;
    EXPECT_EQ(Count(result.output, "\nКоманда прервана пользователем."), 1u) << result.output;
    EXPECT_EQ(result.output.find(kNotObject), std::string::npos) << result.output;
}

TEST_F(ObjectCommands, TheMenuCommandReloadsThePartialMenuOfTheMenuFolder) {
    warmlinetest::BreakMenu(data());
    // Taken after the menu is broken, so it holds what loading alone prints with that menu. The
    // command must add exactly one failure: if loading prints one, the run below prints two.
    const size_t ofLoad = MenuFailuresOfLoad();
    auto result = RunOnPlan("ВЛ_МЕНЮ");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, kMenuFailed), ofLoad + 1) << result.output;
    // A menu that can be read takes the place of the broken one. The next run reads it both at
    // loading and in the command, so the count must fall to zero, not just to the baseline.
    kest::testing::WriteBytes(data() / "Меню" / "WL(AutoCAD 2014).cuix",
                              "<PartialMenu Group=\"КАЛОРИС\"/>");
    result = RunOnPlan("ВЛ_МЕНЮ");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, kMenuFailed), 0u) << result.output;
}

TEST_F(ObjectCommands, WithNothingPickedARightClickOffersTheFiveItemsOfThePlugin) {
    const auto result = RunOnPlan("RIGHTCLICK");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The menu is compared as one text, so the order of the items, their separators and the empty
    // check marks are tested together with the captions.
    EXPECT_NE(result.output.find("\n  [ ] О программе...\n  ---\n  [ ] Загрузить ленту\n"
                                 "  [ ] Блокнот проекта...\n  ---\n  [ ] Конструктор изделий\n"
                                 "  ---\n  [ ] Настройки..."),
              std::string::npos)
        << result.output;
}

TEST_F(ObjectCommands, EachMenuItemTypesItsCommand) {
    struct Case {
        const char* caption;
        // The lines after the pick: the command's own answers.
        const char* after;
        // The closing line break belongs to the match: without it "Command: ВЛ" would also be
        // found in "Command: ВЛ_ПРОЕКТ".
        const char* typed;
    };
    // Four of the five items; the ribbon's item does not run its command at once and has its own
    // test below.
    const Case cases[] = {
        {"О программе...", "[Cancel]", "Command: ВЛ\n"},
        {"Блокнот проекта...", "", "Command: ВЛ_ПРОЕКТ\n"},
        {"Конструктор изделий", "\x1b", "Command: ВЛ_ИЗДЕЛИЕ\n"},
        {"Настройки...", "[Cancel]", "Command: ВЛ_ОПЦ\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto result = RunOnPlan(std::string("RIGHTCLICK ") + c.caption + "\n" + c.after);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Count(result.output, c.typed), 1u) << result.output;
    }
}

// A menu that cannot be read shows when the menu command runs.
TEST_F(ObjectCommands, TheMenuItemOfTheRibbonLeavesItsCommandWaitingForConfirmation) {
    warmlinetest::BreakMenu(data());
    const size_t ofLoad = MenuFailuresOfLoad();
    // No line break follows the item, so the typed command is never confirmed and the count stays
    // at the baseline.
    auto result = RunOnPlan("RIGHTCLICK Загрузить ленту");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, kMenuFailed), ofLoad) << result.output;
    // The script differs from the one above only by the final line break, which acts as Enter. The
    // command now runs and adds its one failure.
    result = RunOnPlan("RIGHTCLICK Загрузить ленту\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Count(result.output, "Command: ВЛ_МЕНЮ\n"), 1u) << result.output;
    EXPECT_EQ(Count(result.output, kMenuFailed), ofLoad + 1) << "Enter ran it\n" << result.output;
}

}  // namespace
