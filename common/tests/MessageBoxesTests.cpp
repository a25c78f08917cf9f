/*
 * Shows the message boxes through the Interaction recorder, which keeps the type, text and caption
 * of a box and supplies queued answers in place of a user. The recorder is shared by the process,
 * so the fixture clears it before and after a test.
 */
#include <gtest/gtest.h>

#include "common/system/MessageBoxes.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"

namespace {

using platform::Interaction;

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override { Interaction::instance().Reset(); }
    void TearDown() override { Interaction::instance().Reset(); }

    // Needs at least one box shown since the last Reset, as back() on an empty list is undefined.
    static platform::ShownMessage Last() { return Interaction::instance().ShownMessages().back(); }
};

TEST_F(MessageBoxes, EachBoxHasItsButtonsAndIcon) {
    cmnMsgOut::WarningBox(L"Внимание");
    EXPECT_EQ(Last().type, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(Last().text, L"Внимание");
    EXPECT_EQ(Last().caption, AfxGetAppName());
    cmnMsgOut::InfoBox(L"Сведения");
    EXPECT_EQ(Last().type, MB_OK | MB_ICONINFORMATION);
    cmnMsgOut::ErrBox(L"Ошибка");
    EXPECT_EQ(Last().type, MB_OK | MB_ICONERROR);
    cmnMsgOut::QuestionBox(L"Продолжить?", true);
    EXPECT_EQ(Last().type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1);
    cmnMsgOut::QuestionBox(L"Продолжить?", false);
    EXPECT_EQ(Last().type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    // No answer is queued, so the default button, No, is taken.
    EXPECT_FALSE(cmnMsgOut::AskDelete());
    EXPECT_EQ(Last().text, L"Подтвердите удаление?");
    EXPECT_EQ(Last().type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

TEST_F(MessageBoxes, OnlyYesAnswersTrue) {
    const struct {
        int answer;
        bool yes;
    } cases[] = {{IDYES, true}, {IDNO, false}, {IDCANCEL, false}, {IDOK, false}};
    for (const auto& c : cases) {
        // A box uses up one queued answer, hence one is queued for each of the two questions. IDOK
        // and IDCANCEL must not count as consent.
        Interaction::instance().QueueMessageBoxAnswer(c.answer);
        EXPECT_EQ(cmnMsgOut::QuestionBox(L"?", true), c.yes) << c.answer;
        Interaction::instance().QueueMessageBoxAnswer(c.answer);
        EXPECT_EQ(cmnMsgOut::AskDelete(), c.yes) << c.answer;
    }
    // Enter at once takes the default button.
    EXPECT_FALSE(cmnMsgOut::QuestionBox(L"?", false));
    EXPECT_TRUE(cmnMsgOut::QuestionBox(L"?", true));
}

}  // namespace
