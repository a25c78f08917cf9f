/*
 * Drives the section freezing dialog and compares the head and work flags of each section
 * afterwards. Most cases go through a script: a command line, one state letter per section from A
 * on, then the dialog's answer; the program's printout holds the dialog's result and the flags.
 * The last two tests call the dialog directly on a cellar without sections and queue the answer in
 * the shared interaction object themselves.
 */
#include <gtest/gtest.h>

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/dialogs/DialogEntries.h"
#include "dezudi/tests/DialogScript.h"
#include "platform/base/interaction/Interaction.h"

namespace {

using dezuditest::RunDialogScript;
using dezuditest::Shows;

// The letters set the starting flags: h freezes the head alone, b both cells, n neither. With
// "hbn" and a plain OK, A drops from head=1 work=0 to 0/0, while B stays at 1/1.
TEST(FreezerDialog, OkFreezesTheTickedSectionsAndUnfreezesTheOthers) {
    struct Case {
        const char* states;
        const char* answer;
        const char* shown;
    };
    const Case cases[] = {
        // A head frozen alone shows a clear box: OK unfreezes both of its cells.
        {"hbn", "[OK@127]", "Freeze: 1\nA head=0 work=0\nB head=1 work=1\nC head=0 work=0"},
        {"hbn", "[OK@127] 176=+A 176=-B 176=+C",
         "Freeze: 1\nA head=1 work=1\nB head=0 work=0\nC head=1 work=1"},
        // Cancel leaves every section as it was.
        {"hbn", "[Отмена@127] 176=+A 176=-B",
         "Freeze: 0\nA head=1 work=0\nB head=1 work=1\nC head=0 work=0"},
    };
    for (const Case& c : cases) {
        const auto result =
            RunDialogScript(std::string("DZFREEZE\n") + c.states + "\n" + c.answer + "\n");
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

TEST(FreezerDialog, ASectionTheCellarLacksFailsTheScriptAndChangesNothing) {
    const auto result = RunDialogScript("DZFREEZE\nbnn\n[OK@127] 176=+D\n");
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.errors.find("the tree has no item \"D\""), std::string::npos) << result.errors;
    EXPECT_TRUE(Shows(result, "Freeze: 0\nA head=1 work=1\nB head=0 work=0")) << result.output;
}

TEST(FreezerDialog, WithoutACellarNothingOpens) {
    const auto result = RunDialogScript("DZFREEZENONE\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "Freeze: 0")) << result.output;
}

TEST(FreezerDialog, AnEmptyCellarShowsAnEmptyTreeAndOkIsTrue) {
    auto& interaction = platform::Interaction::instance();
    // The interaction is one instance for the whole process, so it is reset on both sides of the
    // test; a leftover answer would otherwise reach another dialog.
    interaction.Reset();
    CDezudi cellar(L"KEST_WARMLINE");
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"OK", {}, L"127"));
    EXPECT_TRUE(dezudi::FreezePartsDlg(&cellar));
    EXPECT_TRUE(interaction.TakeAnswerFaults().empty());
    interaction.Reset();
}

TEST(FreezerDialog, NoQueuedAnswerCancels) {
    auto& interaction = platform::Interaction::instance();
    interaction.Reset();
    CDezudi cellar(L"KEST_WARMLINE");
    EXPECT_FALSE(dezudi::FreezePartsDlg(&cellar));
    interaction.Reset();
}

}  // namespace
