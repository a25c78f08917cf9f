// The command LAYOUTS of the example plug-in: a dialog with one control for each way a user
// names a control (ExampleModule.rc, IDD_ANSWER_LAYOUTS) and a property grid with groups.
// On OK it prints the state of every control as "id=value" and of every grid row as
// "grid:path=value", so a test sees which control an answer reached.

#include "platform/host/tests/example/AnswerLayouts.h"

#include <string>

#include "platform/ed/CommandLine.h"
#include "platform/host/tests/example/resource.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/answers/ControlNames.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/WindowText.h"

namespace {

// A row whose button chooses its value, as a file row's "..." does.
class ChosenRow : public CMFCPropertyGridProperty {
public:
    ChosenRow() : CMFCPropertyGridProperty(L"Файл", COleVariant(L"нет")) {}
    // TRUE makes the grid show a button in the row and pass its click to OnClickButton.
    BOOL HasButton() const override { return TRUE; }
    void OnClickButton(CPoint) override {
        SetValue(COleVariant(L"выбран"));
        // The edit open over the value shows the choice, and gives it back when it closes.
        if (m_pWndInPlace != nullptr) m_pWndInPlace->SetWindowText(L"выбран");
    }
};

// Gives the check state of a button as a number, so a plain push button reads 0. A tab control
// gives its page counted from one: index 0 becomes "#1", and no selection (-1) becomes "#0". Any
// other class gives its window text.
std::wstring ControlState(HWND control) {
    wchar_t kind[64] = {};
    ::GetClassNameW(control, kind, 64);
    const std::wstring className = kind;
    if (className == L"Button") return std::to_wstring(::SendMessageW(control, BM_GETCHECK, 0, 0));
    if (className == WC_TABCONTROL)
        return L"#" + std::to_wstring(::SendMessageW(control, TCM_GETCURSEL, 0, 0) + 1);
    return platform::ui::WindowText(control);
}

// Goes through the direct children and descends only into child dialogs (class #32770) that are
// visible. The two search pages come from one template and share their ids, so skipping the hidden
// page keeps its controls out of the line.
void PrintControls(HWND window, std::wstring& line) {
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (platform::ui::IsWindowClass(child, L"#32770")) {
            if (::IsWindowVisible(child)) PrintControls(child, line);
            continue;
        }
        const int id = ::GetDlgCtrlID(child);
        // Leaves out controls without an id of their own, whether the static id reads as -1 or as
        // 0xFFFF, and labels of any id.
        if (id > 0 && id != 0xFFFF && !platform::ui::IsWindowClass(child, L"Static"))
            line += L" " + std::to_wstring(id) + L"=" + ControlState(child);
    }
}

// Only rows without sub-rows are printed; a group adds its name to the path of the rows below it.
// A row of the first group comes out as "3021:ВЛ_ГРУНТЫ/Тип линии=Сплошная". The colon after the
// id tells rows from the entry of the grid control itself.
void PrintRows(CMFCPropertyGridProperty* row, const std::wstring& above, std::wstring& line) {
    const std::wstring path = above.empty() ? row->GetName() : above + L"/" + row->GetName();
    if (row->GetSubItemsCount() == 0)
        line += L" " + std::to_wstring(IDC_LAYER_GRID) + L":" + path + L"=" +
                row->FormatProperty().GetString();
    for (int index = 0; index < row->GetSubItemsCount(); ++index)
        PrintRows(row->GetSubItem(index), path, line);
}

// Used for both tabs. Each object fills the combo of its own window, so the two lists are separate
// although the control ids are equal.
class SearchPage : public CAcUiTabChildDialog {
protected:
    BOOL OnInitDialog() override {
        CAcUiTabChildDialog::OnInitDialog();
        for (const wchar_t* item : {L"Краны", L"Задвижки"})
            ::SendMessageW(::GetDlgItem(m_hWnd, IDC_QUICK_SEARCH), CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(item));
        return TRUE;
    }
};

class LayoutsDialog : public CAcUiTabMainDialog {
public:
    LayoutsDialog() : CAcUiTabMainDialog(IDD_ANSWER_LAYOUTS) {}

protected:
    // The base OnInitDialog runs this exchange, so m_tabs is bound to its control before
    // OnInitDialog below adds the pages.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_SECTIONS, m_tabs); }

    BOOL OnInitDialog() override {
        CAcUiTabMainDialog::OnInitDialog();
        // Tells the base dialog which tab control carries its pages, before any page is added.
        SetAcadTabPointer(&m_tabs);
        m_tabs.AddTab(0, L"Поиск", IDD_ANSWER_PAGE, &m_search);
        m_tabs.AddTab(1, L"Ещё поиск", IDD_ANSWER_PAGE, &m_more);
        // Both combos get the same three items, so an item's text alone doesn't tell which combo
        // is meant.
        for (const int combo : {IDC_BASE, IDC_FILL})
            for (const wchar_t* soil : {L"Песок", L"Глина", L"Суглинок"}) Add(combo, soil);
        for (const wchar_t* scale : {L"100", L"200", L"500"}) Add(IDC_SCALE, scale);
        CRect place(220, 6, 324, 220);
        // Turns the dialog units into pixels, which Create expects.
        MapDialogRect(&place);
        m_grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, IDC_LAYER_GRID);
        // Both groups repeat the same row names, so a row such as "Высота" is unique only together
        // with its group.
        for (const wchar_t* layer : {L"ВЛ_ГРУНТЫ", L"ВЛ_ТРАССА"}) {
            auto* group = new CMFCPropertyGridProperty(CString(layer));
            group->AddSubItem(new CMFCPropertyGridProperty(
                L"Цвет слоя", COleVariant(static_cast<long>(7), VT_I4)));
            group->AddSubItem(new CMFCPropertyGridProperty(L"Высота", COleVariant(2.5)));
            auto* kind = new CMFCPropertyGridProperty(L"Тип линии", COleVariant(L"Сплошная"));
            kind->AddOption(L"Сплошная");
            kind->AddOption(L"Штриховая");
            // Without free typing the value can only be one of the options added above.
            kind->AllowEdit(FALSE);
            group->AddSubItem(kind);
            // The grid takes over the group with its sub-rows and deletes them, so nothing here is
            // freed by hand.
            m_grid.AddProperty(group);
        }
        // The button row and the disabled row go only into the second group, index 1, which the
        // loop above has to have added already.
        m_grid.GetProperty(1)->AddSubItem(new ChosenRow);
        auto* closed = new CMFCPropertyGridProperty(L"Закрытая", COleVariant(L"как есть"));
        closed->Enable(FALSE);
        m_grid.GetProperty(1)->AddSubItem(closed);
        // Lays the rows out again, as two were added to a group already in the grid.
        m_grid.AdjustLayout();
        return TRUE;
    }

    void OnOK() override {
        // Puts a value still being edited into its row first; otherwise the line would show the
        // row's old value.
        m_grid.EndEditItem(TRUE);
        std::wstring line = L"=>";
        PrintControls(m_hWnd, line);
        for (int index = 0; index < m_grid.GetPropertyCount(); ++index)
            PrintRows(m_grid.GetProperty(index), {}, line);
        // Printed before the base OnOK ends the dialog, while the controls can still be read. The
        // closing " ;" shows where the last value ends, even an empty one.
        acutPrintf(L"\n%s ;", line.c_str());
        CAcUiTabMainDialog::OnOK();
    }

private:
    void Add(int combo, const wchar_t* item) {
        ::SendMessageW(::GetDlgItem(m_hWnd, combo), CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(item));
    }

    CAdUiTab m_tabs;
    SearchPage m_search;
    SearchPage m_more;
    CMFCPropertyGridCtrl m_grid;
};

}  // namespace

// OK returns at once; every other way out of the dialog leads to the second question.
void ShowAnswerLayouts() {
    LayoutsDialog dialog;
    if (dialog.DoModal() == IDOK) return;
    // A second question in the same command: what a run stopped before it must not answer.
    if (AfxMessageBox(L"Сохранить расположение как есть?", MB_YESNO) == IDYES)
        acutPrintf(L"\nРасположение сохранено как есть");
    else
        acutPrintf(L"\nРасположение не изменено");
}
