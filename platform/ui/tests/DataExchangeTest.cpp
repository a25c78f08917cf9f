/*
 * These tests move values between variables and the controls of a modeless dialog, in both
 * directions, and check the messages shown when a value is refused. A test puts its DDX and DDV
 * calls into a callback; UpdateData(FALSE) runs it to load the controls, and UpdateData(TRUE) runs
 * it to save them back and returns false on a refusal. Shown messages collect in the shared
 * Interaction instance, which is reset before the dialog is created. Controls are also driven
 * directly by window messages and clicks, so that their state can be set and read without the
 * exchange.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/dialogs/DataValidation.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/tests/dialogs/bases.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// A modeless form whose exchange each test sets.
class Form : public CDialog {
public:
    // Empty while SetUp creates the form, so an exchange at that time must skip it: calling an
    // empty std::function throws. Tests capture their local variables by reference, so no exchange
    // may run once the test body has returned.
    std::function<void(CDataExchange*)> exchange;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (exchange) exchange(pDX);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance outlives each test, and messages left in it would show up in the
        // comparisons of the next one.
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(form.Create(IDD_EXCHANGE_FORM));
        // The combo box and the list box get the same items, so beta is 1 and Betamax 2 in both.
        // These two share a prefix, which the searches by prefix and by whole text depend on.
        for (const wchar_t* text : {L"Alpha", L"beta", L"Betamax"}) {
            ::SendMessageW(Item(IDC_EXCHANGE_COMBO), CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(text));
            ::SendMessageW(Item(IDC_EXCHANGE_LIST), LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(text));
        }
    }
    void TearDown() override { form.DestroyWindow(); }

    HWND Item(int id) const { return ::GetDlgItem(form.m_hWnd, id); }
    void SetText(int id, const wchar_t* text) { ::SetWindowTextW(Item(id), text); }
    std::wstring Text(int id) const {
        CString text;
        CWnd::FromHandle(Item(id))->GetWindowText(text);
        return text.str();
    }
    int Checked(int id) const {
        return static_cast<int>(::SendMessageW(Item(id), BM_GETCHECK, 0, 0));
    }
    // Texts in the order shown since the reset, so a test with several refusals expects all of
    // them in one list.
    std::vector<std::wstring> Messages() const {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    Form form;
};

TEST_F(DataExchangeTest, AClickChecksOneRadioOfItsGroupOnly) {
    ::SendMessageW(Item(IDC_OTHER_RADIO), BM_SETCHECK, BST_CHECKED, 0);
    // B is clicked first so that the click on C has a check to remove. The radio button of the
    // other group was checked by message beforehand and must keep its check through both clicks.
    platform::ui::Click(Item(IDC_RADIO_B), POINT{1, 1});
    platform::ui::Click(Item(IDC_RADIO_C), POINT{1, 1});
    EXPECT_EQ(Checked(IDC_RADIO_A), BST_UNCHECKED);
    EXPECT_EQ(Checked(IDC_RADIO_B), BST_UNCHECKED);
    EXPECT_EQ(Checked(IDC_RADIO_C), BST_CHECKED);
    EXPECT_EQ(Checked(IDC_OTHER_RADIO), BST_CHECKED) << "another group keeps its check";
    EXPECT_EQ(GetCheckedRadioButton(form.m_hWnd, IDC_RADIO_A, IDC_RADIO_C), IDC_RADIO_C);
    EXPECT_EQ(platform::ui::RadioGroup(Item(IDC_RADIO_B)).size(), 3u);
}

TEST_F(DataExchangeTest, AButtonIsCheckedAndReadByItsId) {
    EXPECT_TRUE(CheckDlgButton(form.m_hWnd, IDC_RADIO_B, BST_CHECKED));
    EXPECT_EQ(Checked(IDC_RADIO_B), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(form.m_hWnd, IDC_RADIO_B), BST_CHECKED);
    EXPECT_TRUE(CheckDlgButton(form.m_hWnd, IDC_RADIO_B, BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(form.m_hWnd, IDC_RADIO_B), BST_UNCHECKED);
    // No control has this id. Setting reports the failure, but reading returns the same value as
    // for an unchecked button, so a read alone cannot tell the two apart.
    EXPECT_FALSE(CheckDlgButton(form.m_hWnd, 0x7fff, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(form.m_hWnd, 0x7fff), BST_UNCHECKED);
}

// The variable holds the position within the group counted from the button named in the call: A is
// 0 and B is 1. The value -1 stands for no check, both when loading, which clears the group, and
// when saving.
TEST_F(DataExchangeTest, RadioIndexGoesBothWays) {
    int choice = 1;
    form.exchange = [&choice](CDataExchange* pDX) { DDX_Radio(pDX, IDC_RADIO_A, choice); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Checked(IDC_RADIO_B), BST_CHECKED);
    platform::ui::Click(Item(IDC_RADIO_A), POINT{1, 1});
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(choice, 0);
    choice = -1;
    form.UpdateData(FALSE);
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(choice, -1) << "none checked";
}

struct NumberCase {
    const wchar_t* text;
    bool accepted;
};

// GoogleTest finds this by argument type and uses it to name the parameter in its output. The text
// is converted because the stream takes narrow characters.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.text) << '"';
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class IntegerTexts : public DataExchangeTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(IntegerTexts, AreReadOrRefusedWithAMessage) {
    // The starting value 7 appears in none of the texts, so finding it again after a refusal shows
    // that the variable was not written.
    int value = 7;
    form.exchange = [&value](CDataExchange* pDX) { DDX_Text(pDX, IDC_EXCHANGE_EDIT, value); };
    SetText(IDC_EXCHANGE_EDIT, GetParam().text);
    // BOOL is an integer type, so it is turned into a bool before it is compared with one.
    EXPECT_EQ(form.UpdateData(TRUE) != FALSE, GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_TRUE(Messages().empty());
    } else {
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Please enter an integer."});
        EXPECT_EQ(value, 7);
        EXPECT_EQ(::GetFocus(), Item(IDC_EXCHANGE_EDIT)) << "the bad field gets the focus";
    }
}

// Blanks around the number are accepted, but an empty field, trailing letters and a fraction are
// not. The last text is all digits yet exceeds 2147483647, the largest 32-bit int, and is refused
// rather than cut down.
INSTANTIATE_TEST_SUITE_P(DataExchange, IntegerTexts,
                         ::testing::Values(NumberCase{L"42", true}, NumberCase{L"  -3 ", true},
                                           NumberCase{L"", false}, NumberCase{L"4x", false},
                                           NumberCase{L"1.5", false},
                                           NumberCase{L"99999999999", false}));

TEST_F(DataExchangeTest, NumbersOfEachTypeAreShownAndRead) {
    int whole = -12;
    UINT count = 5;
    long big = 1234567;
    double real = 0.1;
    float single = 2.5f;
    // All five calls write to the same edit field, so each text has to be checked inside the
    // exchange before the next call replaces it.
    const auto load = [&](CDataExchange* pDX) {
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, whole);
        EXPECT_EQ(Text(IDC_EXCHANGE_EDIT), L"-12");
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, count);
        EXPECT_EQ(Text(IDC_EXCHANGE_EDIT), L"5");
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, big);
        EXPECT_EQ(Text(IDC_EXCHANGE_EDIT), L"1234567");
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, real);
        // The shown text is the short form, not the longer digits of the nearest binary value.
        EXPECT_EQ(Text(IDC_EXCHANGE_EDIT), L"0.1");
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, single);
        EXPECT_EQ(Text(IDC_EXCHANGE_EDIT), L"2.5");
    };
    form.exchange = load;
    form.UpdateData(FALSE);

    form.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_EXCHANGE_EDIT, real); };
    // The exponent form and the blanks are accepted, giving 1000. The comma in the next text is
    // not taken as a decimal sign.
    SetText(IDC_EXCHANGE_EDIT, L" 1e3 ");
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(real, 1000.0);
    SetText(IDC_EXCHANGE_EDIT, L"1,5");
    EXPECT_FALSE(form.UpdateData(TRUE));
    form.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_EXCHANGE_EDIT, count); };
    // A minus sign is refused for an unsigned variable instead of wrapping round to a large
    // number, and count keeps its 5.
    SetText(IDC_EXCHANGE_EDIT, L"-1");
    EXPECT_FALSE(form.UpdateData(TRUE));
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Please enter a number.",
                                                     L"Please enter a positive integer."}));
}

TEST_F(DataExchangeTest, RangeChecksFailOnlyASaveOutsideTheBounds) {
    int whole = 50;
    double real = 0.5;
    form.exchange = [&](CDataExchange* pDX) {
        // The transfer comes before the range check, because on a save the check must see the
        // value just read from the field.
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, whole);
        DDV_MinMaxInt(pDX, whole, 1, 10);
    };
    EXPECT_TRUE(form.UpdateData(FALSE)) << "a load does not check";
    // The load above wrote 50 to the field; this save reads it back and fails against 1 to 10.
    EXPECT_FALSE(form.UpdateData(TRUE));
    form.exchange = [&](CDataExchange* pDX) {
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, real);
        DDV_MinMaxDouble(pDX, real, 0.25, 0.75);
    };
    // The bounds belong to the range: 0.75 passes and 0.8 does not.
    SetText(IDC_EXCHANGE_EDIT, L"0.75");
    EXPECT_TRUE(form.UpdateData(TRUE));
    SetText(IDC_EXCHANGE_EDIT, L"0.8");
    EXPECT_FALSE(form.UpdateData(TRUE));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Please enter an integer between 1 and 10.",
                                                     L"Please enter a number between 0.25 and "
                                                     L"0.75."}));
}

TEST_F(DataExchangeTest, MaxCharsLimitsTheFieldAndRefusesALongerText) {
    CString name = L"ab";
    form.exchange = [&](CDataExchange* pDX) {
        DDX_Text(pDX, IDC_EXCHANGE_EDIT, name);
        DDV_MaxChars(pDX, name, 3);
    };
    form.UpdateData(FALSE);
    // The load passed the limit on to the edit field itself, so typing is held to 3 characters as
    // well.
    EXPECT_EQ(::SendMessageW(Item(IDC_EXCHANGE_EDIT), EM_GETLIMITTEXT, 0, 0), 3);
    name = L"abcd";
    // The transfer is left out here: it would replace the four characters in name with the field's
    // "ab", and the check would pass.
    form.exchange = [&](CDataExchange* pDX) { DDV_MaxChars(pDX, name, 3); };
    EXPECT_FALSE(form.UpdateData(TRUE));
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Please enter no more than 3 characters."});
}

TEST_F(DataExchangeTest, ListTextsSelectByPrefixOrExactlyAndComboFieldsKeepTypedText) {
    CString combo = L"bet";
    CString list = L"BETAMAX";
    int index = -1;
    // Case is ignored in both searches. "bet" is a prefix of items 1 and 2 and selects the first
    // of them, while "BETAMAX" has to match a whole item and selects 2.
    form.exchange = [&](CDataExchange* pDX) {
        DDX_CBString(pDX, IDC_EXCHANGE_COMBO, combo);
        DDX_LBStringExact(pDX, IDC_EXCHANGE_LIST, list);
    };
    form.UpdateData(FALSE);
    EXPECT_EQ(::SendMessageW(Item(IDC_EXCHANGE_COMBO), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Text(IDC_EXCHANGE_COMBO), L"beta");
    EXPECT_EQ(::SendMessageW(Item(IDC_EXCHANGE_LIST), LB_GETCURSEL, 0, 0), 2);

    combo = L"Gamma";
    form.exchange = [&](CDataExchange* pDX) { DDX_CBStringExact(pDX, IDC_EXCHANGE_COMBO, combo); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Text(IDC_EXCHANGE_COMBO), L"Gamma") << "no item: the field takes the text";
    // Emptied so that the value found after the save must have come from the field.
    combo.Empty();
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(combo, L"Gamma");

    // The save returns the item's own spelling, so "BETAMAX" in the variable becomes "Betamax".
    form.exchange = [&](CDataExchange* pDX) {
        DDX_LBIndex(pDX, IDC_EXCHANGE_LIST, index);
        DDX_LBString(pDX, IDC_EXCHANGE_LIST, list);
    };
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list, L"Betamax");
    // Loading an index selects that item, and its text replaces the typed Gamma in the field.
    index = 0;
    form.exchange = [&](CDataExchange* pDX) { DDX_CBIndex(pDX, IDC_EXCHANGE_COMBO, index); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Text(IDC_EXCHANGE_COMBO), L"Alpha");
}

}  // namespace

// GetDlgItem returns a wrapper whose dynamic type fits the kind of control, even though the form
// declares no member for it. The static_cast below relies on what the first check shows.
TEST_F(DataExchangeTest, AControlWithoutItsOwnObjectIsWrappedAsItsClass) {
    EXPECT_NE(dynamic_cast<CEdit*>(form.GetDlgItem(IDC_EXCHANGE_EDIT)), nullptr);
    EXPECT_NE(dynamic_cast<CComboBox*>(form.GetDlgItem(IDC_EXCHANGE_COMBO)), nullptr);
    EXPECT_NE(dynamic_cast<CListBox*>(form.GetDlgItem(IDC_EXCHANGE_LIST)), nullptr);

    auto* edit = static_cast<CEdit*>(form.GetDlgItem(IDC_EXCHANGE_EDIT));
    // The limit set through the wrapper acts on the control itself: with the field cleared, the
    // first character fits and the second is refused.
    edit->SetLimitText(1);
    SetText(IDC_EXCHANGE_EDIT, L"");
    ::SendMessageW(Item(IDC_EXCHANGE_EDIT), WM_CHAR, L'a', 0);
    ::SendMessageW(Item(IDC_EXCHANGE_EDIT), WM_CHAR, L'b', 0);
    EXPECT_EQ(Text(IDC_EXCHANGE_EDIT), L"a");
}
