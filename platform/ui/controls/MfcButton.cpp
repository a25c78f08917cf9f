#include "platform/ui/controls/MfcButton.h"

#include <algorithm>

CMFCButton::~CMFCButton() { ReleaseImage(); }

void CMFCButton::ReleaseImage() {
    if (m_autoDestroy && m_icon != nullptr) DestroyIcon(m_icon);
    m_icon = nullptr;
}

void CMFCButton::SetImage(HICON icon, BOOL autoDestroy) {
    ReleaseImage();
    m_icon = icon;
    m_autoDestroy = autoDestroy;
    if (m_hWnd != nullptr) Invalidate();
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | style, CRect(0, 0, 0, 0), parent, 0);
}

void CToolTipCtrl::Activate(BOOL activate) { m_active = activate; }

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCWSTR text) {
    if (tool == nullptr || tool->m_hWnd == nullptr) return FALSE;
    m_tools.emplace_back(tool->m_hWnd, CString(text));
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCWSTR text, LPCRECT rect, UINT id) {
    if (tool == nullptr || tool->m_hWnd == nullptr || rect == nullptr) return FALSE;
    m_areas.push_back({tool->m_hWnd, CString(text), CRect(*rect), id});
    return TRUE;
}

CString CToolTipCtrl::TextAt(CWnd* tool, CPoint point) const {
    CString text;
    for (const AreaTool& area : m_areas)
        if (tool != nullptr && area.window == tool->m_hWnd && area.rect.PtInRect(point))
            text = area.text;
    return text;
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* tool) {
    for (auto& [window, tip] : m_tools)
        if (tool != nullptr && window == tool->m_hWnd) tip = text;
}

void CToolTipCtrl::GetText(CString& text, CWnd* tool) const {
    text.Empty();
    for (const auto& [window, tip] : m_tools)
        if (tool != nullptr && window == tool->m_hWnd) text = tip;
}

void CToolTipCtrl::RelayEvent(LPMSG message) {
    if (message != nullptr) ++m_relayed;
}
