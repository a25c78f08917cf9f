#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/DataValidation.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/RadioButtons.h"

namespace {

constexpr UINT kForm = 9301;
constexpr int kEdit = 10;
constexpr int kFirstRadio = 20;
constexpr int kCombo = 30;
constexpr int kList = 31;
constexpr int kAfterRadios = 40;

const bool defined = [] {
    using platform::ui::DialogItem;
    const DWORD radio = WS_VISIBLE | BS_AUTORADIOBUTTON;
    platform::ui::DefineDialog(
        kForm,
        {L"",
         L"Form",
         {0, 0, 200, 150},
         {DialogItem{L"Edit", L"", kEdit, WS_VISIBLE | WS_GROUP, {4, 4, 100, 16}},
          DialogItem{L"Button", L"A", kFirstRadio, radio | WS_GROUP, {4, 20, 50, 30}},
          DialogItem{L"Button", L"B", kFirstRadio + 1, radio, {4, 32, 50, 42}},
          DialogItem{L"Button", L"C", kFirstRadio + 2, radio, {4, 44, 50, 54}},
          DialogItem{
              L"ComboBox", L"", kCombo, WS_VISIBLE | WS_GROUP | CBS_DROPDOWN, {4, 60, 100, 100}},
          DialogItem{L"ListBox", L"", kList, WS_VISIBLE | LBS_NOTIFY, {4, 100, 100, 140}},
          DialogItem{L"Button", L"D", kAfterRadios, radio | WS_GROUP, {110, 20, 150, 30}}},
         L"MS Shell Dlg",
         8});
    return true;
}();

// A modeless form whose exchange each test sets.
class Form : public CDialog {
public:
    std::function<void(CDataExchange*)> exchange;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (exchange) exchange(pDX);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(form.Create(kForm));
        for (const wchar_t* text : {L"Alpha", L"beta", L"Betamax"}) {
            ::SendMessageW(Item(kCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
            ::SendMessageW(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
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
    std::vector<std::wstring> Messages() const {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    Form form;
};

TEST_F(DataExchangeTest, AClickChecksOneRadioOfItsGroupOnly) {
    ::SendMessageW(Item(kAfterRadios), BM_SETCHECK, BST_CHECKED, 0);
    platform::ui::Click(Item(kFirstRadio + 1), POINT{1, 1});
    platform::ui::Click(Item(kFirstRadio + 2), POINT{1, 1});
    EXPECT_EQ(Checked(kFirstRadio), BST_UNCHECKED);
    EXPECT_EQ(Checked(kFirstRadio + 1), BST_UNCHECKED);
    EXPECT_EQ(Checked(kFirstRadio + 2), BST_CHECKED);
    EXPECT_EQ(Checked(kAfterRadios), BST_CHECKED) << "another group keeps its check";
    EXPECT_EQ(GetCheckedRadioButton(form.m_hWnd, kFirstRadio, kFirstRadio + 2), kFirstRadio + 2);
    EXPECT_EQ(platform::ui::RadioGroup(Item(kFirstRadio + 1)).size(), 3u);
}

TEST_F(DataExchangeTest, RadioIndexGoesBothWays) {
    int choice = 1;
    form.exchange = [&choice](CDataExchange* pDX) { DDX_Radio(pDX, kFirstRadio, choice); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Checked(kFirstRadio + 1), BST_CHECKED);
    platform::ui::Click(Item(kFirstRadio), POINT{1, 1});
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

class IntegerTexts : public DataExchangeTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(IntegerTexts, AreReadOrRefusedWithAMessage) {
    int value = 7;
    form.exchange = [&value](CDataExchange* pDX) { DDX_Text(pDX, kEdit, value); };
    SetText(kEdit, GetParam().text);
    EXPECT_EQ(form.UpdateData(TRUE) != FALSE, GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_TRUE(Messages().empty());
    } else {
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Please enter an integer."});
        EXPECT_EQ(value, 7);
        EXPECT_EQ(::GetFocus(), Item(kEdit)) << "the bad field gets the focus";
    }
}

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
    const auto load = [&](CDataExchange* pDX) {
        DDX_Text(pDX, kEdit, whole);
        EXPECT_EQ(Text(kEdit), L"-12");
        DDX_Text(pDX, kEdit, count);
        EXPECT_EQ(Text(kEdit), L"5");
        DDX_Text(pDX, kEdit, big);
        EXPECT_EQ(Text(kEdit), L"1234567");
        DDX_Text(pDX, kEdit, real);
        EXPECT_EQ(Text(kEdit), L"0.1");
        DDX_Text(pDX, kEdit, single);
        EXPECT_EQ(Text(kEdit), L"2.5");
    };
    form.exchange = load;
    form.UpdateData(FALSE);

    form.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, kEdit, real); };
    SetText(kEdit, L" 1e3 ");
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(real, 1000.0);
    SetText(kEdit, L"1,5");
    EXPECT_FALSE(form.UpdateData(TRUE));
    form.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, kEdit, count); };
    SetText(kEdit, L"-1");
    EXPECT_FALSE(form.UpdateData(TRUE));
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Please enter a number.",
                                                     L"Please enter a positive integer."}));
}

TEST_F(DataExchangeTest, RangeChecksFailOnlyASaveOutsideTheBounds) {
    int whole = 50;
    double real = 0.5;
    form.exchange = [&](CDataExchange* pDX) {
        DDX_Text(pDX, kEdit, whole);
        DDV_MinMaxInt(pDX, whole, 1, 10);
    };
    EXPECT_TRUE(form.UpdateData(FALSE)) << "a load does not check";
    EXPECT_FALSE(form.UpdateData(TRUE));
    form.exchange = [&](CDataExchange* pDX) {
        DDX_Text(pDX, kEdit, real);
        DDV_MinMaxDouble(pDX, real, 0.25, 0.75);
    };
    SetText(kEdit, L"0.75");
    EXPECT_TRUE(form.UpdateData(TRUE));
    SetText(kEdit, L"0.8");
    EXPECT_FALSE(form.UpdateData(TRUE));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Please enter an integer between 1 and 10.",
                                                     L"Please enter a number between 0.25 and "
                                                     L"0.75."}));
}

TEST_F(DataExchangeTest, MaxCharsLimitsTheFieldAndRefusesALongerText) {
    CString name = L"ab";
    form.exchange = [&](CDataExchange* pDX) {
        DDX_Text(pDX, kEdit, name);
        DDV_MaxChars(pDX, name, 3);
    };
    form.UpdateData(FALSE);
    EXPECT_EQ(::SendMessageW(Item(kEdit), EM_GETLIMITTEXT, 0, 0), 3);
    name = L"abcd";
    form.exchange = [&](CDataExchange* pDX) { DDV_MaxChars(pDX, name, 3); };
    EXPECT_FALSE(form.UpdateData(TRUE));
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Please enter no more than 3 characters."});
}

TEST_F(DataExchangeTest, ListTextsSelectByPrefixOrExactlyAndComboFieldsKeepTypedText) {
    CString combo = L"bet";
    CString list = L"BETAMAX";
    int index = -1;
    form.exchange = [&](CDataExchange* pDX) {
        DDX_CBString(pDX, kCombo, combo);
        DDX_LBStringExact(pDX, kList, list);
    };
    form.UpdateData(FALSE);
    EXPECT_EQ(::SendMessageW(Item(kCombo), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Text(kCombo), L"beta");
    EXPECT_EQ(::SendMessageW(Item(kList), LB_GETCURSEL, 0, 0), 2);

    combo = L"Gamma";
    form.exchange = [&](CDataExchange* pDX) { DDX_CBStringExact(pDX, kCombo, combo); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Text(kCombo), L"Gamma") << "no item: the field takes the text";
    combo.Empty();
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(combo, L"Gamma");

    form.exchange = [&](CDataExchange* pDX) {
        DDX_LBIndex(pDX, kList, index);
        DDX_LBString(pDX, kList, list);
    };
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list, L"Betamax");
    index = 0;
    form.exchange = [&](CDataExchange* pDX) { DDX_CBIndex(pDX, kCombo, index); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Text(kCombo), L"Alpha");
}

}  // namespace
