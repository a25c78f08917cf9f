// The borehole dialog and its ground dialog answered as a user does: the depths taken and
// refused, the ground a new line starts from, the lines and the layers they stand for, and
// what the dialogs say before they close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "warmline/plan-traces/tests/DialogInput.h"
#include "warmline/profile-boreholes/BoreholeDlg.h"
#include "warmline/profile-boreholes/tests/BoreholeDrawing.h"

namespace {

using dialogtest::Messages;
using dialogtest::Queue;
using platform::DialogAnswer;
using wl::profile::BoreholeInfo;

// The borehole dialog's answer: a line added through the ground dialog first.
DialogAnswer AddingALine(const wchar_t* button, DialogAnswer::Controls controls = {}) {
    // The press goes after the caller's own entries, so a marking is typed before the ground
    // dialog opens. The next queued answer must be the one for that dialog.
    controls.push_back({L"235/New", L""});
    return DialogAnswer(button, std::move(controls));
}

// Control 237 is the ground type and 238 the depth, both given as the user would type or pick
// them.
DialogAnswer Ground(const wchar_t* type, const wchar_t* depth) {
    return DialogAnswer(L"OK", {{L"237", type}, {L"238", depth}});
}

// Adds the list of dialogs shown so far, which tells a dialog that was asked twice from one that
// closed at once.
class BoreholeDialog : public boreholetest::BoreholeDialogDrawing {
protected:
    static std::vector<std::wstring> Dialogs() {
        return platform::Interaction::instance().ShownDialogs();
    }
};

// Both limits belong to the range: 0.1 and 100 pass, while a hundredth beyond either is refused.
TEST_F(BoreholeDialog, DepthsFromATenthToAHundredMetresAreTaken) {
    const struct {
        const wchar_t* typed;
        bool taken;
    } cases[] = {{L"0.1", true}, {L"100", true}, {L"0.09", false}, {L"100.01", false}};
    for (const auto& c : cases) {
        // Clears what the previous case queued and showed, so that the messages counted below are
        // this case's own.
        platform::Interaction::instance().Reset();
        BoreholeInfo info;
        // A taken depth needs two answers. A refused one needs four, because the message box uses
        // up the OK and the ground dialog, still open, then has to be cancelled before the
        // borehole dialog is.
        if (c.taken)
            Queue({AddingALine(L"OK", {{L"236", L"СКВ-1"}}), Ground(L"Глина", c.typed)});
        else
            Queue({AddingALine(L"Отмена"), Ground(L"Глина", c.typed), DialogAnswer(L"OK"),
                   DialogAnswer(L"Отмена")});
        EXPECT_EQ(wl::profile::ShowBoreholeDlg(info), c.taken ? IDOK : IDCANCEL);
        EXPECT_EQ(Faults(), std::vector<std::wstring>{});
        EXPECT_EQ(info.grounds.size(), c.taken ? 1u : 0u) << c.typed;
        const std::vector<std::wstring> messages = Messages();
        if (c.taken) {
            EXPECT_TRUE(messages.empty()) << c.typed;
            EXPECT_EQ(info.mark, L"СКВ-1");
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.typed;
            // Only the end is compared, so the test does not depend on the title in front of the
            // colon.
            EXPECT_TRUE(messages[0].ends_with(L": Введите значение от 0.1 до 100")) << messages[0];
        }
    }
}

TEST_F(BoreholeDialog, ALineShowsItsGroundAndDepthAndDeletesItsLayer) {
    BoreholeInfo info;
    // The line is found by its text to be deleted; OK then finds no layer.
    Queue({DialogAnswer(L"OK", {{L"236", L"СКВ-1"},
                                {L"235/New", L""},
                                {L"235/1", L"Глина - 1.50м"},
                                {L"235/Delete", L""}}),
           Ground(L"Глина", L"1.5"), DialogAnswer(L"OK"), DialogAnswer(L"Отмена")});
    // The answers run in this order: the borehole dialog's OK with its steps, the ground added on
    // the way, the OK of the message about the missing layer, and the cancel of the dialog that
    // stayed open.
    EXPECT_EQ(wl::profile::ShowBoreholeDlg(info), IDCANCEL);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    EXPECT_TRUE(info.grounds.empty());
    EXPECT_EQ(
        Messages(),
        (std::vector<std::wstring>{L"Скважина: Необходимо добавить хотя бы один тип грунта!"}));
    // The marking was taken over by the refused OK and stays in the record although the dialog is
    // cancelled afterwards.
    EXPECT_EQ(info.mark, L"СКВ-1");
}

TEST_F(BoreholeDialog, TheMissingLayerIsToldBeforeTheMissingMarking) {
    BoreholeInfo info;
    // The borehole dialog gets three OKs. The first meets no layer, the second has a layer but no
    // marking, the third has both; the plain OKs between them close the two messages.
    Queue({DialogAnswer(L"OK"), DialogAnswer(L"OK"), AddingALine(L"OK"), Ground(L"Песок", L"2"),
           DialogAnswer(L"OK"), DialogAnswer(L"OK", {{L"236", L"СКВ-2"}})});
    EXPECT_EQ(wl::profile::ShowBoreholeDlg(info), IDOK);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    EXPECT_EQ(Messages(),
              (std::vector<std::wstring>{L"Скважина: Необходимо добавить хотя бы один тип грунта!",
                                         L"Скважина: Введите маркировку скважины!"}));
    ASSERT_EQ(info.grounds.size(), 1u);
    EXPECT_EQ(info.grounds.begin()->name, L"Песок");
    EXPECT_DOUBLE_EQ(info.grounds.begin()->depth, 2.0);
    EXPECT_EQ(info.mark, L"СКВ-2");
}

// A second ground at a listed depth adds no line: once the one line is deleted no line is
// left to point at the freed layer, and the answer that looks for one is refused.
TEST_F(BoreholeDialog, AGroundAtAListedDepthAddsNoLine) {
    BoreholeInfo info;
    // The second ground has the depth of the first, 1.5, so the set of layers keeps "Глина" and
    // drops "Песок". The last step asks for row 1 of a list that should be empty by then.
    Queue({DialogAnswer(L"Отмена", {{L"235/New", L""},
                                    {L"235/New", L""},
                                    {L"235/1", L"Глина - 1.50м"},
                                    {L"235/Delete", L""},
                                    {L"235/1", L"#1"}}),
           Ground(L"Глина", L"1.5"), Ground(L"Песок", L"1.5")});
    EXPECT_EQ(wl::profile::ShowBoreholeDlg(info), IDCANCEL);
    const std::vector<std::wstring> faults = Faults();
    // Exactly one fault: a second would mean that an earlier step, such as finding the line of
    // "Глина", had failed too.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(L"#1"), std::wstring::npos) << faults[0];
    EXPECT_TRUE(info.grounds.empty());
}

TEST_F(BoreholeDialog, ANewLineStartsFromTheEmptyGroundWhenTheSettingsHaveOne) {
    const struct {
        const char* what;
        wl::CGroundHatchHolder::Grounds grounds;
        const wchar_t* taken;
    } cases[] = {
        {"with \"Пусто\"",
         {{L"Глина", boreholetest::Hatch(L"ANSI31")}, {L"Пусто", boreholetest::Hatch(L"")}},
         L"Пусто"},
        {"without it", {{L"Глина", boreholetest::Hatch(L"ANSI31")}}, nullptr},
    };
    for (const auto& c : cases) {
        platform::Interaction::instance().Reset();
        // Replaces the fixture's grounds, so that only the case's own decide whether "Пусто" can
        // be preselected.
        WriteGrounds(c.grounds);
        BoreholeInfo info;
        // OK without a choice only moves the focus to the type list.
        Queue({AddingALine(L"Отмена"), DialogAnswer(L"OK", {{L"238", L"1"}}),
               DialogAnswer(L"Отмена")});
        wl::profile::ShowBoreholeDlg(info);
        EXPECT_EQ(Faults(), std::vector<std::wstring>{}) << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what;
        if (c.taken == nullptr) {
            EXPECT_TRUE(info.grounds.empty()) << c.what;
            // Dialog 189 appears twice because the OK without a type leaves it open for another
            // answer; the queued cancel then closes it.
            EXPECT_EQ(Dialogs(), (std::vector<std::wstring>{L"188", L"189", L"189"})) << c.what;
        } else {
            // The borehole dialog was cancelled, yet the layer is there: lines are added to the
            // caller's record at once, not on OK.
            ASSERT_EQ(info.grounds.size(), 1u) << c.what;
            EXPECT_EQ(info.grounds.begin()->name, c.taken);
        }
    }
}

TEST_F(BoreholeDialog, WithoutTheGroundsFileTheGroundDialogClosesAtOnce) {
    // The fixture has already written the file, so it has to be removed here for the load to fail.
    std::filesystem::remove(GroundsFile());
    BoreholeInfo info;
    // The single OK is for the message box. No answer is queued for the ground dialog, as it
    // closes without waiting for one.
    Queue({AddingALine(L"Отмена"), DialogAnswer(L"OK")});
    EXPECT_EQ(wl::profile::ShowBoreholeDlg(info), IDCANCEL);
    EXPECT_EQ(Faults(), std::vector<std::wstring>{});
    const std::vector<std::wstring> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The folder in the middle of the path differs between runs, so only the two ends of the
    // message are compared.
    EXPECT_TRUE(messages[0].starts_with(
        L"Скважина: Не удалось загрузить файл настройки грунтов по пути\n"));
    EXPECT_TRUE(messages[0].ends_with(L"Грунты.xml")) << messages[0];
    EXPECT_TRUE(info.grounds.empty());
}

}  // namespace
