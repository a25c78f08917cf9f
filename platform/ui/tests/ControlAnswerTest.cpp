#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/controls/XHtmlTree.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/tests/dialogs/answers.h"

namespace {

constexpr UINT kComboEditChange = 5;
constexpr UINT kListBoxSelectionChange = 1;
constexpr UINT kRowChanged = static_cast<UINT>(-101);
constexpr UINT kTabChanged = static_cast<UINT>(-551);
constexpr UINT kListKeyDown = static_cast<UINT>(-155);
constexpr UINT kDoubleClicked = static_cast<UINT>(-3);

LRESULT Send(const CWnd& dialog, UINT id, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return ::SendMessageW(::GetDlgItem(dialog.m_hWnd, static_cast<int>(id)), message, wParam,
                          lParam);
}

// An edit that keeps every key but digits from its base, as the house's number edits do.
class DigitsEdit : public CEdit {
protected:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) {
        if (ch >= L'0' && ch <= L'9') CEdit::OnChar(ch, repeat, flags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DigitsEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

// What the dialog shows after the answer, read when OK is pressed.
using Reader = std::function<std::wstring(CWnd& dialog)>;

// A dialog of every kind of control the answers set; it records the notifications its
// controls send and, on OK, what the reader reads.
class EveryControlDialog : public CDialog {
public:
    explicit EveryControlDialog(Reader reader) : CDialog(L"EVERY"), m_reader(std::move(reader)) {}

    std::wstring read;
    std::set<std::pair<UINT, UINT>> heard;  // control id, notification code
    CMFCPropertyGridProperty* height = nullptr;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (const wchar_t* side : {L"Слева", L"Справа"})
            Send(*this, IDC_ANSWER_SIDE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(side));
        for (const wchar_t* style : {L"A", L"B"})
            Send(*this, IDC_ANSWER_STYLE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style));
        for (const wchar_t* layer : {L"0", L"Трубы"})
            Send(*this, IDC_ANSWER_LAYERS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(layer));
        m_rows.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, Below(167, 30), this, IDC_ANSWER_ROWS);
        m_rows.SetExtendedStyle(LVS_EX_CHECKBOXES);
        m_rows.InsertColumn(0, L"Имя");
        m_rows.InsertColumn(1, L"Длина");
        m_rows.InsertItem(0, L"Первая");
        m_rows.InsertItem(1, L"Вторая");
        m_rows.SetItemText(0, 1, L"12,5");
        m_tree.Create(WS_CHILD | WS_VISIBLE, Below(200, 30), this, IDC_ANSWER_TREE);
        const HTREEITEM project = m_tree.InsertItem(L"Проект");
        m_tree.InsertItem(L"План", project);
        const HTREEITEM drawing = m_tree.InsertItem(L"Чертёж", project);
        m_tree.InsertItem(L"Сеть [/work/Сеть.prj]", drawing);
        for (const wchar_t* caption : {L"Общие", L"Слои"}) {
            TCITEMW tab;
            tab.mask = TCIF_TEXT;
            tab.pszText = const_cast<wchar_t*>(caption);
            Send(*this, IDC_ANSWER_TABS, TCM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&tab));
        }
        m_grid.Create(WS_CHILD | WS_VISIBLE, Below(233, 40), this, IDC_ANSWER_GRID);
        height = new CMFCPropertyGridProperty(L"Высота текста", COleVariant(L"2.5"));
        m_grid.AddProperty(height);
        m_height.SubclassDlgItem(IDC_ANSWER_HEIGHT, this);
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
    // A band across the dialog, in dialog units, under the template's controls.
    CRect Below(LONG top, LONG height) const {
        RECT band{7, top, 193, top + height};
        MapDialogRect(&band);
        return band;
    }

    Reader m_reader;
    CListCtrl m_rows;
    CXHtmlTree m_tree;
    CMFCPropertyGridCtrl m_grid;
    DigitsEdit m_height;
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
    return [](CWnd& dialog) {
        return CheckOf(IDC_ANSWER_ABOVE)(dialog) + CheckOf(IDC_ANSWER_BELOW)(dialog);
    };
}

Reader Selected(UINT id, UINT current) {
    return [id, current](CWnd& dialog) { return std::to_wstring(Send(dialog, id, current, 0)); };
}

// The selected rows and the checked ones, as "selected|checked" row numbers.
Reader Rows() {
    return [](CWnd& dialog) {
        auto* rows = static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_ANSWER_ROWS));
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
        auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_ANSWER_TREE));
        HTREEITEM item = tree->GetSelectedItem();
        return item != nullptr ? std::wstring(tree->GetItemText(item).GetString()) : L"none";
    };
}

// The texts of the ticked items below the first, then the selected item's, as "ticked|selected".
Reader TreeChecks() {
    return [](CWnd& dialog) {
        auto* tree = static_cast<CXHtmlTree*>(dialog.GetDlgItem(IDC_ANSWER_TREE));
        std::wstring ticked;
        for (HTREEITEM item = tree->GetChildItem(tree->GetRootItem()); item != nullptr;
             item = tree->GetNextSiblingItem(item))
            if (tree->GetCheck(item)) ticked += tree->GetItemText(item).GetString();
        return ticked + L"|" + TreeSelection()(dialog);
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
    ControlAnswer() { service().Reset(); }
    ~ControlAnswer() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
};

TEST_F(ControlAnswer, EachKindTakesItsValueAsAUserSetsItOrRefusesWithAReason) {
    const auto id = [](UINT control) { return std::to_wstring(control); };
    const AnswerCase cases[] = {
        // Edits, by id and by the label before them (mnemonic and colon left out).
        {id(IDC_ANSWER_NAME), L"Труба", TextOf(IDC_ANSWER_NAME), L"Труба", true, EN_CHANGE},
        {L"Имя", L"Труба 2", TextOf(IDC_ANSWER_NAME), L"Труба 2", true, EN_CHANGE},
        {L"Высота опоры", L"5", TextOf(IDC_ANSWER_HEIGHT), L"5", true, EN_CHANGE},
        // An edit whose subclass keeps letters from it refuses them as it refuses the user's.
        {L"Высота опоры", L"5м", nullptr,
         L"the edit refuses some of the keys typed, and shows \"5\"", false},
        {L"Ширина", L"5", nullptr, L"there is no control Ширина", false},
        // A check box by its own caption, set and left.
        {L"Видимый", L"1", CheckOf(IDC_ANSWER_VISIBLE), L"1", true, BN_CLICKED},
        {id(IDC_ANSWER_VISIBLE), L"0", CheckOf(IDC_ANSWER_VISIBLE), L"0", true, 0},
        {L"Видимый", L"да", nullptr, L"a check box takes 0 or 1, not да", false},
        // Radios: one set clears the others of its group.
        {L"Под", L"1", Radios(), L"01", true, BN_CLICKED},
        {L"Над", L"2", nullptr, L"a radio button takes 0 or 1", false},
        // A drop-down list takes only its items, exactly.
        {L"Сторона", L"Справа", Selected(IDC_ANSWER_SIDE, CB_GETCURSEL), L"1", true, CBN_SELCHANGE},
        {L"Сторона", L"Слева", Selected(IDC_ANSWER_SIDE, CB_GETCURSEL), L"0", true, CBN_SELCHANGE},
        {L"Сторона", L"слева", nullptr, L"the drop-down list has no item \"слева\"", false},
        // The user's click gives the list the focus before it chooses.
        {L"Сторона", L"Справа", Selected(IDC_ANSWER_SIDE, CB_GETCURSEL), L"1", true, CBN_SETFOCUS},
        // An editable combo takes other text into its edit.
        {id(IDC_ANSWER_STYLE), L"B", Selected(IDC_ANSWER_STYLE, CB_GETCURSEL), L"1", true,
         CBN_SELCHANGE},
        {id(IDC_ANSWER_STYLE), L"C", TextOf(IDC_ANSWER_STYLE), L"C", true, kComboEditChange},
        {id(IDC_ANSWER_LAYERS), L"Трубы", Selected(IDC_ANSWER_LAYERS, LB_GETCURSEL), L"1", true,
         kListBoxSelectionChange},
        {id(IDC_ANSWER_LAYERS), L"Нет", nullptr, L"the list has no item \"Нет\"", false},
        // List views: a row by its text or number, its check mark by + and -.
        {id(IDC_ANSWER_ROWS), L"Вторая", Rows(), L"1|", true, kRowChanged},
        {id(IDC_ANSWER_ROWS), L"#1", Rows(), L"0|", true, kRowChanged},
        {id(IDC_ANSWER_ROWS), L"+Вторая", Rows(), L"|1", true, kRowChanged},
        {id(IDC_ANSWER_ROWS), L"-#2", Rows(), L"|", true, 0},
        // The check mark is the user's click on the row's box, which the parent hears; the
        // selection stays.
        {id(IDC_ANSWER_ROWS), L"+#1", Rows(), L"|0", true, NM_CLICK},
        {id(IDC_ANSWER_ROWS), L"Третья", nullptr, L"the list has no row \"Третья\"", false},
        {id(IDC_ANSWER_ROWS), L"#3", nullptr, L"the list has no row \"#3\"", false},
        // A double click on a row selects it as the first click does.
        {id(IDC_ANSWER_ROWS), L"*Вторая", Rows(), L"1|", true, kDoubleClicked},
        {id(IDC_ANSWER_ROWS), L"*Третья", nullptr, L"the list has no row \"Третья\"", false},
        // Trees by the path of item texts.
        {id(IDC_ANSWER_TREE), L"Проект/Чертёж", TreeSelection(), L"Чертёж", true, TVN_SELCHANGED},
        {id(IDC_ANSWER_TREE), L"Проект", TreeSelection(), L"Проект", true, TVN_SELCHANGED},
        {id(IDC_ANSWER_TREE), L"Проект/Схема", nullptr, L"the tree has no item \"Проект/Схема\"",
         false},
        // A slash of a caption, as a project's path has, is escaped.
        {id(IDC_ANSWER_TREE), L"Проект/Чертёж/Сеть [\\/work\\/Сеть.prj]", TreeSelection(),
         L"Сеть [/work/Сеть.prj]", true, TVN_SELCHANGED},
        {id(IDC_ANSWER_TREE), L"Проект/Чертёж/Сеть [/work/Сеть.prj]", nullptr,
         L"the tree has no item \"Проект/Чертёж/Сеть [\"", false},
        // A tree item's check mark by + and -, leaving the selection alone.
        {id(IDC_ANSWER_TREE), L"+Проект/Чертёж", TreeChecks(), L"Чертёж|none", true, 0},
        {id(IDC_ANSWER_TREE), L"-Проект/Чертёж", TreeChecks(), L"|none", true, 0},
        {id(IDC_ANSWER_TREE), L"+Проект/Схема", nullptr, L"the tree has no item \"Проект/Схема\"",
         false},
        // A double click on an item, inside a closed branch too.
        {id(IDC_ANSWER_TREE), L"*Проект/План", TreeSelection(), L"План", true, kDoubleClicked},
        {id(IDC_ANSWER_TREE), L"*Схема", nullptr, L"the tree has no item \"Схема\"", false},
        // Tabs by caption or number.
        {id(IDC_ANSWER_TABS), L"Слои", Selected(IDC_ANSWER_TABS, TCM_GETCURSEL), L"1", true,
         kTabChanged},
        {id(IDC_ANSWER_TABS), L"2", Selected(IDC_ANSWER_TABS, TCM_GETCURSEL), L"1", true,
         kTabChanged},
        {id(IDC_ANSWER_TABS), L"Виды", nullptr, L"the tabs have no tab \"Виды\"", false},
        // Grid rows by caption, a caption with a space as it is.
        {id(IDC_ANSWER_GRID) + L":Высота текста", L"5", GridHeight(), L"5", true, 0},
        {id(IDC_ANSWER_GRID) + L":Высота", L"5", nullptr, L"has no row \"Высота\"", false},
        {id(IDC_ANSWER_NAME) + L":Высота текста", L"5", nullptr,
         L"there is no property grid " + id(IDC_ANSWER_NAME), false},
        // Keys in braces are pressed in the control; a list view tells its parent of them.
        {id(IDC_ANSWER_ROWS), L"{Ctrl+Up}", nullptr, L"", true, kListKeyDown},
        {id(IDC_ANSWER_ROWS), L"{F3}", nullptr, L"", true, kListKeyDown},
        {id(IDC_ANSWER_ROWS), L"{F13}", nullptr, L"there is no key \"F13\"", false},
        // A push button is pressed where the answer names it; it takes no value.
        {L"Применить", L"", TextOf(IDC_ANSWER_NAME), L"", true, BN_CLICKED},
        {L"OK", L"1", nullptr, L"a push button takes no value", false},
    };
    for (const AnswerCase& c : cases) {
        service().QueueDialogAnswer({L"OK", {{c.control, c.value}}});
        EveryControlDialog dialog(c.read ? c.read : TextOf(IDC_ANSWER_NAME));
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

TEST_F(ControlAnswer, AQuestionMarkedNameChecksTheTextShownAndSetsNothing) {
    const struct {
        platform::DialogAnswer::Controls controls;
        std::wstring fault;  // empty when the answer is taken
    } cases[] = {
        {{{L"Имя", L"Труба"}, {L"?Имя", L"Труба"}}, L""},
        {{{L"Имя", L"Труба"},
          {L"?" + std::to_wstring(IDC_ANSWER_NAME), L"Труба"},
          {L"?Имя", L"Труба"}},
         L""},
        {{{L"?Имя", L""}}, L""},
        {{{L"Имя", L"Труба"}, {L"?Имя", L"Труба 2"}},
         L"the control Имя shows \"Труба\", not \"Труба 2\""},
        {{{L"?Ширина", L"5"}}, L"there is no control Ширина"},
        // A tree reads as its roots, or as the children of the item selected.
        {{{L"?" + std::to_wstring(IDC_ANSWER_TREE), L"Проект"}}, L""},
        {{{std::to_wstring(IDC_ANSWER_TREE), L"Проект"},
          {L"?" + std::to_wstring(IDC_ANSWER_TREE), L"План|Чертёж"}},
         L""},
        {{{std::to_wstring(IDC_ANSWER_TREE), L"Проект/План"},
          {L"?" + std::to_wstring(IDC_ANSWER_TREE), L""}},
         L""},
        {{{L"?" + std::to_wstring(IDC_ANSWER_TREE), L"План|Чертёж"}},
         L"shows \"Проект\", not \"План|Чертёж\""},
        // A grid row reads as the value it shows.
        {{{L"?" + std::to_wstring(IDC_ANSWER_GRID) + L":Высота текста", L"2.5"}}, L""},
        {{{L"?" + std::to_wstring(IDC_ANSWER_GRID) + L":Высота текста", L"5"}},
         L"the row \"Высота текста\" of the property grid " + std::to_wstring(IDC_ANSWER_GRID) +
             L" shows \"2.5\", not \"5\""},
        {{{L"?" + std::to_wstring(IDC_ANSWER_GRID) + L":Высота", L"5"}}, L"has no row \"Высота\""},
        // A list view's row reads as its cells, by number or by its first column.
        {{{L"?" + std::to_wstring(IDC_ANSWER_ROWS) + L":#1", L"Первая|12,5"}}, L""},
        {{{L"?" + std::to_wstring(IDC_ANSWER_ROWS) + L":Вторая", L"Вторая|"}}, L""},
        {{{L"?" + std::to_wstring(IDC_ANSWER_ROWS) + L":#2", L"Вторая|12,5"}},
         L"the row \"#2\" of the list " + std::to_wstring(IDC_ANSWER_ROWS) +
             L" shows \"Вторая|\", not \"Вторая|12,5\""},
        {{{L"?" + std::to_wstring(IDC_ANSWER_ROWS) + L":#3", L""}},
         L"the list " + std::to_wstring(IDC_ANSWER_ROWS) + L" has no row \"#3\""},
    };
    for (const auto& c : cases) {
        service().QueueDialogAnswer({L"OK", c.controls});
        EveryControlDialog dialog(TextOf(IDC_ANSWER_NAME));
        const INT_PTR result = dialog.DoModal();
        const std::vector<std::wstring> faults = service().TakeAnswerFaults();
        if (c.fault.empty()) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(faults.empty()) << faults[0];
            // The check typed nothing over what the answer set.
            const bool typed = c.controls.front().first == L"Имя";
            EXPECT_EQ(dialog.read, typed ? L"Труба" : L"");
        } else {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find(c.fault), std::wstring::npos) << faults[0];
        }
    }
}

}  // namespace
