#include "platform/ui/acad/AcUiDialog.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE)
    : CDialog(templateId, parent) {}

BOOL CAdUiBaseDialog::Create(UINT templateId, CWnd* parent) {
    return CDialog::Create(templateId, parent);
}

CWnd* CAdUiBaseDialog::TopDialog() {
    HWND top = m_hWnd;
    while (top != nullptr && (::GetWindowLongW(top, GWL_STYLE) & WS_CHILD) != 0 &&
           ::GetParent(top) != nullptr)
        top = ::GetParent(top);
    return CWnd::FromHandle(top);
}

void CAdUiBaseDialog::BeginEditorCommand() {
    m_inEditorCommand = true;
    if (CWnd* top = TopDialog()) top->ShowWindow(SW_HIDE);
    if (HWND main = platform::ui::MainWindow()) {
        ::EnableWindow(main, TRUE);
        ::SetFocus(main);
    }
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) {
    m_inEditorCommand = false;
    if (!restoreDialogs) return;
    if (CWnd* top = TopDialog()) {
        top->ShowWindow(SW_SHOW);
        top->SetFocus();
    }
}

void CAdUiBaseDialog::CancelEditorCommand() { CompleteEditorCommand(TRUE); }

BOOL CAdUiBaseDialog::SetControlProperty(PDLGCTLINFO properties, DWORD count) {
    if (m_hWnd == nullptr || properties == nullptr) return FALSE;
    std::vector<FollowingControl> following;
    for (DWORD index = 0; index < count; ++index) {
        CWnd* control = GetDlgItem(static_cast<int>(properties[index].dwCtlID));
        if (control == nullptr) return FALSE;
        CRect place;
        control->GetWindowRect(&place);
        ScreenToClient(&place);
        following.push_back({properties[index], place});
    }
    CRect client;
    GetClientRect(&client);
    m_startSize = CSize(client.Width(), client.Height());
    m_following = std::move(following);
    return TRUE;
}

LRESULT CAdUiBaseDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE && !m_following.empty()) FollowSize();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CAdUiBaseDialog::FollowSize() {
    CRect client;
    GetClientRect(&client);
    const int dx = client.Width() - m_startSize.cx;
    const int dy = client.Height() - m_startSize.cy;
    for (const FollowingControl& entry : m_following) {
        CWnd* control = GetDlgItem(static_cast<int>(entry.property.dwCtlID));
        if (control == nullptr) continue;
        const int shareX = dx * entry.property.bPercent / 100;
        const int shareY = dy * entry.property.bPercent / 100;
        const WORD type = entry.property.wType;
        CRect place = entry.start;
        if ((type & MOVEX) != 0) place.OffsetRect(shareX, 0);
        if ((type & MOVEY) != 0) place.OffsetRect(0, shareY);
        if ((type & ELASTICX) != 0) place.right += shareX;
        if ((type & ELASTICY) != 0) place.bottom += shareY;
        control->MoveWindow(&place);
    }
}
