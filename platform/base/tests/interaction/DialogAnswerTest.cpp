/*
 * Queues answers on the shared Interaction service, opens message boxes and file dialogs, and
 * checks which answer each takes. An answer names a button and may carry values for controls. One
 * that does not fit is noted as a fault, after which a message box takes its default button and a
 * file dialog is cancelled. Queues, faults and records live in a single instance, so every test
 * depends on the fixture's resets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

using platform::DialogAnswer;
using platform::Interaction;

class DialogAnswerTest : public ::testing::Test {
protected:
    // Reset on both sides: before, against what other tests of the program left behind, and after,
    // so that nothing queued here reaches them.
    void SetUp() override { Interaction::instance().Reset(); }
    void TearDown() override { Interaction::instance().Reset(); }

    static Interaction& service() { return Interaction::instance(); }
};

TEST_F(DialogAnswerTest, ButtonsAreNamedByCaptionInAnyCaseOrByNumber) {
    // A number is taken as it stands, even 1005, which is no standard button. Unknown captions,
    // the empty name, a sign, a number too large and digits followed by a letter give no id.
    const struct {
        std::wstring name;
        std::optional<int> id;
    } cases[] = {
        {L"OK", IDOK},         {L"cancel", IDCANCEL},       {L"YES", IDYES},
        {L"No", IDNO},         {L"Abort", IDABORT},         {L"Retry", IDRETRY},
        {L"Ignore", IDIGNORE}, {L"try again", IDTRYAGAIN},  {L"Continue", IDCONTINUE},
        {L"1005", 1005},       {L"Maybe", std::nullopt},    {L"", std::nullopt},
        {L"-1", std::nullopt}, {L"99999999", std::nullopt}, {L"12a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Interaction::ButtonId(c.name), c.id) << c.name;
}

TEST_F(DialogAnswerTest, EachBoxTypeShowsItsButtonsOnce) {
    EXPECT_EQ(Interaction::Buttons(MB_OK), (std::vector<int>{IDOK}));
    // The icon and default-button flags share one number with the box type and must not change
    // which buttons are found.
    EXPECT_EQ(Interaction::Buttons(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
              (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(Interaction::Buttons(MB_YESNOCANCEL), (std::vector<int>{IDYES, IDNO, IDCANCEL}));
    EXPECT_EQ(Interaction::Buttons(MB_RETRYCANCEL), (std::vector<int>{IDRETRY, IDCANCEL}));
}

TEST_F(DialogAnswerTest, MessageBoxesPressTheNamedButtonAfterTheirOwnAnswersRunOut) {
    // The box's own queue is used up before the dialog answers. Box 1 takes IDCANCEL, box 2 takes
    // No, box 3 takes yes against its default, and box 4 finds nothing left and falls back to its
    // second button.
    service().QueueMessageBoxAnswer(IDCANCEL);
    service().QueueDialogAnswer({L"No", {}});
    service().QueueDialogAnswer({L"yes", {}});
    EXPECT_EQ(AfxMessageBox(L"1", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox(L"2", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox(L"3", MB_YESNO | MB_DEFBUTTON2), IDYES);
    EXPECT_EQ(AfxMessageBox(L"4", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // Running out of answers is no fault; the default simply applies.
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(DialogAnswerTest, AButtonOrControlTheBoxLacksIsAFaultAndTheDefaultIsTaken) {
    // Retry is a known caption, yet a Yes/No box does not show it, so the second button, No, is
    // taken as the default.
    service().QueueDialogAnswer({L"Retry", {}});
    service().QueueDialogAnswer({L"OK", {{L"name", L"x"}}});
    EXPECT_EQ(AfxMessageBox(L"Удалить?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // IDOK is the default here as well, so only the fault shows that the answer with a control was
    // turned down.
    EXPECT_EQ(AfxMessageBox(L"Done", MB_OK), IDOK);
    const std::vector<std::wstring> faults = service().TakeAnswerFaults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], L"the message box \"Удалить?\" has no button [Retry]");
    EXPECT_NE(faults[1].find(L"no controls"), std::wstring::npos);
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(DialogAnswerTest, FileDialogsTakeTheirPathsFromThePathControl) {
    filetest::TempFolder folder;
    std::ofstream(folder.Path() / "net.dxf") << "x";
    service().QueueDialogAnswer({L"OK", {{L"path", folder.Wide("missing.dxf")}}});
    // Button and control names are both matched without regard to case.
    service().QueueDialogAnswer({L"ok", {{L"Path", folder.Wide("net.dxf")}}});
    service().QueueDialogAnswer({L"Cancel", {}});
    CFileDialog first(TRUE, L"dxf", nullptr, OFN_FILEMUSTEXIST);
    // The missing file is refused, as the dialog stays open for the next choice.
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.GetPathName(), folder.Wide("net.dxf").c_str());
    CFileDialog second(FALSE);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(DialogAnswerTest, FileDialogAnswersWithoutAPathOrWithOtherControlsAreFaults) {
    // In turn: OK without a path, a button a file dialog does not have, and a control not called
    // path.
    const DialogAnswer refused[] = {
        {L"OK", {}},
        {L"Yes", {{L"path", L"/tmp/a.dxf"}}},
        {L"OK", {{L"file", L"/tmp/a.dxf"}}},
    };
    for (const DialogAnswer& answer : refused) {
        service().QueueDialogAnswer(answer);
        CFileDialog dialog(FALSE);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << answer.button;
        // Taking the faults empties their list, so the count starts from nothing in the next
        // round.
        EXPECT_EQ(service().TakeAnswerFaults().size(), 1u) << answer.button;
    }
}

TEST_F(DialogAnswerTest, OwnDialogsTakeTheNextAnswerAndAreRecordedByTheirId) {
    service().QueueDialogAnswer({L"OK", {{L"1001", L"12.5"}, {L"name", L"two words"}}});
    // A dialog of the program's own asks by its id and gets the answer as queued, with the
    // controls in their order; applying them is left to the dialog.
    const std::optional<DialogAnswer> answer = service().TakeDialogAnswer(L"IDD_PIPE");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->button, L"OK");
    EXPECT_EQ(answer->controls.size(), 2u);
    EXPECT_EQ(answer->controls[1].second, L"two words");
    // No answer is left, but the id is recorded all the same, as the list below shows.
    EXPECT_FALSE(service().TakeDialogAnswer(L"IDD_ROUTE"));
    EXPECT_EQ(service().ShownDialogs(), (std::vector<std::wstring>{L"IDD_PIPE", L"IDD_ROUTE"}));
}

TEST_F(DialogAnswerTest, AnswersNoDialogTookAreHandedOverOnce) {
    service().QueueDialogAnswer({L"Yes", {}});
    service().QueueDialogAnswer({L"No", {}});
    EXPECT_EQ(AfxMessageBox(L"?", MB_YESNO), IDYES);
    // The first answer went to the box, so just the second is handed over, and asking again yields
    // an empty list.
    const std::vector<DialogAnswer> unused = service().TakeUnusedDialogAnswers();
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_EQ(unused[0].button, L"No");
    EXPECT_TRUE(service().TakeUnusedDialogAnswers().empty());
    EXPECT_EQ(AfxMessageBox(L"?", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

}  // namespace
