// The compensators' properties dialogs, answered as a user does: what a new loop opens with,
// what the loop's dialog refuses and remembers, and what the bellows' dialog writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "warmline/plan-nodes/compensator/CompensatorDialogs.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using platform::DialogAnswer;

class CompensatorDialog : public ::testing::Test {
protected:
    // The interaction object is shared by the whole process. It is reset on both sides of a test,
    // so answers left in the queue and messages already shown do not reach the next one.
    CompensatorDialog() { platform::Interaction::instance().Reset(); }
    ~CompensatorDialog() override { platform::Interaction::instance().Reset(); }

    // The record after the answers; false when the dialog did not end with OK.
    static bool Answer(wl::CompensatorInfo& info, std::vector<DialogAnswer> answers) {
        // A modal dialog does not return until it is closed, so all answers, including those for
        // message boxes it raises, are queued in order before it opens.
        for (DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(std::move(answer));
        return wl::plan::ShowCompensatorDialog(info);
    }

    static std::vector<std::wstring> Messages() {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    static wl::CompensatorInfo Loop() { return {}; }
    static wl::CompensatorInfo Bellows() {
        wl::CompensatorInfo info;
        info.SetType(wl::CompensatorInfoType::kBellows);
        return info;
    }

    // The folder must be declared before the registry override, whose initializer uses its path.
    // Members are destroyed in reverse order, so the override ends while the folder still exists.
    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", (folder.Path() / "registry").string()};
};

TEST_F(CompensatorDialog, ALoopTakesMarkingTextsSideAndSizes) {
    wl::CompensatorInfo info = Loop();
    // Answers are keyed by control id: 117 the marking, 118 the ordinate text, 158 the downward
    // side, 145 the height and 146 the width. The two sizes are typed with a comma and with a
    // point, and both must be read as decimals.
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"К-1"},
                                                   {L"118", L"ПК-1"},
                                                   {L"158", L"1"},
                                                   {L"145", L"2,5"},
                                                   {L"146", L"3.5"}})}));
    EXPECT_EQ(CString(info.GetName()), CString(L"К-1"));
    EXPECT_EQ(CString(info.GetOrdinateText()), CString(L"ПК-1"));
    EXPECT_EQ(info.GetSide(), wl::CompensatorInfoType::kDown);
    EXPECT_DOUBLE_EQ(info.GetHeight(), 2.5);
    EXPECT_DOUBLE_EQ(info.GetWidth(), 3.5);
}

TEST_F(CompensatorDialog, ANewLoopOpensWithTheSizesLastConfirmed) {
    wl::CompensatorInfo first = Loop();
    ASSERT_TRUE(
        Answer(first, {DialogAnswer(L"OK", {{L"117", L"К-1"}, {L"145", L"2.5"}, {L"146", L"4"}})}));
    wl::CompensatorInfo next = Loop();
    // Only the marking is typed here, so 2.5 and 4 can come only from what the first dialog
    // remembered on OK.
    ASSERT_TRUE(Answer(next, {DialogAnswer(L"OK", {{L"117", L"К-2"}})}));
    EXPECT_DOUBLE_EQ(next.GetHeight(), 2.5);
    EXPECT_DOUBLE_EQ(next.GetWidth(), 4.0);
    // A loop with a size of its own keeps its sizes, the zero one too.
    wl::CompensatorInfo own = Loop();
    // One size is enough to count as the loop's own: if the remembered pair were applied, the
    // height would read 2.5 instead of 1.5.
    own.SetHeight(1.5);
    ASSERT_TRUE(Answer(own, {DialogAnswer(L"OK", {{L"117", L"К-3"}, {L"146", L"2"}})}));
    EXPECT_DOUBLE_EQ(own.GetHeight(), 1.5);
}

TEST_F(CompensatorDialog, ASizeOutOfRangeAndABlankMarkingAreRefused) {
    wl::CompensatorInfo info = Loop();
    info.SetName(L"К-1");
    info.SetHeight(1.0);
    info.SetWidth(1.0);
    // Each refusal's box is answered too.
    EXPECT_FALSE(Answer(info, {DialogAnswer(L"OK", {{L"145", L"150"}}), DialogAnswer(L"OK"),
                               DialogAnswer(L"OK", {{L"145", L"2"}, {L"117", L""}}),
                               DialogAnswer(L"OK"), DialogAnswer(L"Отмена")}));
    // No faults means that the queued answers matched what was shown; a missing or extra box would
    // have shifted the sequence.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    const std::vector<std::wstring> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    // Only the start of the text is compared, which leaves the limits in it free to change.
    EXPECT_EQ(messages[0].rfind(L"Введите значение от ", 0), 0u)
        << platform::WideToUtf8(messages[0]);
    EXPECT_EQ(messages[1], L"Введите маркировку П-образного компенсатора!");
    // The height of 2 was acceptable on the second attempt, yet the record still holds 1.0:
    // nothing typed reaches it unless the dialog ends with OK.
    EXPECT_DOUBLE_EQ(info.GetHeight(), 1.0);
    EXPECT_EQ(CString(info.GetName()), CString(L"К-1"));
}

TEST_F(CompensatorDialog, ALoopOfNoKnownSideKeepsItUntilASideIsChecked) {
    wl::CompensatorInfo info = Loop();
    info.SetName(L"К-1");
    info.SetHeight(1.0);
    info.SetWidth(1.0);
    // The value 7 matches none of the side buttons, so the dialog opens with a side it cannot
    // show. Confirming must leave the 7 as it is instead of falling back to a default, and
    // checking button 159 must then replace it with the right side.
    info.SetSide(static_cast<wl::CompensatorInfoType::Side>(7));
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK")}));
    EXPECT_EQ(info.GetSide(), 7);
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"159", L"1"}})}));
    EXPECT_EQ(info.GetSide(), wl::CompensatorInfoType::kRight);
}

TEST_F(CompensatorDialog, TheMarkingTakesTenCharactersAtMost) {
    wl::CompensatorInfo info = Loop();
    info.SetHeight(1.0);
    info.SetWidth(1.0);
    // Eleven characters are typed, the letter, the hyphen and nine digits; the last digit is
    // dropped and the dialog still ends with OK.
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"К-123456789"}})}));
    EXPECT_EQ(CString(info.GetName()), CString(L"К-12345678"));
}

TEST_F(CompensatorDialog, ABellowsTakesItsTextsAndKeepsItsDevices) {
    wl::CompensatorInfo info = Bellows();
    info.GetAddDataMap4M() = {{L"Т1", L"a;b;СКО 100"}, {L"Т2", L"a;;b"}};
    // The bellows' dialog has control ids of its own, 326 for the marking and 359 for the ordinate
    // text. It is not given the devices, so both entries must survive the OK.
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"326", L"С-1"}, {L"359", L"СК"}})}));
    EXPECT_EQ(CString(info.GetName()), CString(L"С-1"));
    EXPECT_EQ(CString(info.GetOrdinateText()), CString(L"СК"));
    EXPECT_EQ(info.GetAddDataMap().size(), 2u);

    wl::CompensatorInfo blank = Bellows();
    // The first OK is refused for the blank marking, the second closes the box, and the dialog is
    // then cancelled.
    EXPECT_FALSE(
        Answer(blank, {DialogAnswer(L"OK"), DialogAnswer(L"OK"), DialogAnswer(L"Отмена")}));
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(Messages().back(), L"Введите маркировку сильфонного компенсатора!");
}

TEST_F(CompensatorDialog, APickWithoutTraceCutsChangesNothingAndCancelKeepsTheRecord) {
    const wl::CompensatorInfo::AddDataMap devices{{L"Т1", L"a;b;СКО-100"}};
    wl::CompensatorInfo info = Bellows();
    info.SetName(L"С-1");
    info.GetAddDataMap4M() = devices;
    // Answer 129 presses the pick button and leaves the dialog open for the next answer. The
    // marking typed together with the cancel must be dropped.
    EXPECT_FALSE(Answer(info, {DialogAnswer(L"129"), DialogAnswer(L"Отмена", {{L"326", L"С-2"}})}));
    EXPECT_EQ(CString(info.GetName()), CString(L"С-1"));
    EXPECT_EQ(info.GetAddDataMap(), devices);
    // The same pick followed by OK takes the new marking, while the devices stay as they were.
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"129"), DialogAnswer(L"OK", {{L"326", L"С-2"}})}));
    EXPECT_EQ(CString(info.GetName()), CString(L"С-2"));
    EXPECT_EQ(info.GetAddDataMap(), devices);
    // This test sets no session host, and the pick then ends without a message.
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

// A drawing whose trace cuts the host collects, none of them at the compensator's point.
struct CutsElsewhere : drafttest::RecordingHost {
    // Returning true with the model untouched reports a successful collection that holds nothing
    // at the compensator's point.
    bool CollectPlanModel(wl::CPlanModel&) override { return true; }
};

TEST_F(CompensatorDialog, APickOffTheTraceCutsSaysSoAndKeepsTheDevices) {
    CutsElsewhere host;
    wl::SetSessionHost(&host);
    const wl::CompensatorInfo::AddDataMap devices{{L"Т1", L"a;b;СКО-100"}};
    wl::CompensatorInfo info = Bellows();
    info.SetName(L"С-1");
    info.GetAddDataMap4M() = devices;
    // The middle OK closes the box raised by the pick, and the last one confirms the dialog.
    const bool confirmed =
        Answer(info, {DialogAnswer(L"129"), DialogAnswer(L"OK"), DialogAnswer(L"OK")});
    // The host lives on this test's stack and must be withdrawn before it goes. This is done ahead
    // of the assertion, because a failing ASSERT returns at once and would leave the session
    // pointing at a destroyed host.
    wl::SetSessionHost(nullptr);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"В трассе не идентифицированы сети!"});
    EXPECT_EQ(info.GetAddDataMap(), devices);
}

}  // namespace
