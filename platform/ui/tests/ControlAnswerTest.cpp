#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/TreeCtrl.h"

namespace {

constexpr UINT kDialog = 9710;
enum : UINT {
    kName = 1001,
    kVisible,
    kSide,
    kStyle,
    kLayers,
    kRows,
    kTree,
    kTabs,
    kRadioA,
    kRadioB,
    kGrid,
    kHeight,
    kApply,
};
constexpr DWORD kAutoRadio = 0x0009;
constexpr UINT kComboEditChange = 5;
constexpr UINT kListBoxSelectionChange = 1;
constexpr UINT kRowChanged = static_cast<UINT>(-101);
constexpr UINT kTabChanged = static_cast<UINT>(-551);

LRESULT Send(const CWnd& dialog, UINT id, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return ::SendMessageW(::GetDlgItem(dialog.m_hWnd, static_cast<int>(id)), message, wParam,
                          lParam);
}

// What the dialog shows after the answer, read when OK is pressed.
using Reader = std::function<std::wstring(CWnd& dialog)>;

// A dialog of every kind of control the answers set; it records the notifications its
// controls send and, on OK, what the reader reads.
class EveryControlDialog : public CDialog {
public:
    explicit EveryControlDialog(Reader reader) : CDialog(kDialog), m_reader(std::move(reader)) {}

    std::wstring read;
    std::set<std::pair<UINT, UINT>> heard;  // control id, notification code
    CMFCPropertyGridProperty* height = nullptr;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (const wchar_t* side : {L"Слева", L"Справа"})
            Send(*this, kSide, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(side));
        for (const wchar_t* style : {L"A", L"B"})
            Send(*this, kStyle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style));
        for (const wchar_t* layer : {L"0", L"Трубы"})
            Send(*this, kLayers, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(layer));
        m_rows.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 200, 200, 260), this, kRows);
        m_rows.SetExtendedStyle(LVS_EX_CHECKBOXES);
        m_rows.InsertColumn(0, L"Имя");
        m_rows.InsertItem(0, L"Первая");
        m_rows.InsertItem(1, L"Вторая");
        m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 260, 200, 320), this, kTree);
        const HTREEITEM project = m_tree.InsertItem(L"Проект");
        m_tree.InsertItem(L"План", project);
        m_tree.InsertItem(L"Чертёж", project);
        for (const wchar_t* caption : {L"Общие", L"Слои"}) {
            TCITEMW tab;
            tab.mask = TCIF_TEXT;
            tab.pszText = const_cast<wchar_t*>(caption);
            Send(*this, kTabs, TCM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&tab));
        }
        m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 320, 200, 400), this, kGrid);
        height = new CMFCPropertyGridProperty(L"Высота текста", COleVariant(L"2.5"));
        m_grid.AddProperty(height);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
            heard.emplace(LOWORD(wParam), HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        heard.emplace(static_cast<UINT>(header->idFrom), header->code);
        return CDialog::OnNotify(wParam, lParam, result);
    }
    void OnOK() override {
        read = m_reader(*this);
        CDialog::OnOK();
    }

private:
    Reader m_reader;
    CListCtrl m_rows;
    CTreeCtrl m_tree;
    CMFCPropertyGridCtrl m_grid;
};

std::wstring Text(CWnd& dialog, UINT id) {
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text.GetString();
}

Reader TextOf(UINT id) {
    return [id](CWnd& dialog) { return Text(dialog, id); };
}

Reader CheckOf(UINT id) {
    return [id](CWnd& dialog) { return std::to_wstring(Send(dialog, id, BM_GETCHECK, 0)); };
}

Reader Radios() {
    return [](CWnd& dialog) { return CheckOf(kRadioA)(dialog) + CheckOf(kRadioB)(dialog); };
}

Reader Selected(UINT id, UINT current) {
    return [id, current](CWnd& dialog) { return std::to_wstring(Send(dialog, id, current, 0)); };
}

// The selected rows and the checked ones, as "selected|checked" row numbers.
Reader Rows() {
    return [](CWnd& dialog) {
        auto* rows = static_cast<CListCtrl*>(dialog.GetDlgItem(kRows));
        std::wstring selected;
        std::wstring checked;
        for (int row = 0; row < rows->GetItemCount(); ++row) {
            if ((rows->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0)
                selected += std::to_wstring(row);
            if (rows->GetCheck(row)) checked += std::to_wstring(row);
        }
        return selected + L"|" + checked;
    };
}

Reader TreeSelection() {
    return [](CWnd& dialog) {
        auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(kTree));
        HTREEITEM item = tree->GetSelectedItem();
        return item != nullptr ? std::wstring(tree->GetItemText(item).GetString()) : L"none";
    };
}

Reader GridHeight() {
    return [](CWnd& dialog) {
        return std::wstring(static_cast<EveryControlDialog&>(dialog).height->GetValue().bstrVal);
    };
}

struct AnswerCase {
    std::wstring control;
    std::wstring value;
    Reader read;
    // What the reader reads when the value is taken; the fault's text when it is not.
    std::wstring shownOrFault;
    bool taken = true;
    UINT heard = 0;  // the notification the dialog hears from the control, if any
};

class ControlAnswer : public ::testing::Test {
protected:
    ControlAnswer() {
        service().Reset();
        platform::ui::DialogTemplate dialog;
        dialog.name = L"EVERY";
        const DWORD tab = WS_VISIBLE | WS_TABSTOP;
        dialog.items = {
            {L"Static", L"&Имя:", 0, WS_VISIBLE, RECT{0, 0, 50, 20}},
            {L"Edit", L"", kName, tab, RECT{60, 0, 200, 20}},
            {L"Button", L"&Видимый", kVisible, tab | BS_AUTOCHECKBOX, RECT{0, 20, 200, 40}},
            {L"Static", L"Сторона:", 0, WS_VISIBLE, RECT{0, 40, 50, 60}},
            {L"ComboBox", L"", kSide, tab | CBS_DROPDOWNLIST, RECT{60, 40, 200, 60}},
            {L"ComboBox", L"", kStyle, tab | CBS_DROPDOWN, RECT{60, 60, 200, 80}},
            {L"ListBox", L"", kLayers, tab, RECT{0, 80, 200, 120}},
            {L"SysTabControl32", L"", kTabs, tab, RECT{0, 120, 200, 140}},
            {L"Button", L"Над", kRadioA, tab | WS_GROUP | kAutoRadio, RECT{0, 140, 90, 160}},
            {L"Button", L"Под", kRadioB, tab | kAutoRadio, RECT{100, 140, 200, 160}},
            {L"Static", L"Высота опоры:", 0, WS_VISIBLE, RECT{0, 160, 50, 180}},
            {L"Edit", L"", kHeight, tab, RECT{60, 160, 200, 180}},
            {L"Button", L"Применить", kApply, tab, RECT{0, 200, 90, 220}},
            {L"Button", L"OK", IDOK, tab, RECT{0, 180, 90, 200}},
            {L"Button", L"Cancel", IDCANCEL, tab, RECT{100, 180, 200, 200}}};
        platform::ui::DefineDialog(kDialog, dialog);
    }
    ~ControlAnswer() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
};

TEST_F(ControlAnswer, EachKindTakesItsValueAsAUserSetsItOrRefusesWithAReason) {
    const auto id = [](UINT control) { return std::to_wstring(control); };
    const AnswerCase cases[] = {
        // Edits, by id and by the label before them (mnemonic and colon left out).
        {id(kName), L"Труба", TextOf(kName), L"Труба", true, EN_CHANGE},
        {L"Имя", L"Труба 2", TextOf(kName), L"Труба 2", true, EN_CHANGE},
        {L"Высота опоры", L"5", TextOf(kHeight), L"5", true, EN_CHANGE},
        {L"Ширина", L"5", nullptr, L"there is no control Ширина", false},
        // A check box by its own caption, set and left.
        {L"Видимый", L"1", CheckOf(kVisible), L"1", true, BN_CLICKED},
        {id(kVisible), L"0", CheckOf(kVisible), L"0", true, 0},
        {L"Видимый", L"да", nullptr, L"a check box takes 0 or 1, not да", false},
        // Radios: one set clears the others of its group.
        {L"Под", L"1", Radios(), L"01", true, BN_CLICKED},
        {L"Над", L"2", nullptr, L"a radio button takes 0 or 1", false},
        // A drop-down list takes only its items, exactly.
        {L"Сторона", L"Справа", Selected(kSide, CB_GETCURSEL), L"1", true, CBN_SELCHANGE},
        {L"Сторона", L"Слева", Selected(kSide, CB_GETCURSEL), L"0", true, CBN_SELCHANGE},
        {L"Сторона", L"слева", nullptr, L"the drop-down list has no item \"слева\"", false},
        // An editable combo takes other text into its edit.
        {id(kStyle), L"B", Selected(kStyle, CB_GETCURSEL), L"1", true, CBN_SELCHANGE},
        {id(kStyle), L"C", TextOf(kStyle), L"C", true, kComboEditChange},
        {id(kLayers), L"Трубы", Selected(kLayers, LB_GETCURSEL), L"1", true,
         kListBoxSelectionChange},
        {id(kLayers), L"Нет", nullptr, L"the list has no item \"Нет\"", false},
        // List views: a row by its text or number, its check mark by + and -.
        {id(kRows), L"Вторая", Rows(), L"1|", true, kRowChanged},
        {id(kRows), L"#1", Rows(), L"0|", true, kRowChanged},
        {id(kRows), L"+Вторая", Rows(), L"|1", true, kRowChanged},
        {id(kRows), L"-#2", Rows(), L"|", true, 0},
        {id(kRows), L"Третья", nullptr, L"the list has no row \"Третья\"", false},
        {id(kRows), L"#3", nullptr, L"the list has no row \"#3\"", false},
        // Trees by the path of item texts.
        {id(kTree), L"Проект/Чертёж", TreeSelection(), L"Чертёж", true, TVN_SELCHANGED},
        {id(kTree), L"Проект", TreeSelection(), L"Проект", true, TVN_SELCHANGED},
        {id(kTree), L"Проект/Схема", nullptr, L"the tree has no item \"Проект/Схема\"", false},
        // Tabs by caption or number.
        {id(kTabs), L"Слои", Selected(kTabs, TCM_GETCURSEL), L"1", true, kTabChanged},
        {id(kTabs), L"2", Selected(kTabs, TCM_GETCURSEL), L"1", true, kTabChanged},
        {id(kTabs), L"Виды", nullptr, L"the tabs have no tab \"Виды\"", false},
        // Grid rows by caption, a caption with a space as it is.
        {id(kGrid) + L":Высота текста", L"5", GridHeight(), L"5", true, 0},
        {id(kGrid) + L":Высота", L"5", nullptr, L"has no row \"Высота\"", false},
        {id(kName) + L":Высота текста", L"5", nullptr, L"there is no property grid 1001", false},
        // A push button is pressed where the answer names it; it takes no value.
        {L"Применить", L"", TextOf(kName), L"", true, BN_CLICKED},
        {L"OK", L"1", nullptr, L"a push button takes no value", false},
    };
    for (const AnswerCase& c : cases) {
        service().QueueDialogAnswer({L"OK", {{c.control, c.value}}});
        EveryControlDialog dialog(c.read ? c.read : TextOf(kName));
        const INT_PTR result = dialog.DoModal();
        const std::vector<std::wstring> faults = service().TakeAnswerFaults();
        const std::wstring what = c.control + L"=" + c.value;
        if (c.taken) {
            EXPECT_EQ(result, IDOK) << what;
            EXPECT_TRUE(faults.empty()) << what << ": " << (faults.empty() ? L"" : faults[0]);
            EXPECT_EQ(dialog.read, c.shownOrFault) << what;
            const bool heard = c.heard == 0 || std::any_of(dialog.heard.begin(), dialog.heard.end(),
                                                           [&c](const auto& notice) {
                                                               return notice.second == c.heard;
                                                           });
            EXPECT_TRUE(heard) << what << " was not told to the dialog";
        } else {
            EXPECT_EQ(result, IDCANCEL) << what;
            ASSERT_EQ(faults.size(), 1u) << what;
            EXPECT_NE(faults[0].find(L"the dialog EVERY: "), std::wstring::npos) << faults[0];
            EXPECT_NE(faults[0].find(c.shownOrFault), std::wstring::npos) << faults[0];
        }
    }
}

}  // namespace
