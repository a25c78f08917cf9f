#include "plinth/dialogs/ProgressDlg.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/Input.h"
#include "plinth/dialogs/LibraryDialogs.h"

CProgressDlg::CProgressDlg(CWnd* parent) : CAcUiDialog(cmnAcadDB::kProgressDialog, parent) {}

CProgressDlg::~CProgressDlg() { close(); }

BOOL CProgressDlg::Create(CWnd* owner) {
    const cmnAcadDB::LibraryResources resources;
    m_pParentWnd = CWnd::GetSafeOwner(owner);
    if (m_pParentWnd != nullptr && m_pParentWnd->IsWindowEnabled()) {
        m_pParentWnd->EnableWindow(FALSE);
        m_parentDisabled = TRUE;
    }
    if (CAdUiBaseDialog::Create(cmnAcadDB::kProgressDialog, m_pParentWnd)) return TRUE;
    ReEnableParent();
    return FALSE;
}

void CProgressDlg::DoDataExchange(CDataExchange* exchange) {
    const cmnAcadDB::LibraryResources resources;
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, cmnAcadDB::kProgressBar, m_progress);
}

BOOL CProgressDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_progress.SetRange(static_cast<short>(m_lower), static_cast<short>(m_upper));
    m_progress.SetStep(m_step);
    m_progress.SetPos(m_lower);
    CenterWindow();
    SetWindowText(m_title);
    return TRUE;
}

void CProgressDlg::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    if (m_progress.m_hWnd != nullptr)
        m_progress.SetRange(static_cast<short>(lower), static_cast<short>(upper));
}

int CProgressDlg::SetPos(int position) {
    PumpMessages();
    return m_progress.SetPos(position);
}

int CProgressDlg::OffsetPos(int increment) {
    PumpMessages();
    return m_progress.OffsetPos(increment);
}

int CProgressDlg::SetStep(int step) {
    const int previous = m_step;
    m_step = step;
    if (m_progress.m_hWnd != nullptr) m_progress.SetStep(step);
    return previous;
}

int CProgressDlg::StepIt() {
    PumpMessages();
    return m_progress.StepIt();
}

void CProgressDlg::HideCancelButton() {
    if (CWnd* button = GetDlgItem(IDCANCEL)) button->ShowWindow(SW_HIDE);
}

void CProgressDlg::close() {
    if (m_hWnd != nullptr) {
        CAcUiDialog::OnOK();
        DestroyWindow();
    }
    // The owner was disabled while the dialog stood; it must not stay so.
    ReEnableParent();
}

void CProgressDlg::PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void CProgressDlg::ReEnableParent() {
    if (m_parentDisabled && m_pParentWnd != nullptr) m_pParentWnd->EnableWindow(TRUE);
    m_parentDisabled = FALSE;
}
