/*
 * Runs the host as a separate program on short scripts and judges it by its exit status and its
 * two output streams. The fixture writes the script, loads the asking module and starts the host;
 * the tests then search the output for what the module printed about the answers it got. A table
 * of wrong scripts covers the refusals, where the script line named in the reason matters as much
 * as the refusal. The last test also needs a drawing, which it builds in this process and saves
 * before the host opens it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// Scripts run with a module whose commands ask: ASKYESNO (a Yes/No box), PICKFILE (an
// open-file dialog), ASKNAME (a dialog of its own), ASKPOINT (a point or the keywords Left
// and Right); it prints what the double-click hit.
class DialogScript : public ::testing::Test {
protected:
    kest::testing::ProgramResult run(const std::string& script,
                                     std::vector<std::string> options = {}) {
        // Written anew at each call, so one test may run several scripts, one after the other.
        kest::testing::WriteBytes(folder / "run.scr", script);
        std::vector<std::string> arguments{KEST_CADHOST, "--load", KEST_ASK_MODULE, "--script",
                                           (folder / "run.scr").string()};
        // Further options follow the fixed ones, such as --save with its file or --echo. The exit
        // status is left to the caller, since some scripts are meant to fail.
        arguments.insert(arguments.end(), options.begin(), options.end());
        return kest::testing::RunProgram(arguments);
    }

    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    kest::testing::TempFolder folder;
};

TEST_F(DialogScript, AMessageBoxIsAnsweredEitherWay) {
    const auto result = run("ASKYESNO\n[No]\nASKYESNO\n[yes]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The search for the second answer starts where the first was found, so "Yes" before "No"
    // would not pass. The second answer is typed [yes] to show that a button's caption is matched
    // in any case.
    const size_t no = result.output.find("Answer: No");
    ASSERT_NE(no, std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Answer: Yes", no), std::string::npos) << result.output;
    EXPECT_TRUE(Has(result.output, "Keep the lines?"));
}

TEST_F(DialogScript, AFileDialogIsAnsweredWithAPathOrCancelled) {
    kest::testing::WriteBytes(folder / "my net.dxf", "x");
    const std::string path = (folder / "my net.dxf").string();
    // The path is quoted because the file's name holds a space; unquoted, the answer would break
    // in two at "my".
    const auto result = run("PICKFILE\n[OK] path=\"" + path + "\"\nPICKFILE\n[Cancel]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "File: " + path)) << result.output;
    EXPECT_TRUE(Has(result.output, "No file")) << result.output;
}

TEST_F(DialogScript, ADialogOfAModuleGetsItsControlValues) {
    const auto result = run("ASKNAME\n[OK] name=\"Труба 1\"\nASKNAME\n[Cancel]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Name: Труба 1")) << result.output;
    EXPECT_TRUE(Has(result.output, "No name")) << result.output;
}

// The reason is a part of the error text, not the whole of it; it carries the script line where
// that line is what the case is about.
struct RefusedCase {
    const char* script;
    const char* reason;
};

// GoogleTest finds this by the type's namespace and shows the reason when a case fails; without it
// the struct would be printed as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.reason; }

// TEST_P needs a fixture that is both a test and a holder of a parameter; joining the two here
// keeps run() and the folder for the refused scripts.
class RefusedDialogScript : public DialogScript, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDialogScript, ExitsNonZeroAndSaysWhy) {
    // The run is asked to save, so that the missing file proves something: the host saves only
    // after the whole script went through, and a refused script leaves no drawing behind.
    const std::string out = (folder / "out.dxf").string();
    const auto result = run(GetParam().script, {"--save", out});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_TRUE(Has(result.errors, GetParam().reason)) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RefusedDialogScript,
    testing::Values(RefusedCase{"ASKYESNO\n[Retry]\n", "has no button [Retry]"},
                    RefusedCase{"ASKNAME\n[Yes]\n", "the dialog NAME: there is no button [Yes]"},
                    RefusedCase{"ASKNAME\n[OK] colour=red\n",
                                "script line 2: the dialog NAME: there is no control colour"},
                    RefusedCase{"PICKFILE\n[OK]\n", "needs a path="},
                    RefusedCase{"ASKYESNO\n[Yes]\n[No]\n", "script line 3: [No] answers no dialog"},
                    RefusedCase{"[OK]\n", "script line 1: [OK] answers no dialog"},
                    RefusedCase{"ASKYESNO\n[Yes\n", "script line 2: bad dialog answer"},
                    // Answers come after the line that opens their dialog, not before.
                    RefusedCase{"[No]\nASKYESNO\n", "script line 1: [No] answers no dialog"},
                    RefusedCase{"ASKYESNO\n",
                                "script line 1: the message box \"Keep the lines?\" was not "
                                "answered"},
                    RefusedCase{"; a comment\nPICKFILE\nASKYESNO\n",
                                "script line 2: the file dialog \"Open\" was not answered"},
                    RefusedCase{"ASKNAME\n", "script line 1: the dialog NAME was not answered"},
                    RefusedCase{"ASKNAME\n[OK@PIPE] name=x\n",
                                "script line 2: the answer [OK@PIPE] name=x is for the dialog "
                                "PIPE, but NAME is shown"},
                    RefusedCase{"ASKPOINT\nabc\n",
                                "script line 2: the prompt \"Point or [Left/Right]: \" refuses "
                                "\"abc\""},
                    RefusedCase{"ASKPOINT\nUp\nASKYESNO\n[Yes]\n",
                                "script line 3: the prompt \"Point or [Left/Right]: \" refuses "
                                "\"ASKYESNO\""},
                    RefusedCase{"ASKPOINT\n[OK]\n", "script line 2: [OK] answers no dialog"},
                    RefusedCase{"ASKFORM\n; the side\n[OK] Сторона=Вверх\n",
                                "script line 3: the dialog FORM: the control Сторона refuses "
                                "\"Вверх\": the drop-down list has no item \"Вверх\""},
                    RefusedCase{"ASKFORM\n[OK] Видимый=да\n",
                                "script line 2: the dialog FORM: the control Видимый refuses "
                                "\"да\": a check box takes 0 or 1"},
                    RefusedCase{"ASKFORM\n[OK] Высота=1\n",
                                "script line 2: the dialog FORM: there is no control Высота"},
                    RefusedCase{"ASKFORM\n[OK@7002]\n",
                                "script line 2: the answer [OK@7002] is for the dialog 7002, but "
                                "FORM is shown"}));

// The first answer sets the controls by their labels, the second sets the same two by the ids 1001
// and 1002, with other values, so that each printed line can come from one answer only.
TEST_F(DialogScript, ADialogOfATemplateIsAnsweredByItsNameInAnyCaseWithControlsByLabelOrId) {
    const auto result =
        run("ASKFORM\n[OK@FORM] Сторона=Справа Видимый=1\nASKFORM\n[OK@form] 1001=Слева "
            "1002=0\nASKFORM\n[Cancel]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Form: Справа 1")) << result.output;
    EXPECT_TRUE(Has(result.output, "Form: Слева 0")) << result.output;
    EXPECT_TRUE(Has(result.output, "No form")) << result.output;
}

TEST_F(DialogScript, TheSameScriptsAnsweredRightlyPass) {
    // Each kind of question gets a right answer here, so that the refusals above are known to come
    // from the answers and not from the commands. The keyword is typed "right" and reaches the
    // module as "Right", the spelling the prompt declares.
    const auto result = run(
        "ASKYESNO\n[Yes@Kest]\nASKNAME\n[OK@NAME] name=x\nASKPOINT\nabc\n1,2\nASKPOINT\nright\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Answer: Yes")) << result.output;
    EXPECT_TRUE(Has(result.output, "Name: x")) << result.output;
    // The refused answer is shown with its prompt; the next line answers the prompt again.
    EXPECT_TRUE(Has(result.output, "Point or [Left/Right]: abc\nInvalid input.")) << result.output;
    EXPECT_TRUE(Has(result.output, "Point: 1,2")) << result.output;
    EXPECT_TRUE(Has(result.output, "Keyword: Right")) << result.output;
}

TEST_F(DialogScript, EchoShowsEachPromptDialogAndBoxWithItsAnswer) {
    const auto result =
        run("ASKPOINT\n3,4\nASKYESNO\n[No]\nASKNAME\n[OK] name=\"a b\"\n", {"--echo"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    for (const char* shown : {"Point or [Left/Right]: 3,4", "[Kest] Keep the lines?: [No]",
                              "dialog NAME: [OK] name=\"a b\""})
        EXPECT_TRUE(Has(result.output, shown)) << shown << "\n" << result.output;
    // Without --echo an accepted answer is not shown beside its prompt. A refused one is shown
    // either way, so this check must use an answer the prompt takes.
    EXPECT_FALSE(Has(run("ASKPOINT\n3,4\n").output, "Point or [Left/Right]: 3,4"));
}

// The line runs from 0,0 to 10,0: the click at 2.5,0 lies on it, the one at 5,30 is 30 units away
// and must still reach the module, with no entity.
TEST_F(DialogScript, ADoubleClickReachesTheModuleWithTheEntityAndPoint) {
    AcDbDatabase database;
    {
        // The block closes the model space again before the drawing is saved. Once appended, the
        // line belongs to the database, so it is closed here and not deleted.
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
        auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
        space->appendAcDbEntity(line);
        line->close();
    }
    const std::string drawing = (folder / "line.dxf").string();
    ASSERT_EQ(database.saveAs(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
    const auto result = run("DBLCLICK 2.5,0\nDBLCLICK 5,30\n", {"--open", drawing});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Double-clicked AcDbLine at 2.5,0")) << result.output;
    EXPECT_TRUE(Has(result.output, "Double-clicked nothing at 5,30")) << result.output;
    // A double-click whose point cannot be read fails the run instead of being passed over.
    EXPECT_EQ(run("DBLCLICK here\n").exitCode, 1);
}

}  // namespace
