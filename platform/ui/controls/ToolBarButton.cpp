/*
 * Paints a toolbar button's text, interior and frame in system colours, picked from its style bits
 * and the state the caller passes.
 */
#include "platform/ui/controls/ToolBarButton.h"

#include "platform/ui/controls/PropertyGrid.h"

namespace {

COLORREF InteriorColor(CMFCVisualManager::AFX_BUTTON_STATE state) {
    switch (state) {
        case CMFCVisualManager::ButtonsIsHighlighted:
            return GetSysColor(COLOR_BTNHIGHLIGHT);
        case CMFCVisualManager::ButtonsIsPressed:
            return GetSysColor(COLOR_BTNSHADOW);
        default:
            return GetSysColor(COLOR_BTNFACE);
    }
}

}  // namespace

CMFCToolBarButton::CMFCToolBarButton(UINT id, int, LPCWSTR text)
    : m_nID(id), m_strText(text), m_bText(text != nullptr) {}

void CMFCToolBarButton::EnableWindow(BOOL enable) {
    // Goes through the virtual SetStyle, so a derived class can follow the change. The other bits
    // stay: 0x0801 becomes 0x4801 when disabled.
    SetStyle(enable ? (m_nStyle & ~TBBS_DISABLED) : (m_nStyle | TBBS_DISABLED));
}

void CMFCToolBarButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages*, BOOL, BOOL, BOOL,
                               BOOL, BOOL grayDisabled) {
    if (dc == nullptr || !m_bText) return;
    // Grey needs both the caller's flag and the disabled style; a disabled button drawn without
    // the flag keeps the normal text colour.
    const bool grey = grayDisabled && !IsEnabled();
    const COLORREF before = dc->SetTextColor(GetSysColor(grey ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    CRect text = rect;
    dc->DrawText(m_strText, text, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SetTextColor(before);
}

void CMFCVisualManager::OnFillButtonInterior(CDC* dc, CMFCToolBarButton*, CRect rect,
                                             AFX_BUTTON_STATE state) {
    if (dc != nullptr) dc->FillSolidRect(rect, InteriorColor(state));
}

void CMFCVisualManager::OnDrawButtonBorder(CDC* dc, CMFCToolBarButton*, CRect rect,
                                           AFX_BUTTON_STATE state) {
    // A regular button gets no frame; the other states share one colour.
    if (dc == nullptr || state == ButtonsIsRegular) return;
    CBrush frame;
    frame.CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    dc->FrameRect(rect, &frame);
}
