/*
 * Runs the row choice dialog and the database table dialog inside the test process, with queued
 * answers in place of a user. The answers wait in the one Interaction instance, are used in the
 * order they were queued, and name the dialog they are for, such as 107. WatchedSelectDlg records
 * the tabs, the selected rows and the search hint at the moment OK is pressed, and the fixture's
 * Run copies them out before the dialog object is gone. The chosen cells themselves arrive through
 * the choice map handed to the dialog.
 */
#include <gtest/gtest.h>

#include "bom/catalogue/DBTablesDlg.h"
#include "bom/catalogue/NewDevSelectDlg.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/ControlAnswer.h"

namespace {

using Choice = std::map<CString, CString>;
using platform::DialogAnswer;

// The values are laid out for the searches below. All four names on the first page contain "З",
// the last one at its end, and the ГОСТ and Dn values cross so that each pair fits one row: 9698
// with 80, for example, is row 3 counted from zero.
const std::vector<spec::StrTablePair> kTables = {
    {L"Задвижки",
     {{{L"Марка", L"З-1"}, {L"ГОСТ", L"5762"}, {L"Dn", L"50"}},
      {{L"Марка", L"З-2"}, {L"ГОСТ", L"5762"}, {L"Dn", L"80"}},
      {{L"Марка", L"З-3"}, {L"ГОСТ", L"9698"}, {L"Dn", L"50"}},
      {{L"Марка", L"Кран З"}, {L"ГОСТ", L"9698"}, {L"Dn", L"80"}}}},
    {L"Краны", {{{L"Марка", L"К-1"}}}},
    {L"Отводы", {{{L"Марка", L"О-1"}}}},
};

// Keeps what the dialog showed when OK was pressed.
class WatchedSelectDlg : public CNewDevSelectDlg {
public:
    using CNewDevSelectDlg::CNewDevSelectDlg;

    std::vector<CString> tabs;
    std::vector<int> selected;
    CString cue;
    // The page's own controls whose ids the main dialog's hide from the answers.
    DialogAnswer::Controls pageAnswers;
    // Grown by this much before OK, the places of the tabs, OK and the list before and after.
    CSize growth;
    std::vector<CRect> before;
    std::vector<CRect> after;

protected:
    // Takes the tabs, the OK button and the page's list in this order, which the size test relies
    // on for its indexes 0, 1 and 2. The places are in screen coordinates.
    std::vector<CRect> Places(CWnd& page) const {
        std::vector<CRect> places;
        for (CWnd* control : {GetDlgItem(112), GetDlgItem(IDOK), page.GetDlgItem(106)}) {
            CRect place;
            control->GetWindowRect(&place);
            places.push_back(place);
        }
        return places;
    }

    // Works in a fixed order: resize, fill the page's controls, then read the state, and call the
    // base class last because that call may end the dialog. OK can be pressed more than once while
    // the dialog stays open, so the lists are cleared first.
    void OnOK() override {
        tabs.clear();
        CAdUiTab* tab = GetTabControl();
        // The width alone switches the resize on; a growth in height with a width of 0 is ignored.
        if (CWnd* page = tab->GetDialogPtr(tab->GetActiveTab()); page && growth.cx != 0) {
            before = Places(*page);
            CRect window;
            GetWindowRect(&window);
            MoveWindow(window.left, window.top, window.Width() + growth.cx,
                       window.Height() + growth.cy);
            after = Places(*page);
        }
        if (CWnd* page = tab->GetDialogPtr(tab->GetActiveTab())) {
            for (const auto& [id, value] : pageAnswers) {
                // The answer goes straight to the page's child window, so the id must be a decimal
                // number. An empty result means the control accepted the value.
                EXPECT_EQ(platform::ui::SetControlAnswer(::GetDlgItem(page->m_hWnd, std::stoi(id)),
                                                         value),
                          L"")
                    << id;
            }
        }
        for (int index = 0; index < tab->GetItemCount(); ++index)
            tabs.push_back(tab->GetItemText(index));
        selected.clear();
        if (auto* page = dynamic_cast<CCatalogPageDlg*>(tab->GetDialogPtr(tab->GetActiveTab()))) {
            const CListCtrl& list = page->GetList();
            // Starting at -1 makes the search include the first row, and each next search starts
            // after the row just found, until -1 ends the loop. The indexes count from zero,
            // unlike "#2" in an answer.
            for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0;
                 item = list.GetNextItem(item, LVNI_SELECTED))
                selected.push_back(item);
        }
        if (auto* search = static_cast<CEdit*>(GetDlgItem(119))) cue = search->GetCueBanner();
        CNewDevSelectDlg::OnOK();
    }
};

class CatalogueDialogsTest : public ::testing::Test {
protected:
    // The instance outlives a test, so an answer or message left over would otherwise reach the
    // next one.
    void SetUp() override { platform::Interaction::instance().Reset(); }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    static void Queue(DialogAnswer answer) {
        platform::Interaction::instance().QueueDialogAnswer(std::move(answer));
    }

    // The dialog writes through pointers into the fixture's choice and filter, so a second Run in
    // the same test starts from what the first one left. If OK was never pressed, tabs, selected
    // and cue come back empty.
    INT_PTR Run(const std::vector<spec::StrTablePair>& tables = kTables,
                DialogAnswer::Controls pageAnswers = {}) {
        WatchedSelectDlg dialog(L"Арматура", tables, L"a.xls", &choice, &filter);
        dialog.pageAnswers = std::move(pageAnswers);
        const INT_PTR result = dialog.DoModal();
        tabs = dialog.tabs;
        selected = dialog.selected;
        cue = dialog.cue;
        return result;
    }

    CColumnFilter filter;
    // An entry from before the dialog shows whether a choice is added to the map or replaces it.
    Choice choice{{L"Прежнее", L"x"}};
    std::vector<CString> tabs;
    std::vector<int> selected;
    CString cue;
};

TEST_F(CatalogueDialogsTest, OkGivesTheSelectedRowOfTheActivePage) {
    // "#2" counts from one and means З-2. Its three cells join the earlier entry, which stays.
    Queue({L"OK", {{L"106", L"#2"}}, L"107"});
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(tabs, (std::vector<CString>{L"Задвижки", L"Краны", L"Отводы"}));
    EXPECT_EQ(choice,
              (Choice{{L"Прежнее", L"x"}, {L"Марка", L"З-2"}, {L"ГОСТ", L"5762"}, {L"Dn", L"80"}}));
    EXPECT_EQ(cue, CString(L"Введите текст для поиска"));
}

TEST_F(CatalogueDialogsTest, TheTabsAndTheListFollowTheDialogsSize) {
    Queue({L"OK", {}, L"107"});
    // Made here instead of through Run because growth has to be set before DoModal, and the places
    // have to be read from the dialog afterwards.
    WatchedSelectDlg dialog(L"Арматура", kTables, L"a.xls", &choice, &filter);
    dialog.growth = CSize(120, 70);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.after.size(), 3u);
    // Each place as left, top, width, height.
    const auto place = [](const CRect& rect) {
        return std::vector<long>{rect.left, rect.top, rect.Width(), rect.Height()};
    };
    // Gives the expected place after the resize. The tabs and the list keep their corner and grow
    // by 120 by 70, while OK keeps its size and shifts by the same amount.
    const auto moved = [&](const CRect& rect, long x, long y, long wider, long higher) {
        return std::vector<long>{rect.left + x, rect.top + y, rect.Width() + wider,
                                 rect.Height() + higher};
    };
    EXPECT_EQ(place(dialog.after[0]), moved(dialog.before[0], 0, 0, 120, 70)) << "tabs";
    EXPECT_EQ(place(dialog.after[1]), moved(dialog.before[1], 120, 70, 0, 0)) << "OK";
    EXPECT_EQ(place(dialog.after[2]), moved(dialog.before[2], 0, 0, 120, 70)) << "list";
}

TEST_F(CatalogueDialogsTest, TheFirstRowIsChosenUnlessTheUserPicksAnother) {
    Queue({L"OK", {}, L"107"});
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(choice.at(L"Марка"), CString(L"З-1"));
}

TEST_F(CatalogueDialogsTest, CancelLeavesTheChoiceAlone) {
    Queue({L"Cancel", {{L"106", L"#3"}}, L"107"});
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(choice, (Choice{{L"Прежнее", L"x"}}));
}

TEST_F(CatalogueDialogsTest, ATableWithoutANameLeavesEveryTabUntitled) {
    auto tables = kTables;
    // Clearing the second name changes the whole dialog: the test expects two untitled tabs,
    // although the first and third tables still have names.
    tables[1].name.Empty();
    Queue({L"OK", {}, L"107"});
    ASSERT_EQ(Run(tables), IDOK);
    EXPECT_EQ(tabs, (std::vector<CString>{L"", L""}));
}

TEST_F(CatalogueDialogsTest, WithoutTablesOkEndsAtOnce) {
    Queue({L"OK", {}, L"107"});
    // With no table at all OK ends the dialog without a row, whereas an empty selection on a real
    // page keeps it open with a warning.
    ASSERT_EQ(Run({}), IDOK);
    EXPECT_EQ(choice, (Choice{{L"Прежнее", L"x"}}));
}

TEST_F(CatalogueDialogsTest, NextAndBackStepThroughTheMatches) {
    // The rows all match "З". The first Далее lands on row 0, although that row is already
    // selected at the start; four presses reach row 3 and the fifth wraps to 0. Назад from row 0
    // wraps the other way, to 3.
    struct Case {
        std::vector<const wchar_t*> buttons;
        std::vector<int> selected;
    } cases[] = {
        {{L"Далее"}, {0}},
        {{L"Далее", L"Далее"}, {1}},
        {{L"Далее", L"Далее", L"Далее", L"Далее"}, {3}},
        {{L"Далее", L"Далее", L"Далее", L"Далее", L"Далее"}, {0}},
        {{L"Далее", L"Назад"}, {3}},
    };
    for (const auto& sample : cases) {
        platform::Interaction::instance().Reset();
        bool first = true;
        for (const wchar_t* button : sample.buttons) {
            DialogAnswer::Controls controls;
            // The text is typed with the first press only and stays in the control for the later
            // ones, since they act on the same open dialog.
            if (first) controls.push_back({L"119", L"З"});
            first = false;
            Queue({button, controls, L"107"});
        }
        // The selection is recorded in OnOK, so every case must end with OK for selected to be
        // filled.
        Queue({L"OK", {}, L"107"});
        ASSERT_EQ(Run(), IDOK);
        EXPECT_EQ(selected, sample.selected) << sample.buttons.size();
    }
}

TEST_F(CatalogueDialogsTest, ATextThatMatchesNothingClearsTheSelection) {
    // Далее is pressed twice without a match. The single message checked below comes from OK, so
    // neither press may show one of its own.
    Queue({L"Далее", {{L"119", L"нет такого"}}, L"107"});
    Queue({L"Далее", {}, L"107"});
    Queue({L"OK", {}, L"107"});
    // OK without a selection warns and stays open, until nothing answers it any more.
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(choice, (Choice{{L"Прежнее", L"x"}}));
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Изделие не выбрано!");
    EXPECT_EQ(shown[0].caption, L"Выбор изделия");
}

TEST_F(CatalogueDialogsTest, QuickSearchesSelectRowsByOneOrTwoValues) {
    // With ГОСТ 9698 rows 2 and 3 match, and adding Dn 80 leaves row 3. In the third case 5762 is
    // the first entry and is not counted, so Dn 50 gives rows 0 and 2; if both counted, only row 0
    // would remain. In the last case З-1 has Dn 50, not 80, so no row fits both values.
    struct Case {
        DialogAnswer::Controls controls;
        std::vector<int> selected;
    } cases[] = {
        {{{L"111", L"ГОСТ"}, {L"113", L"9698"}}, {2, 3}},
        {{{L"111", L"ГОСТ"}, {L"113", L"9698"}, {L"112", L"Dn"}, {L"114", L"80"}}, {3}},
        // The first entry of value 1 leaves only the second value; numbers sort before the
        // blank entry, so here the first entry is a GOST.
        {{{L"111", L"ГОСТ"}, {L"113", L"5762"}, {L"112", L"Dn"}, {L"114", L"50"}}, {0, 2}},
        {{{L"111", L"ГОСТ"}, {L"113", L" "}, {L"112", L"Dn"}, {L"114", L"50"}}, {}},
        // A value no row holds selects nothing.
        {{{L"111", L"Марка"}, {L"113", L"З-1"}, {L"112", L"Dn"}, {L"114", L"80"}}, {}},
    };
    for (const auto& sample : cases) {
        platform::Interaction::instance().Reset();
        Queue({L"OK", {}, L"107"});
        // The result is not checked, because the cases that select nothing cannot end with IDOK:
        // the warning keeps the dialog open until the answers run out.
        Run(kTables, sample.controls);
        EXPECT_EQ(selected, sample.selected) << sample.controls.size();
    }
}

TEST_F(CatalogueDialogsTest, TheTableChoiceGivesTheChosenDescription) {
    // The key and the tname differ on purpose, so the checks can tell which of them each half of
    // the selection holds.
    database::TFormat format;
    format[L"taps"] = {L"Арматура", L"Краны", {}, L"taps_table"};
    format[L"valves"] = {L"Арматура", L"Задвижки", {}, L"valves_table"};
    Queue({L"OK", {{L"123", L"valves"}}, L"116"});
    database::CDBTablesDlg chosen(&format);
    ASSERT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetSelection().first, CString(L"valves"));
    EXPECT_EQ(chosen.GetSelection().second.tname, CString(L"valves_table"));

    // OK without a pick still returns IDOK with an empty key and record, so a caller has to look
    // at the key and not just at the result.
    Queue({L"OK", {}, L"116"});
    database::CDBTablesDlg none(&format);
    ASSERT_EQ(none.DoModal(), IDOK);
    EXPECT_TRUE(none.GetSelection().first.IsEmpty());
    EXPECT_TRUE(none.GetSelection().second.tname.IsEmpty());

    // Cancel discards the pick, even though the list had already been set to taps.
    Queue({L"Cancel", {{L"123", L"taps"}}, L"116"});
    database::CDBTablesDlg cancelled(&format);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.GetSelection().first.IsEmpty());
}

}  // namespace
