// The thermal unit's properties dialog, answered as a user does: what it opens with, what its
// type and form choices enable, what it refuses and what it remembers between openings.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "warmline/plan-nodes/thermal/CameraPropDlg.h"

namespace {

using platform::DialogAnswer;

// Each test queues its answers first and then opens the dialog, which takes them in turn. The
// record, the messages and the faults are checked afterwards.
class ThermalUnitDialog : public ::testing::Test {
protected:
    ThermalUnitDialog() { platform::Interaction::instance().Reset(); }
    ~ThermalUnitDialog() override { platform::Interaction::instance().Reset(); }

    // The record after the answers; false when the dialog did not end with OK.
    static bool Answer(wl::CameraInfo& info, std::vector<DialogAnswer> answers) {
        // Answers are added behind any that the test has queued itself, so an earlier
        // QueueDialogAnswer is taken first.
        for (DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(std::move(answer));
        return wl::plan::ShowCameraPropDlg(info);
    }

    static std::vector<std::wstring> Messages() {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    // Faults are answers the dialog could not accept, such as one given to a disabled control.
    // Without this check a test could pass although its input never arrived.
    static std::vector<std::wstring> Faults() {
        return platform::Interaction::instance().TakeAnswerFaults();
    }

    // The dialogs remember their values in a registry of the test's own.
    kest::testing::TempFolder folder;
    // Declared after the folder because it uses the folder's path; members are destroyed in
    // reverse, so the setting goes before the folder does. A fresh fixture for each test means
    // nothing is remembered from another one.
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", (folder.Path() / "registry").string()};
};

TEST_F(ThermalUnitDialog, ANewChamberOpensWithTheLeastSizesAndTheCommonManhole) {
    wl::CameraInfo info;
    // The blanks around the marking are there to be trimmed off.
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"  ТК-1 "}})}));
    EXPECT_EQ(info.GetName(), CString(L"ТК-1"));
    // The dialog works with the diameter and the record with the radius: the least diameter of 500
    // gives 250.
    EXPECT_DOUBLE_EQ(info.GetRadius(), 250.0);
    EXPECT_EQ(info.GetManHole(), CString(L"С"));
    EXPECT_EQ(info.GetType(), wl::CameraType::kCavity);
    EXPECT_EQ(info.GetState(), wl::CameraType::kProjected);

    wl::CameraInfo rectangular;
    // Control 168 chooses the rectangular form, which has its own least width and length of 1000.
    ASSERT_TRUE(Answer(rectangular, {DialogAnswer(L"OK", {{L"117", L"ТК-2"}, {L"168", L"1"}})}));
    EXPECT_EQ(rectangular.GetForma(), wl::CameraType::kRect);
    EXPECT_DOUBLE_EQ(rectangular.GetWidth(), 1000.0);
    EXPECT_DOUBLE_EQ(rectangular.GetLength(), 1000.0);
}

TEST_F(ThermalUnitDialog, TheSizesLastEnteredComeBackOnANewRecord) {
    wl::CameraInfo first;
    ASSERT_TRUE(Answer(first, {DialogAnswer(L"OK", {{L"117", L"ТК-1"}, {L"147", L"800"}})}));
    wl::CameraInfo box;
    ASSERT_TRUE(Answer(
        box,
        {DialogAnswer(L"OK",
                      {{L"117", L"ТК-2"}, {L"168", L"1"}, {L"145", L"1500"}, {L"146", L"2500"}})}));
    wl::CameraInfo next;
    ASSERT_TRUE(Answer(next, {DialogAnswer(L"OK", {{L"117", L"ТК-3"}})}));
    // The 800 entered first comes back as radius 400, although a rectangular chamber was accepted
    // in between: the diameter and the box sizes are remembered separately.
    EXPECT_DOUBLE_EQ(next.GetRadius(), 400.0);
    wl::CameraInfo nextBox;
    ASSERT_TRUE(Answer(nextBox, {DialogAnswer(L"OK", {{L"117", L"ТК-4"}, {L"168", L"1"}})}));
    EXPECT_DOUBLE_EQ(nextBox.GetWidth(), 1500.0);
    EXPECT_DOUBLE_EQ(nextBox.GetLength(), 2500.0);
    // A record's own size wins over the remembered one.
    wl::CameraInfo own;
    own.SetRadius(1200);
    ASSERT_TRUE(Answer(own, {DialogAnswer(L"OK", {{L"117", L"ТК-5"}})}));
    EXPECT_DOUBLE_EQ(own.GetRadius(), 1200.0);
}

TEST_F(ThermalUnitDialog, APavilionIsRectangularWithNeitherRoundFormNorManhole) {
    wl::CameraInfo info;
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"П-1"}, {L"162", L"Павильон"}})}));
    EXPECT_EQ(info.GetType(), wl::CameraType::kPavilion);
    EXPECT_EQ(info.GetForma(), wl::CameraType::kRect);
    // The chamber's mark it opened with goes with the list.
    EXPECT_EQ(CString(info.GetManHole()), L"");
    EXPECT_TRUE(Faults().empty());

    // 167 is the round form and 169 the manhole list. Each is tried in its own dialog so that its
    // single fault can be told apart.
    for (const wchar_t* disabled : {L"167", L"169"}) {
        SCOPED_TRACE(platform::WideToUtf8(disabled));
        wl::CameraInfo chamber;
        // The result is left unchecked, since only the fault matters here.
        Answer(chamber,
               {DialogAnswer(L"OK", {{L"117", L"П-2"}, {L"162", L"Павильон"}, {disabled, L"1"}})});
        EXPECT_EQ(Faults().size(), 1u);
        platform::Interaction::instance().Reset();
    }

    // Back to a chamber: the round form comes back, the rectangular one stays.
    wl::CameraInfo back;
    // The controls are answered in the order listed, so the type goes to pavilion and back within
    // one opening. The manhole list takes "ЛМ" because it is available again by then.
    ASSERT_TRUE(Answer(back, {DialogAnswer(L"OK", {{L"117", L"К-1"},
                                                   {L"162", L"Павильон"},
                                                   {L"162", L"Камера"},
                                                   {L"169", L"ЛМ"}})}));
    EXPECT_EQ(back.GetType(), wl::CameraType::kCavity);
    EXPECT_EQ(back.GetForma(), wl::CameraType::kRect);
    EXPECT_EQ(back.GetManHole(), CString(L"ЛМ"));
}

TEST_F(ThermalUnitDialog, APavilionWithoutAManholeOpensWithNone) {
    wl::CameraInfo info;
    // The record is a pavilion before the dialog opens, so this covers the opening state, not the
    // change of type made by hand.
    info.SetType(wl::CameraType::kPavilion);
    info.SetWidth(2000);
    info.SetLength(3000);
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"П-1"}})}));
    EXPECT_EQ(info.GetManHole(), CString(L""));
    EXPECT_EQ(info.GetForma(), wl::CameraType::kRect);
    EXPECT_DOUBLE_EQ(info.GetWidth(), 2000.0);
}

TEST_F(ThermalUnitDialog, ASizeOutOfItsRangeIsRefusedAndTheDialogStaysOpen) {
    // Both ends of the range are covered: 499 and 999 lie one below the least size, and 10000, the
    // greatest, is still taken.
    const struct {
        std::vector<std::pair<std::wstring, std::wstring>> controls;
        const wchar_t* message;
        bool taken;
    } cases[] = {
        {{{L"147", L"499"}}, L"Введите значение от 500 до 10000", false},
        {{{L"147", L"10000"}}, nullptr, true},
        {{{L"168", L"1"}, {L"145", L"999"}}, L"Введите значение от 1000 до 10000", false},
        {{{L"168", L"1"}, {L"146", L"10000"}}, nullptr, true},
    };
    // Remembered sizes carry over from row to row, because Reset below does not touch the
    // registry. A round row therefore enters its own diameter instead of relying on the default.
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.controls.back().second));
        auto controls = c.controls;
        // An empty marking is refused with a message of its own, so each row gets one to make sure
        // that the size is what is judged.
        controls.insert(controls.begin(), {L"117", L"ТК-1"});
        wl::CameraInfo info;
        // The box takes the next answer, then the dialog the one after.
        EXPECT_EQ(Answer(info, {DialogAnswer(L"OK", controls), DialogAnswer(L"OK"),
                                DialogAnswer(L"Отмена")}),
                  c.taken);
        if (c.message != nullptr)
            EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
        else
            EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(Faults().empty());
        // An accepted row leaves the last two answers unused; they have to go before the next row
        // opens its dialog.
        platform::Interaction::instance().Reset();
    }
}

TEST_F(ThermalUnitDialog, ARefusedDiameterIsStillRemembered) {
    wl::CameraInfo refused;
    // The three answers are the refused OK, the OK that closes the message box, and the cancel
    // that closes the dialog.
    EXPECT_FALSE(Answer(refused, {DialogAnswer(L"OK", {{L"117", L"ТК-1"}, {L"147", L"499"}}),
                                  DialogAnswer(L"OK"), DialogAnswer(L"Отмена")}));
    wl::CameraInfo next;
    // No diameter is entered this time. The remembered 499 is filled in and refused again, hence
    // two equal messages; the default of 500 would have been accepted.
    EXPECT_FALSE(Answer(next, {DialogAnswer(L"OK", {{L"117", L"ТК-2"}}), DialogAnswer(L"OK"),
                               DialogAnswer(L"Отмена")}));
    EXPECT_EQ(Messages(), std::vector<std::wstring>(2, L"Введите значение от 500 до 10000"));
    EXPECT_TRUE(Faults().empty());
}

TEST_F(ThermalUnitDialog, AnEmptyMarkingIsRefused) {
    wl::CameraInfo info;
    // Blanks alone count as empty, because the marking is trimmed before it is checked.
    EXPECT_FALSE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"  "}}), DialogAnswer(L"OK"),
                               DialogAnswer(L"Отмена")}));
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Введите маркировку теплового узла!"});
    EXPECT_TRUE(Faults().empty());
}

TEST_F(ThermalUnitDialog, TheViewButtonHidesTheDialogUntilAPointIsGiven) {
    // Queued before Answer adds its OK, so the dialog first gets the view button and then, once it
    // is back, the OK.
    platform::Interaction::instance().QueueDialogAnswer(DialogAnswer(L"129"));
    // The point prompt shown while the dialog is hidden takes this answer; exactly one prompt is
    // expected.
    platform::Interaction::instance().QueuePromptAnswer(L"10,10");
    wl::CameraInfo info;
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"ТК-1"}})}));
    EXPECT_EQ(platform::Interaction::instance().ShownPrompts().size(), 1u);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(ThermalUnitDialog, StateConstructionAndPlacementAreTaken) {
    wl::CameraInfo info;
    // Lists are answered with the text of the entry, buttons such as 166 with "1".
    ASSERT_TRUE(Answer(info, {DialogAnswer(L"OK", {{L"117", L"ТК-1"},
                                                   {L"163", L"Существующий"},
                                                   {L"166", L"1"},
                                                   {L"170", L"вне проезжей части"}})}));
    EXPECT_EQ(info.GetState(), wl::CameraType::kExisting);
    EXPECT_EQ(info.GetConstruct(), wl::CameraType::kMonoBrick);
    EXPECT_EQ(info.GetPlacement(), wl::CameraType::kOffRoad);
}

}  // namespace
