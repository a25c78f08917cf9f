/*
 * Drives the template dialog through the DZTMPL command and checks both what the command prints
 * and the template file it saves. A TemplateRun does the whole session in its constructor; the
 * tests then read its result, its Outline or the raw text of one section. The mode line picks the
 * situation: setup edits the file templates, select chooses one for a cellar, auto applies one
 * without the dialog, none has no cellar and data opens the section data dialog. As in the other
 * dialog tests, one line of answers serves one dialog or question.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dezudi/tests/DialogScript.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

using dezuditest::RunDialogScript;
using dezuditest::Shows;

// The outline of the sample file when nothing has changed. The number after a template's name is
// its version, U is a union with its members, and P gives a section's title and height.
const char* const kUntouched =
    "Подвал А 3: U(Подвал А: P(A 10,000000), P(B 20,000000), "
    "P(C 30,500000))\nПодвал Б 3: U(Подвал Б: P(D 15,000000))\n";

// Runs the template dialog on the sample templates; the file templates are saved to a file
// of its own afterwards, read back by an independent reader.
struct TemplateRun {
    // The command reads its setup by line, so empty arguments still take up a line. With refused
    // set, the run is expected to end with a nonzero exit code, which is how a test shows that a
    // scripted step was not possible.
    TemplateRun(const std::string& mode, const std::string& name, const std::string& drawing,
                const std::string& answers, const char* showUnion = "0", bool refused = false) {
        result = RunDialogScript("DZTMPL\n" + mode + "\n" + name + "\n" + drawing + "\n" +
                                 showUnion + "\n" + file.string() + "\n" + answers + "\n");
        // A constructor cannot use gtest's ASSERT macros, so a failed run is recorded here and the
        // test goes on to its own checks.
        EXPECT_EQ(result.exitCode != 0, refused) << answers << result.output << result.errors;
    }
    std::string Outline() const {
        const auto oracle = dbtest::RunScript("template_oracle.py", {"outline", file.string()});
        EXPECT_EQ(oracle.exitCode, 0) << oracle.output << oracle.errors;
        // The reader ends its outline with a line of layers. Only an empty one is cut off, so that
        // expected texts can leave it out while layers that are unexpectedly present still make
        // the comparison fail.
        const std::string layers = "layers: \n";
        std::string text = oracle.output;
        if (text.ends_with(layers)) text.resize(text.size() - layers.size());
        return text;
    }
    // The saved file from the section of the title to the next one's, empty when the
    // sections are not in that order.
    std::string SectionText(const std::string& title, const std::string& next) const {
        const std::string bytes = kest::testing::ReadBytes(file);
        const size_t from = bytes.find("<title>" + title + "</title>");
        const size_t to = bytes.find("<title>" + next + "</title>");
        // Both searches can fail. A missing title gives npos, which is not less than anything, so
        // the first condition rejects it; a missing next title would pass that condition and needs
        // the second. Callers then search an empty text and fail.
        return from < to && to != std::string::npos ? bytes.substr(from, to - from) : "";
    }
    // The folder has to be declared before the file: members are initialised in the order of
    // declaration, and the path is built from the folder.
    dbtest::TempFolder folder;
    std::filesystem::path file = folder / "cellars.xml";
    kest::testing::ProgramResult result;
};

TEST(TemplateDialog, SectionsMoveWithTheirSelectionAndNotPastTheEnds) {
    struct Case {
        const char* keys;
        const char* sections;
    };
    // 119 moves the selected section down and 118 moves it up, like Ctrl+Down and Ctrl+Up. A move
    // past an end does nothing: B goes up once with the first 118= and stays first with the
    // second. In the last case the plain arrow goes from A to B, so it is B that 119= moves.
    const Case cases[] = {
        {"112=A 112={Ctrl+Down}", "P(B 20,000000), P(A 10,000000), P(C 30,500000)"},
        // The moved section stays selected, so it moves on.
        {"112=A 112={Ctrl+Down} 112={Ctrl+Down}", "P(B 20,000000), P(C 30,500000), P(A 10,000000)"},
        {"112=C 112={Ctrl+Up} 112={Ctrl+Up}", "P(C 30,500000), P(A 10,000000), P(B 20,000000)"},
        {"112=C 112={Ctrl+Down} 112=A 112={Ctrl+Up}",
         "P(A 10,000000), P(B 20,000000), P(C 30,500000)"},
        {"112=B 119=", "P(A 10,000000), P(C 30,500000), P(B 20,000000)"},
        {"112=B 118= 118=", "P(B 20,000000), P(A 10,000000), P(C 30,500000)"},
        // Arrows without Ctrl only move the selection.
        {"112=A 112={Down} 119=", "P(A 10,000000), P(C 30,500000), P(B 20,000000)"},
    };
    for (const Case& c : cases) {
        const TemplateRun run("setup", "", "", std::string("[OK@9] ") + c.keys);
        EXPECT_TRUE(Shows(run.result, "Templates: 1")) << c.keys << run.result.output;
        EXPECT_NE(run.Outline().find(std::string("U(Подвал А: ") + c.sections + ")"),
                  std::string::npos)
            << c.keys << run.Outline();
    }
}

TEST(TemplateDialog, AMoveSwapsTheWholeSectionsDataKeysIncluded) {
    const TemplateRun run("setup", "", "", "[OK@9] 112=A 112={Ctrl+Down}");
    // SectionText is empty unless its two sections stand in the given order, so the two searches
    // below prove the new order B, A, C as well as the data type that went along with each
    // section.
    EXPECT_TRUE(Shows(run.result, "Templates: 1")) << run.result.output;
    // A's row shows text (0), B's length and slope (6).
    EXPECT_NE(run.SectionText("B", "A").find("data_type=\"6\""), std::string::npos);
    EXPECT_NE(run.SectionText("A", "C").find("data_type=\"0\""), std::string::npos);
}

TEST(TemplateDialog, SectionsAreAddedEditedAndDeletedByKeysAndButtons) {
    struct Case {
        const char* answers;
        const char* sections;
    };
    // Insert and 116 add a section, F2 edits one, and Delete and 115 remove one after a question.
    // A new section goes to the end with the default height 15. Where the expected text ends in
    // two brackets, the second closes the union and proves that nothing follows C.
    const Case cases[] = {
        {"[OK@9] 112={Insert}\n[OK@104] \"Название\"=Ввод",
         "P(A 10,000000), P(B 20,000000), P(C 30,500000), P(Ввод 15,000000)"},
        {"[OK@9] 116=\n[Отмена@104] \"Название\"=Ввод",
         "P(A 10,000000), P(B 20,000000), P(C 30,500000))"},
        {"[OK@9] 112=B 112={F2}\n[OK@104] \"Название\"=Бэ",
         "P(A 10,000000), P(Бэ 20,000000), P(C 30,500000)"},
        {"[OK@9] 112=B 112={Delete}\n[Yes]", "P(A 10,000000), P(C 30,500000))"},
        {"[OK@9] 112=B 115=\n[No]", "P(A 10,000000), P(B 20,000000), P(C 30,500000))"},
    };
    for (const Case& c : cases) {
        const TemplateRun run("setup", "", "", c.answers);
        EXPECT_NE(run.Outline().find(std::string("U(Подвал А: ") + c.sections), std::string::npos)
            << c.answers << run.Outline();
    }
}

TEST(TemplateDialog, TheDeleteQuestionNamesTheSectionAndTheTemplate) {
    // The delete button 115 belongs to the section list, while 111/Delete acts on the template
    // selected in the list. Both ask first.
    const TemplateRun section("setup", "", "", "[OK@9] 112=B 115=\n[No]");
    EXPECT_TRUE(Shows(section.result, "Удалить раздел \"B\"?")) << section.result.output;
    const TemplateRun kept("setup", "", "", "[OK@9] 111/1=\"Подвал Б\" 111/Delete=\n[No]");
    EXPECT_TRUE(Shows(kept.result, "Удалить шаблон \"Подвал Б\"?")) << kept.result.output;
    EXPECT_EQ(kept.Outline(), kUntouched);
    const TemplateRun deleted("setup", "", "", "[OK@9] 111/1=\"Подвал Б\" 111/Delete=\n[Yes]");
    EXPECT_EQ(deleted.Outline(),
              "Подвал А 3: U(Подвал А: P(A 10,000000), P(B 20,000000), "
              "P(C 30,500000))\n");
}

TEST(TemplateDialog, ANewTemplateHasOneUnionOfItsNameAndNoSections) {
    // The name is typed into the new list entry itself and takes effect with Enter. The union gets
    // the same name, and the template has version 3.
    const TemplateRun run("setup", "", "", "[OK@9] 111/New= 111/1/1=Новый 111/1/1={Enter}");
    EXPECT_EQ(run.Outline(), std::string(kUntouched) + "Новый 3: U(Новый: )\n");
}

TEST(TemplateDialog, ANewTemplateNamedLikeAnotherAsksBeforeReplacingIt) {
    const char* const typed = "[OK@9] 111/New= 111/1/1=\"Подвал Б\" 111/1/1={Enter}";
    const TemplateRun kept("setup", "", "", std::string(typed) + "\n[No]");
    EXPECT_TRUE(Shows(kept.result, "Заменить шаблон \"Подвал Б\"?")) << kept.result.output;
    EXPECT_EQ(kept.Outline(), kUntouched);
    // Replacing does not merge: the section D of the old template is gone, and what stays is the
    // empty new one.
    const TemplateRun replaced("setup", "", "", std::string(typed) + "\n[Yes]");
    EXPECT_EQ(replaced.Outline(),
              "Подвал А 3: U(Подвал А: P(A 10,000000), P(B 20,000000), "
              "P(C 30,500000))\nПодвал Б 3: U(Подвал Б: )\n");
    // The list shows the name once: the next entry down is the end of the list.
    const TemplateRun once("setup", "", "", std::string(typed) + " 111/1=#3\n[Yes]", "0", true);
    // The run above is meant to stop, hence its refused flag, and the error text shows that it
    // stopped at the missing row and not earlier.
    EXPECT_NE(once.result.errors.find("has no row \"#3\""), std::string::npos)
        << once.result.errors;
}

TEST(TemplateDialog, TheUnionDialogRenamesTheTemplate) {
    // Changing the name of the union changes the template's name with it, so the outline shows the
    // new name twice.
    const TemplateRun run("setup", "", "", "[OK@9] 111/1=\"Подвал А\" 114=\n[OK@114] 9857=Новое");
    EXPECT_EQ(run.Outline(),
              "Новое 3: U(Новое: P(A 10,000000), P(B 20,000000), "
              "P(C 30,500000))\nПодвал Б 3: U(Подвал Б: P(D 15,000000))\n");
}

TEST(TemplateDialog, CancelKeepsEveryTemplate) {
    // The one [Yes] answers the question about deleting B; the new name is not taken yet, so
    // adding it asks nothing. Both changes are made in the dialog and dropped by its Cancel.
    const TemplateRun run("setup", "", "",
                          "[Отмена@9] 112=B 115= 111/New= 111/1/1=Новый 111/1/1={Enter}\n[Yes]");
    EXPECT_TRUE(Shows(run.result, "Templates: 0")) << run.result.output;
    EXPECT_EQ(run.Outline(), kUntouched);
}

TEST(TemplateDialog, SelectionListsTheDrawingsTemplatesWhenItHasTheName) {
    // The section names tell the sources apart: the drawing's own template has the section Чертёж,
    // the file's templates have A B C or D. The name given is in the drawing, so its list is shown
    // and the union check box keeps its 1.
    const TemplateRun drawing("select", "Подвал Б", "Подвал Б", "[OK@9]", "1");
    EXPECT_TRUE(Shows(drawing.result, "Cellar: template=[Подвал Б] union=1 parts: Чертёж"))
        << drawing.result.output;
    const TemplateRun file("select", "", "Подвал Б", "[OK@9] 111/1=\"Подвал А\"", "1");
    EXPECT_TRUE(Shows(file.result, "Cellar: template=[Подвал А] union=0 parts: A B C"))
        << "a name the list lacks leaves the check box at 0" << file.result.output;
    EXPECT_TRUE(Shows(file.result, "Drawing [Подвал А]: A B C")) << file.result.output;
}

TEST(TemplateDialog, AChosenFileTemplateReplacesTheDrawingsOfItsName) {
    // With no name given the list is the file's, so the template of the same name comes from there
    // and its D replaces Чертёж in the drawing.
    const TemplateRun run("select", "", "Подвал Б", "[OK@9] 111/1=\"Подвал Б\"");
    EXPECT_TRUE(Shows(run.result, "Drawing [Подвал Б]: D")) << run.result.output;
    EXPECT_TRUE(Shows(run.result, "Cellar: template=[Подвал Б] union=0 parts: D"))
        << run.result.output;
}

TEST(TemplateDialog, TheSourceButtonsSwitchTheList) {
    // 148 switches to the file's templates and 168 to the drawing's. Each run starts on the
    // opposite list and picks a name found only in the other, so it would fail without the switch.
    const TemplateRun run("select", "Подвал Б", "Подвал Б", "[OK@9] 148= 111/1=\"Подвал А\"");
    EXPECT_TRUE(Shows(run.result, "Cellar: template=[Подвал А]")) << run.result.output;
    const TemplateRun back("select", "", "Чужой", "[OK@9] 168= 111/1=Чужой");
    EXPECT_TRUE(Shows(back.result, "Cellar: template=[Чужой] union=0 parts: Чертёж"))
        << back.result.output;
}

TEST(TemplateDialog, SetupModeOffersNoSourceButtons) {
    const TemplateRun run("setup", "", "", "[168@9]", "0", true);
    EXPECT_NE(run.result.errors.find("is disabled"), std::string::npos) << run.result.errors;
}

TEST(TemplateDialog, CancelOrNoCellarGivesFalseAndChangesNothing) {
    // The given name X and the check box at 1 must not reach the cellar either. The line break
    // after "parts:" makes sure that no part is listed.
    const TemplateRun cancelled("select", "X", "Подвал Б", "[Отмена@9]", "1");
    EXPECT_TRUE(Shows(cancelled.result, "Cellar: template=[] union=0 parts:\n"))
        << cancelled.result.output;
    EXPECT_TRUE(Shows(cancelled.result, "Templates: 0")) << cancelled.result.output;
    EXPECT_EQ(cancelled.Outline(), kUntouched);
    // No dialog opens: an unanswered one would fail the run.
    const TemplateRun none("none", "Подвал Б", "", "");
    EXPECT_TRUE(Shows(none.result, "Templates: 0")) << none.result.output;
}

TEST(TemplateDialog, WithoutTheDialogTheFileTemplateOfTheNameIsApplied) {
    const TemplateRun named("auto", "Подвал Б", "", "");
    EXPECT_TRUE(Shows(named.result, "Cellar: template=[Подвал Б] union=0 parts: D"))
        << named.result.output;
    EXPECT_TRUE(Shows(named.result, "Drawing [Подвал Б]: D")) << named.result.output;
    // A name that the file lacks falls back to the template with the sections A B C, which is
    // Подвал А.
    const TemplateRun unknown("auto", "Нет такого", "", "");
    EXPECT_TRUE(Shows(unknown.result, "parts: A B C")) << unknown.result.output;
}

TEST(TemplateDialog, EditDataWorksOnACopyAndHandsTheDataBack) {
    // F3 and button 120 both open the data dialog of the selected section. Its two further dialogs
    // take the third and fourth lines of the answers. "Released: []" has to appear after OK and
    // after Cancel alike.
    const TemplateRun taken("setup", "", "",
                            "[OK@9] 112=A 112={F3}\n[OK@119] 138= 150=\n[OK@120] "
                            "147=+Станция\n[OK@120] 147=+Диаметр");
    EXPECT_TRUE(Shows(taken.result, "Released: []")) << taken.result.output;
    EXPECT_NE(taken.SectionText("A", "B").find("<place>Станция</place>"), std::string::npos);
    const TemplateRun cancelled("setup", "", "",
                                "[OK@9] 112=A 120=\n[Отмена@119] 138= 150=\n[OK@120] "
                                "147=+Станция\n[OK@120] 147=+Диаметр");
    EXPECT_TRUE(Shows(cancelled.result, "Released: []")) << cancelled.result.output;
    EXPECT_EQ(cancelled.Outline(), kUntouched);
    // The outline shows only titles and heights, so a change in the data has to be looked for in
    // the bytes of the file.
    EXPECT_EQ(kest::testing::ReadBytes(cancelled.file).find("Станция"), std::string::npos);
}

TEST(TemplateDialog, TheDataTestOpensTheSectionDataDialogAndKeepsTheData) {
    const TemplateRun run("data", "", "", "[Отмена@119]");
    EXPECT_FALSE(Shows(run.result, "Released")) << run.result.output;
}

}  // namespace
