#include "platform/ui/dialogs/DataExchange.h"

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/windows/Wnd.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_idLastControl = id;
    m_bEditLastControl = false;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = true;
    return control;
}

HWND CDataExchange::LastControl() const {
    return m_idLastControl != 0 ? ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl) : nullptr;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        HWND control = LastControl();
        ::SetFocus(control);
        if (m_bEditLastControl) SendMessageW(control, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (control.m_hWnd != nullptr) return;
    HWND item = exchange->PrepareCtrl(id);
    if (item == nullptr || !control.SubclassWindow(item)) exchange->Fail();
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    HWND item = exchange->PrepareEditCtrl(id);
    CWnd* control = CWnd::FromHandle(item);
    if (control == nullptr) return;
    if (exchange->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    HWND item = exchange->PrepareCtrl(id);
    if (item == nullptr) return;
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageW(item, BM_GETCHECK, 0, 0));
    else
        SendMessageW(item, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* exchange, int id, int& value) {
    HWND first = exchange->PrepareCtrl(id);
    if (first == nullptr) return;
    const std::vector<HWND> group = platform::ui::RadioGroup(first);
    if (exchange->m_bSaveAndValidate) value = -1;
    for (std::size_t index = 0; index < group.size(); ++index) {
        const int position = static_cast<int>(index);
        if (exchange->m_bSaveAndValidate) {
            if (SendMessageW(group[index], BM_GETCHECK, 0, 0) == BST_CHECKED) value = position;
        } else {
            SendMessageW(group[index], BM_SETCHECK, position == value ? BST_CHECKED : BST_UNCHECKED,
                         0);
        }
    }
}
