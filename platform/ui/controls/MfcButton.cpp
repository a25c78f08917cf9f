#include "platform/ui/controls/MfcButton.h"

#include <algorithm>

#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/Styles.h"

CMFCButton::~CMFCButton() { ReleaseImage(); }

void CMFCButton::ReleaseImage() {
    if (m_autoDestroy && m_icon != nullptr) DestroyIcon(m_icon);
    if (m_autoDestroy && m_bitmap != nullptr) DeleteObject(m_bitmap);
    m_icon = nullptr;
    m_bitmap = nullptr;
}

void CMFCButton::SetImage(HICON icon, BOOL autoDestroy) {
    ReleaseImage();
    m_icon = icon;
    m_autoDestroy = autoDestroy;
    if (m_hWnd != nullptr) Invalidate();
}

void CMFCButton::SetImage(HBITMAP bitmap, BOOL autoDestroy) {
    ReleaseImage();
    m_bitmap = bitmap;
    m_autoDestroy = autoDestroy;
    if (m_hWnd != nullptr) Invalidate();
}

CSize CMFCButton::SizeToContent(BOOL calculateOnly) {
    constexpr int border = 3;
    CSize size(2 * border, 2 * border);
    BITMAP description{};
    if (m_bitmap != nullptr && GetObjectW(m_bitmap, sizeof description, &description) != 0) {
        size.cx += description.bmWidth;
        size.cy += description.bmHeight;
    } else if (m_icon != nullptr) {
        size.cx += 16;
        size.cy += 16;
    }
    if (!calculateOnly && m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    return size;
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
