#include "plinth/dialogs/WaitDlg.h"

#include "platform/ui/windows/Input.h"
#include "plinth/dialogs/LibraryDialogs.h"

IMPLEMENT_DYNAMIC(CWaitDlg, CDialog)

CUtlWaitDlg::CUtlWaitDlg(CWnd* owner, CString text) : m_dialog(std::make_unique<CWaitDlg>()) {
    {
        const cmnAcadDB::LibraryResources resources;
        if (!m_dialog->Create(cmnAcadDB::kWaitDialog, owner)) return;
    }
    m_dialog->SetOwner(owner);
    if (CWnd* line = m_dialog->GetDlgItem(cmnAcadDB::kWaitText)) line->SetWindowText(text);
    m_dialog->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_dialog->CenterWindow();
    m_dialog->ShowWindow(SW_SHOW);
    pumpMessage();
}

CUtlWaitDlg::~CUtlWaitDlg() {
    if (m_dialog->m_hWnd == nullptr) return;
    m_dialog->PostMessage(WM_CLOSE);
    m_dialog->DestroyWindow();
}

void CUtlWaitDlg::hideWindow() {
    if (m_dialog->m_hWnd != nullptr) m_dialog->ShowWindow(SW_HIDE);
}

void CUtlWaitDlg::showWindow() {
    if (m_dialog->m_hWnd == nullptr) return;
    m_dialog->ShowWindow(SW_SHOW);
    pumpMessage();
}

void CUtlWaitDlg::pumpMessage() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) AfxPumpMessage();
}
