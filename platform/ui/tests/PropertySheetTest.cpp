/*
 * Runs property sheets of two pages from queued answers and checks what reaches the pages and what
 * comes back. An answer names a button and a list of control values; DoModal takes it, makes the
 * pages it needs, sets the controls and presses the button. OK carries the values into the pages'
 * members through DoDataExchange, while Cancel or a fault leaves them alone. The queue and the
 * faults live in one shared interaction, which has to be reset before a test uses it.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/tests/resource.h"

namespace {

constexpr UINT kFirstPage = IDD_FIRST_PAGE;
constexpr UINT kSecondPage = IDD_SECOND_PAGE;

class TextPage : public CPropertyPage {
public:
    TextPage() : CPropertyPage(kFirstPage) {}
    // The same call serves both ways: it fills the control from text when the page opens and
    // stores the control's content in text when the sheet is accepted.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, 10, text); }
    BOOL OnSetActive() override {
        ++activations;
        return CPropertyPage::OnSetActive();
    }
    CString text = L"start";
    int activations = 0;
};

class ChoicePage : public CPropertyPage {
public:
    ChoicePage() : CPropertyPage(kSecondPage) {}
    // Fills the list as the window is made, before an answer can choose from it: English gets
    // index 0 and Русский index 1. A page not yet shown has no window, so created counts how often
    // this really ran.
    BOOL OnInitDialog() override {
        HWND combo = ::GetDlgItem(m_hWnd, 20);
        for (const wchar_t* entry : {L"English", L"Русский"})
            ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        ++created;
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* exchange) override { DDX_Check(exchange, 21, checked); }
    // The high word is the notice's code. The choice is read while the combo exists and kept in
    // chosen, since the window is gone once DoModal returns; the base still gets the command.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == CBN_SELCHANGE) {
            const auto selected = ::SendMessageW(::GetDlgItem(m_hWnd, 20), CB_GETCURSEL, 0, 0);
            chosen = static_cast<int>(selected);
        }
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    int checked = BST_UNCHECKED;
    int chosen = -1;
    int created = 0;
};

// The sheet is declared after the pages it refers to, so it is destroyed before them.
class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }
    TextPage first;
    ChoicePage second;
    CPropertySheet sheet{L"Sheet"};
};

// The number before the colon is the page, counted from 1, so 2:21 is control 21 of the second
// page. Naming that page is enough to have it made, once, and the first page is not activated
// again.
TEST_F(PropertySheetTest, AnswersReachEveryPageAndOkTakesTheValues) {
    platform::Interaction::instance().QueueDialogAnswer(
        {L"OK", {{L"1:10", L"typed"}, {L"2:20", L"Русский"}, {L"2:21", L"1"}}});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.text, L"typed");
    EXPECT_EQ(second.checked, BST_CHECKED);
    EXPECT_EQ(second.chosen, 1);
    EXPECT_EQ(second.created, 1);
    EXPECT_EQ(first.activations, 1);
}

// With no answer queued the sheet ends as cancelled, having shown just its first page. The second
// run types into the edit but cancels, so the text stays as it was.
TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShownAndCancelKeepsTheValues) {
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(second.created, 0);
    EXPECT_EQ(first.text, L"start");
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel", {{L"1:10", L"typed"}}});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.text, L"start");
}

// Looks at the sheet from inside OnInitDialog, after the base has made the tabs and the first
// page, and keeps the results in members because the windows do not outlast DoModal.
class InspectingSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    BOOL OnInitDialog() override {
        const BOOL result = CPropertySheet::OnInitDialog();
        tabs = {GetTabControl()->GetItemText(0), GetTabControl()->GetItemText(1)};
        TCITEM item;
        // Only the fields named in the mask are taken, so the rename touches nothing but the tab's
        // text.
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(L"Renamed");
        GetTabControl()->SetItem(1, &item);
        renamed = GetTabControl()->GetItemText(1);
        applyButton = ::GetDlgItem(m_hWnd, ID_APPLY_NOW) != nullptr;
        CRect rect;
        ::GetWindowRect(::GetDlgItem(GetActivePage()->m_hWnd, 10), &rect);
        editWidth = rect.Width();
        return result;
    }
    std::vector<CString> tabs;
    CString renamed;
    bool applyButton = true;
    int editWidth = 0;
};

TEST(PropertySheetLayoutTest, TabsCarryThePageCaptionsAndItemsAreInDialogUnits) {
    platform::Interaction::instance().Reset();
    TextPage first;
    ChoicePage second;
    InspectingSheet sheet(L"Sheet");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.DoModal();
    EXPECT_EQ(sheet.tabs, (std::vector<CString>{L"First", L"Second"}));
    EXPECT_EQ(sheet.renamed, L"Renamed");
    EXPECT_FALSE(sheet.applyButton);
    // Four horizontal dialog units make one base unit, here 6 pixels, so a width of 96 units gives
    // 144 pixels.
    EXPECT_EQ(sheet.editWidth, 96 * 6 / 4);
}

// The sheet does not go on to press OK after a control it cannot find: it is cancelled and leaves
// one fault.
TEST_F(PropertySheetTest, AnAnswerForAMissingControlIsAFault) {
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"2:99", L"x"}}});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(platform::Interaction::instance().TakeAnswerFaults().size(), 1u);
}

TEST_F(PropertySheetTest, PagesAreNamedByTheirCaptionOrNumber) {
    platform::Interaction::instance().QueueDialogAnswer(
        {L"OK", {{L"Second:20", L"English"}, {L"page", L"First"}, {L"10", L"on first"}}});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(second.chosen, 0);
    EXPECT_EQ(first.text, L"on first");
    const struct {
        platform::DialogAnswer::Controls controls;
        const wchar_t* fault;
    } refused[] = {
        {{{L"page", L"Third"}}, L"the property sheet: there is no page Third"},
        {{{L"page", L"3"}}, L"the property sheet: there is no page 3"},
        {{{L"Second:20", L"Deutsch"}},
         L"the property sheet: the control 20 refuses \"Deutsch\": the drop-down list has no "
         L"item \"Deutsch\""},
    };
    for (const auto& c : refused) {
        platform::Interaction::instance().QueueDialogAnswer({L"OK", c.controls});
        EXPECT_EQ(sheet.DoModal(), IDCANCEL) << c.fault;
        // The whole list is compared, so each case has to leave this one fault and none from the
        // case before.
        EXPECT_EQ(platform::Interaction::instance().TakeAnswerFaults(),
                  std::vector<std::wstring>{c.fault});
    }
}

}  // namespace
