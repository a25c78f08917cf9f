/*
 * Runs the soil dialog over a set of layers and checks what the set holds afterwards. SetUp writes
 * a soils file with a Python script; the answers for the message boxes and the dialog are queued
 * in the interaction service before DoModal, which then runs without a user. The dialog works on
 * the caller's set through a pointer, so the outcome is read from that set, printed by Describe. A
 * derived dialog records what the controls show on opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/startui/soil/GroundSimpleDlg.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using start::SoilLevel;
using start::SoilLevels;
using Controls = platform::DialogAnswer::Controls;

// Prints layers in the order of the set, as in "1 Основание [Peat] [402]; ". The level is cut to a
// whole number, so 1.5 would print as 1.
std::string Describe(const SoilLevels& levels) {
    std::string text;
    for (const SoilLevel& level : levels)
        text += std::to_string(static_cast<int>(level.GetLevel())) + " " +
                platform::WideToUtf8(level.GetPurpose().str()) + " [" +
                platform::WideToUtf8(level.GetName().str()) + "] [" +
                platform::WideToUtf8(level.GetCode().str()) + "]; ";
    return text;
}

class SoilDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        const auto made = kest::testing::RunProgram({"/usr/bin/python3",
                                                     std::string(KEST_TEST_DATA) + "/make_soils.py",
                                                     (m_folder / "soils.db").string(), "Грунты"});
        // A fatal failure in SetUp keeps the test body from running, so no dialog is opened
        // without its soils file.
        ASSERT_EQ(made.exitCode, 0) << made.errors;
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    CString Connection() const {
        return L"DRIVER=SQLite3;Database=" + CString(m_folder.Wide("soils.db"));
    }
    // Answers the two connection messages and then the dialog; its result.
    static INT_PTR Answered(CDialog& dialog, const std::wstring& button, const Controls& controls) {
        // Opening the dialog reads the database, which shows two messages on success, so their
        // answers are queued ahead of the dialog's own. This suits only a readable database; the
        // test with a missing table queues its answers itself.
        auto& service = platform::Interaction::instance();
        service.QueueMessageBoxAnswer(IDOK);
        service.QueueMessageBoxAnswer(IDOK);
        service.QueueDialogAnswer({button, controls});
        return dialog.DoModal();
    }
    // Runs the dialog over `levels` with the answer given; its result.
    INT_PTR Run(SoilLevels& levels, const std::wstring& button, const Controls& controls) {
        start::CSTARTGroundSimpleDlg dialog(&levels, Connection(), L"Грунты");
        return Answered(dialog, button, controls);
    }

    kest::testing::TempFolder m_folder;
};

// Control 2014 is the list of base soils and 2013 that of backfills; 2015 and 2009 are the edits
// for their codes. Confirming rewrites the set with the base at level 1 and the backfill at level
// 2, whatever levels they had before.
TEST_F(SoilDialogTest, SoilSetsAndChoices) {
    struct Case {
        const char* what;
        SoilLevels levels;
        Controls controls;
        const char* expected;
    };
    // An empty set gains both layers, with no name and code 402, but a set that has layers gains
    // none: a lone "Гравий" at 5 becomes just a backfill at 2. A stored code such as 999 stays
    // until a soil is chosen, and choosing Peat then brings its code 402. Names differing only in
    // case are separate soils: Peat has 402, peat 401.
    const std::vector<Case> cases = {
        {"empty, confirmed at once", {}, {}, "1 Основание [] [402]; 2 Засыпка [] [402]; "},
        {"known names keep their stored codes",
         {SoilLevel(1.0, L"глина твердая", L"999", L"Основание"),
          SoilLevel(2.0, L"Суглинок", L"301", L"Засыпка")},
         {},
         "1 Основание [глина твердая] [999]; 2 Засыпка [Суглинок] [301]; "},
        {"a base chosen",
         {SoilLevel(1.0, L"глина твердая", L"201", L"Основание"),
          SoilLevel(2.0, L"Суглинок", L"301", L"Засыпка")},
         {{L"2014", L"Peat"}},
         "1 Основание [Peat] [402]; 2 Засыпка [Суглинок] [301]; "},
        {"purposes at each other's levels",
         {SoilLevel(1.0, L"Суглинок", L"301", L"Засыпка"),
          SoilLevel(2.0, L"глина твердая", L"201", L"Основание")},
         {{L"2014", L"peat"}},
         "1 Основание [peat] [401]; 2 Засыпка [Суглинок] [301]; "},
        {"two backfills: the first is replaced and only one stays",
         {SoilLevel(2.0, L"Суглинок", L"301", L"Засыпка"),
          SoilLevel(3.0, L"Peat", L"402", L"Засыпка")},
         {{L"2013", L"песок мелкий"}},
         "2 Засыпка [песок мелкий] [101]; "},
        {"a typed code is kept",
         {},
         {{L"2015", L"77"}, {L"2009", L"X-1"}},
         "1 Основание [] [77]; 2 Засыпка [] [X-1]; "},
        {"another purpose is backfill",
         {SoilLevel(5.0, L"Суглинок", L"301", L"Гравий")},
         {},
         "2 Засыпка [Суглинок] [301]; "},
        {"the same soil chosen again",
         {SoilLevel(1.0, L"Peat", L"402", L"Основание")},
         {{L"2014", L"Peat"}, {L"2014", L"Peat"}},
         "1 Основание [Peat] [402]; "},
    };
    for (const Case& c : cases) {
        // The dialog changes the set it is given, so each case runs on a copy.
        SoilLevels levels = c.levels;
        EXPECT_EQ(Run(levels, L"OK", c.controls), IDOK) << c.what;
        EXPECT_EQ(Describe(levels), c.expected) << c.what;
    }
}

// Keeps what the lists and the code edits show once the dialog is open.
class ShownSoilDialog : public start::CSTARTGroundSimpleDlg {
public:
    using CSTARTGroundSimpleDlg::CSTARTGroundSimpleDlg;
    std::vector<std::wstring> baseItems, fillItems;
    std::wstring baseShown, baseCode;

protected:
    BOOL OnInitDialog() override {
        // The base class has to run first: it fills the lists and selects the stored soil, and
        // before that there is nothing to record.
        const BOOL result = CSTARTGroundSimpleDlg::OnInitDialog();
        auto* base = static_cast<CComboBox*>(GetDlgItem(2014));
        auto* fill = static_cast<CComboBox*>(GetDlgItem(2013));
        CString text;
        // One count serves both lists, which are expected to hold the same soils.
        for (int i = 0; i < base->GetCount(); ++i) {
            base->GetLBText(i, text);
            baseItems.push_back(text.str());
            fill->GetLBText(i, text);
            fillItems.push_back(text.str());
        }
        // GetCurSel is negative when nothing is selected, and baseShown then stays empty.
        if (base->GetCurSel() >= 0) {
            base->GetLBText(base->GetCurSel(), text);
            baseShown = text.str();
        }
        GetDlgItem(2015)->GetWindowText(text);
        baseCode = text.str();
        return result;
    }
};

// The stored "ГЛИНА" is not in the list, yet "глина твердая" is shown: the match ignores case and
// accepts the beginning of a name. The stored code 555 is still shown. Cancelling drops the choice
// of Peat, so the set keeps even the old spelling.
TEST_F(SoilDialogTest, TheListsShowTheSoilsInListOrderAtTheirPlaces) {
    SoilLevels levels = {SoilLevel(1.0, L"ГЛИНА", L"555", L"Основание")};
    ShownSoilDialog dialog(&levels, Connection(), L"Грунты");
    EXPECT_EQ(Answered(dialog, L"Cancel", {{L"2014", L"Peat"}}), IDCANCEL);
    // The order goes by character code: Latin before Cyrillic and capitals before small letters,
    // so "Песок крупный" and "песок мелкий" stand apart.
    const std::vector<std::wstring> expected = {L"Peat",     L"peat",          L"Песок крупный",
                                                L"Суглинок", L"глина твердая", L"песок мелкий"};
    EXPECT_EQ(dialog.baseItems, expected);
    EXPECT_EQ(dialog.fillItems, expected);
    EXPECT_EQ(dialog.baseShown, L"глина твердая");
    EXPECT_EQ(dialog.baseCode, L"555");
    EXPECT_EQ(Describe(levels), "1 Основание [ГЛИНА] [555]; ");
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, L"Удалось подключится к БД грунтов СТАРТ.");
}

// DoModal returns 0, which is neither IDOK nor IDCANCEL, so a caller can tell a failed opening
// from a cancelled dialog. The layers stay as they were.
TEST_F(SoilDialogTest, AnUnreadableDatabaseEndsTheDialogWithNothing) {
    SoilLevels levels = {SoilLevel(1.0, L"Peat", L"402", L"Основание")};
    auto& service = platform::Interaction::instance();
    // Only boxes get answers: no dialog answer is queued, because the dialog has to end by itself
    // while opening.
    for (int i = 0; i < 5; ++i) service.QueueMessageBoxAnswer(IDOK);
    start::CSTARTGroundSimpleDlg dialog(&levels, Connection(), L"missing");
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(Describe(levels), "1 Основание [Peat] [402]; ");
    const auto shown = service.ShownMessages();
    ASSERT_FALSE(shown.empty());
    // The dialog's own message comes last, after those from the reading, so only the last box is
    // compared.
    EXPECT_EQ(shown.back().text, L"Не удалось открыть базу данных грунтов СТАРТ");
}

}  // namespace
