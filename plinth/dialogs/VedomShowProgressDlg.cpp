#include "plinth/dialogs/VedomShowProgressDlg.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/controls/ProgressCtrl.h"
#include "plinth/dialogs/LibraryDialogs.h"

CVedomShowProgressDlg::CVedomShowProgressDlg(CString title, CWnd* parent)
    : CDialog(cmnAcadDB::kProgressDialog, parent),
      m_templateId(static_cast<int>(cmnAcadDB::kProgressDialog)),
      m_title(title) {}

CVedomShowProgressDlg::~CVedomShowProgressDlg() { Close(); }

void CVedomShowProgressDlg::Open() {
    const cmnAcadDB::LibraryResources resources;
    if (!CDialog::Create(static_cast<UINT>(m_templateId), nullptr)) return;
    CenterWindow();
    SetWindowText(m_title);
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOW);
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!m_waiting) BeginWaitCursor();
    m_waiting = true;
    m_progress = GetDlgItem(cmnAcadDB::kProgressBar);
}

void CVedomShowProgressDlg::Close() {
    if (m_waiting) EndWaitCursor();
    m_waiting = false;
}

void CVedomShowProgressDlg::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_progress != nullptr) m_progress->SendMessage(message, wParam, lParam);
}

void CVedomShowProgressDlg::SetRange(int lower, int upper) {
    Send(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}

void CVedomShowProgressDlg::SetPos(int position) {
    Send(PBM_SETPOS, static_cast<WPARAM>(position));
}

void CVedomShowProgressDlg::SetStep(int step) { Send(PBM_SETSTEP, static_cast<WPARAM>(step)); }

void CVedomShowProgressDlg::StepIt() { Send(PBM_STEPIT); }
