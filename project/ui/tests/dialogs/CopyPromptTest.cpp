/*
 * Checks the copy prompt's results and which language template it uses. Most tests run the PRJCOPY
 * command from a script in a separate cadhost process and judge by exit code and printed text; the
 * last ones work inside the test process, on its own interaction queue and interface language.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/testing/TempFolder.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/dialogs/CopyPromptDlg.h"
#include "project/ui/files/FileRenamer.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/tests/CadhostRun.h"

namespace {

TEST(CopyPrompt, AnswersGiveYesNoOrCancel) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    // The numbers are the Windows button ids: 6 is IDYES, 7 is IDNO, 2 is IDCANCEL. Plain OK means
    // yes; with the box ticked, named by caption or by id 121, OK means no.
    const Case cases[] = {
        {"[OK]", "Copy prompt: 6"},       {"[OK] \"Присоединить к проекту\"=1", "Copy prompt: 7"},
        {"[OK] 121=1", "Copy prompt: 7"}, {"[Cancel]", "Copy prompt: 2"},
        {"[Отмена]", "Copy prompt: 2"},
    };
    for (const Case& c : cases) {
        kest::testing::TempFolder folder;
        const auto result =
            projectuitest::RunScript(folder.Path(), std::string("PRJCOPY\n") + c.answer + "\n");
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_NE(result.output.find(c.shown), std::string::npos) << c.answer << result.output;
    }
}

// Template 129 accepts its answer and prints 6, then the answer meant for 130 fails the run. Both
// checks are needed: the exit code alone could come from the first prompt.
TEST(CopyPrompt, ARussianSessionShowsTheRussianTemplate) {
    kest::testing::TempFolder folder;
    // The English template's caption is another: naming the Russian one must match.
    const auto result =
        projectuitest::RunScript(folder.Path(), "PRJCOPY\n[OK@129]\nPRJCOPY\n[OK@130]\n");
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Copy prompt: 6"), std::string::npos) << result.output;
}

TEST(CopyPrompt, AnUnansweredPromptFailsTheScript) {
    kest::testing::TempFolder folder;
    const auto result = projectuitest::RunScript(folder.Path(), "PRJCOPY\n");
    EXPECT_NE(result.exitCode, 0) << result.output;
}

}  // namespace

namespace {

// The language goes back to Russian before DoModal, so answering template 130 succeeds only if the
// constructor made the choice. The switch back also keeps later tests in this process in Russian.
TEST(CopyPrompt, TheEnglishTemplateIsTakenWhenEnglishIsSetBeforeTheDialogIsMade) {
    auto& interaction = platform::Interaction::instance();
    interaction.Reset();
    const kest::project::ModuleResources resources;
    kest::project::InitLanguageUI(languagePack::Localization::English);
    kest::project::CProjCopyPromptDlg english;
    kest::project::InitLanguageUI(languagePack::Localization::Russian);
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"OK", {{L"121", L"1"}}, L"130"));
    EXPECT_EQ(english.DoModal(), IDNO);
    // An answer that did not fit the dialog would be recorded here.
    EXPECT_TRUE(interaction.TakeAnswerFaults().empty());
    interaction.Reset();
}

TEST(ModuleEntry, TheLoadedModuleRegistersItsRenamer) {
    EXPECT_NE(dynamic_cast<kest::project::CFileRenamer*>(kest::project::GetFileRenamer()), nullptr);
}

}  // namespace
