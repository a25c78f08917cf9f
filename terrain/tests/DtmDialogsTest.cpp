/*
 * Runs the options dialog and the surface dialog in a separate headless session and checks the
 * text that the session prints. Each test gets its own folder and a newly written drawing. Run
 * passes the command, its prompt answers and the bracketed dialog answers as one script. The tests
 * then search the output for the command's summary line or for a message, so a failed check prints
 * the whole output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/TempFolder.h"
#include "terrain/tests/DtmSession.h"

namespace {

using dtmtest::Has;

// The options and surface dialogs answered by scripts in a session. The drawing has faces
// on ГРУНТ, ДНО and ОТКОС and none on ПУСТОЙ.
class DtmDialogs : public ::testing::Test {
protected:
    // Python with ezdxf writes the drawing before each test body. The check is an EXPECT because
    // gtest's ASSERT macros return from the function, which a constructor does not allow. A failed
    // write is therefore reported, but the test body still runs.
    DtmDialogs() {
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c",
             "import sys, ezdxf\n"
             "d = ezdxf.new('R2010')\n"
             "for n in ('ГРУНТ', 'ДНО', 'ОТКОС', 'ПУСТОЙ'):\n"
             "    d.layers.add(n)\n"
             "    if n != 'ПУСТОЙ':\n"
             "        d.modelspace().add_3dface([(0, 0, 1), (1, 0, 1), (0, 1, 1)],"
             " dxfattribs={'layer': n})\n"
             "d.saveas(sys.argv[1])\n",
             drawing.string()},
            std::chrono::seconds(120));
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
    }

    kest::testing::ProgramResult Run(const std::string& script) {
        return dtmtest::RunDialogScript(drawing, script);
    }

    kest::testing::TempFolder folder;
    // Must stay declared after folder: members are initialised in declaration order and this path
    // is built from the folder.
    std::filesystem::path drawing = folder / "faces.dxf";
};

// One script and the text it must print. The expected text is searched for as a substring, so a
// case may name just the part of the summary it is about, as the last one does with the angle
// alone.
struct OptionsCase {
    const char* name;
    const char* answers;
    const char* printed;
};

class CollectOptions : public DtmDialogs, public ::testing::WithParamInterface<OptionsCase> {};

// The scale is 2; the sensitive radius of the task (7) is never touched.
TEST_P(CollectOptions, OkWritesTheTask) {
    // The first two lines start the command and answer its scale with 2; the case's answers
    // follow. An option left off reads -1, and the step is multiplied by the scale even then,
    // which gives -2.
    const auto result = Run(std::string("DTMOPT\n2\n") + GetParam().answers);
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, GetParam().printed)) << result.output;
}

// Angles are typed in degrees and printed in radians: 90 becomes 1.5708 and 30 becomes 0.5236. A
// step of 2,5 at scale 2 becomes 5, and the edits take a decimal comma as well as a point. In the
// refused case [OK] answers the message about 400, then the same dialog is answered again with 60,
// its box still ticked, giving 1.0472.
INSTANTIATE_TEST_SUITE_P(
    Answers, CollectOptions,
    ::testing::Values(
        OptionsCase{"NothingTicked", "[OK@1006]\n",
                    "step=-2 angle=-1.0000 overfall=-1 show=0 radius=7"},
        OptionsCase{"AngleOf90", "[OK@1006] 1021=1 1025=90\n",
                    "step=-2 angle=1.5708 overfall=-1 show=0 radius=7"},
        OptionsCase{"StepTimesScale", "[OK@1006] 1020=1 1024=2,5 \"Показать результат\"=1\n",
                    "step=5 angle=-1.0000 overfall=-1 show=1 radius=7"},
        OptionsCase{"AngleWithOverfall", "[OK@1006] 1021=1 1025=30 1022=1 1026=1.5\n",
                    "step=-2 angle=0.5236 overfall=1.5 show=0 radius=7"},
        // Unticking the step sets its edit back to 0.
        OptionsCase{"StepTickedAndUnticked", "[OK@1006] 1020=1 1024=3 1020=0 1021=1 1025=45\n",
                    "step=-2 angle=0.7854 overfall=-1 show=0 radius=7"},
        OptionsCase{"OutOfRangeRefused", "[OK@1006] 1021=1 1025=400\n[OK]\n[OK@1006] 1025=60\n",
                    "angle=1.0472"}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

// At scale 1 an option that is off shows its plain -1. The typed step of 5 must not survive the
// unticking. After a cancel no summary may appear at all, hence the check that "step=" is absent.
TEST_F(DtmDialogs, TheOptionsOpenWithEveryOptionOffAndCancelPrintsTheAbort) {
    const auto unticked = Run("DTMOPT\n1\n[OK@1006] 1020=1 1024=5 1020=0\n");
    ASSERT_EQ(unticked.exitCode, 0) << unticked.output << unticked.errors;
    EXPECT_TRUE(Has(unticked.output, "step=-1 angle=-1.0000 overfall=-1"))
        << "a value without its box is no option: " << unticked.output;
    const auto cancelled = Run("DTMOPT\n1\n[Cancel@1006]\n");
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.output << cancelled.errors;
    EXPECT_TRUE(Has(cancelled.output, "Команда прервана пользователем.")) << cancelled.output;
    EXPECT_FALSE(Has(cancelled.output, "step="));
}

// The two lines after the command are the stored lists, existing surface first and design second,
// with layers separated by semicolons.
TEST_F(DtmDialogs, StoredLayersWithoutFacesAreDroppedAndOkKeepsTheLists) {
    const auto result = Run("DTMCFG\nГРУНТ;ПУСТОЙ\nДНО\n[OK@1004]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "result=1 existing=ГРУНТ design=ДНО")) << result.output;
}

// ОТКОС is the one layer with faces that is in neither list, so the pool starts with it. ДНО is
// added behind it when deleted from the design list, and the new layers arrive in pool order:
// ГРУНТ;ОТКОС;ДНО.
TEST_F(DtmDialogs, LayersMoveBetweenThePoolAndTheLists) {
    // ДНО goes back to the pool and is chosen again, with ОТКОС, for the existing surface.
    const auto result =
        Run("DTMCFG\nГРУНТ\nДНО\n[OK@1004] 1018/1=ДНО 1018/Delete= 1017/New=\n"
            "[OK@1005] 1019=ОТКОС 1019=+ДНО\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // A layer given back goes to the end of the pool.
    EXPECT_TRUE(Has(result.output, "result=1 existing=ГРУНТ;ОТКОС;ДНО design=")) << result.output;
}

// The empty line leaves the existing list empty. The inner dialog is cancelled, yet the outer one
// still closes with OK because the design list holds ДНО.
TEST_F(DtmDialogs, ACancelledChoiceAddsNothing) {
    const auto result = Run("DTMCFG\n\nДНО\n[OK@1004] 1017/New=\n[Cancel@1005]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "result=1 existing= design=ДНО")) << result.output;
}

// Deleting ДНО empties the second list as well, so OK brings up the message, which [OK] answers,
// and the dialog stays open for the cancel. The summary still shows design=ДНО: the deletion was
// made on the dialog's own state and is not handed back.
TEST_F(DtmDialogs, OkWithBothListsEmptyIsRefusedAndCancelKeepsTheCallersLists) {
    const auto result =
        Run("DTMCFG\n\nДНО\n[OK@1004] 1018/1=ДНО 1018/Delete=\n[OK]\n[Cancel@1004]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "Не задано слоев с 3М-гранями.")) << result.output;
    EXPECT_TRUE(Has(result.output, "Команда прервана пользователем.")) << result.output;
    EXPECT_TRUE(Has(result.output, "result=0 existing= design=ДНО")) << result.output;
}

}  // namespace
