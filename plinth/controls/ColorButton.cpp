#include "plinth/controls/ColorButton.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CUtlColourPopupOwner, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_WM_CREATE()
ON_MESSAGE(UCN_SELENDOK, OnSelEndOK)
ON_MESSAGE(UCN_SELENDCANCEL, OnSelEndCancel)
ON_MESSAGE(UCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

void CUtlColourPopupOwner::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

int CUtlColourPopupOwner::OnCreate(LPCREATESTRUCT create) {
    const int result = CButton::OnCreate(create);
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return result;
}

void CUtlColourPopupOwner::Tell(UINT message, COLORREF colour) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, colour, static_cast<LPARAM>(GetDlgCtrlID()));
}

BOOL CUtlColourPopupOwner::OnClicked() {
    m_bPopupActive = TRUE;
    CRect rect;
    GetWindowRect(&rect);
    // The popup deletes itself when the selection ends.
    new CUtlColourPopup(CPoint(rect.left, rect.bottom), PopupColour(), this, m_strDefaultText,
                        m_strCustomText);
    Tell(UCN_DROPDOWN, PopupColour());
    return TRUE;
}

LRESULT CUtlColourPopupOwner::OnSelEndOK(WPARAM colour, LPARAM) {
    m_bPopupActive = FALSE;
    const COLORREF old = ShownColour();
    ApplyColour(static_cast<COLORREF>(colour));
    Tell(UCN_CLOSEUP, static_cast<COLORREF>(colour));
    Tell(UCN_SELENDOK, static_cast<COLORREF>(colour));
    if (ShownColour() != old) Tell(UCN_SELCHANGE, ShownColour());
    return TRUE;
}

LRESULT CUtlColourPopupOwner::OnSelEndCancel(WPARAM colour, LPARAM) {
    m_bPopupActive = FALSE;
    ApplyColour(static_cast<COLORREF>(colour));
    Tell(UCN_CLOSEUP, static_cast<COLORREF>(colour));
    Tell(UCN_SELENDCANCEL, static_cast<COLORREF>(colour));
    return TRUE;
}

LRESULT CUtlColourPopupOwner::OnSelChange(WPARAM colour, LPARAM) {
    if (m_bTrackSelection) ApplyColour(static_cast<COLORREF>(colour));
    Tell(UCN_SELCHANGE, static_cast<COLORREF>(colour));
    return TRUE;
}

IMPLEMENT_DYNAMIC(CUtlColorButton, CButton)

void CUtlColorButton::SetColor(COLORREF color) {
    m_Color = color;
    if (m_hWnd == nullptr) return;
    Invalidate();
    UpdateWindow();
}

void CUtlColorButton::DrawItem(LPDRAWITEMSTRUCT item) {
    DrawColourButtonFace(item, GetColor(), m_bPopupActive != FALSE);
}

IMPLEMENT_DYNAMIC(CUtlColourPicker, CButton)

void CUtlColourPicker::Redraw() {
    if (m_hWnd == nullptr) return;
    Invalidate();
    UpdateWindow();
}

void CUtlColourPicker::SetColour(COLORREF colour) {
    if (m_nSelectionMode == kTextColour)
        m_crColourText = colour;
    else
        m_crColourBk = colour;
    Redraw();
}

void CUtlColourPicker::SetBkColour(COLORREF colour) {
    m_crColourBk = colour;
    Redraw();
}

void CUtlColourPicker::SetTextColour(COLORREF colour) {
    m_crColourText = colour;
    Redraw();
}

void CUtlColourPicker::PreSubclassWindow() {
    CUtlColourPopupOwner::PreSubclassWindow();
    SetWindowSize();
}

void CUtlColourPicker::SetWindowSize() {
    const int edgeX = GetSystemMetrics(SM_CXEDGE);
    const int edgeY = GetSystemMetrics(SM_CYEDGE);
    const int arrow = std::max(std::max(GetSystemMetrics(SM_CXHTHUMB), 5 * edgeX),
                               std::max(GetSystemMetrics(SM_CYVTHUMB), 5 * edgeY));
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    const int width = std::max(rect.Width(), 2 * edgeX + 2 * arrow);
    MoveWindow(rect.left, rect.top, width, arrow + 2 * edgeY);
    GetClientRect(&rect);
    m_ArrowRect = CRect(rect.right - edgeX - arrow, rect.top + edgeY, rect.right - edgeX,
                        rect.bottom - edgeY);
}

void CUtlColourPicker::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || item->hDC == nullptr) return;
    CDC& dc = *static_cast<CDC*>(item->hDC);
    const bool selected = m_bPopupActive || (item->itemState & ODS_SELECTED) != 0;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    CRect arrow = m_ArrowRect;
    dc.DrawFrameControl(
        &arrow, DFC_SCROLL,
        DFCS_SCROLLDOWN | (selected ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
    CRect rect(item->rcItem);
    dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
    rect.DeflateRect(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
    rect.right -= m_ArrowRect.Width();
    dc.FillSolidRect(
        &rect, disabled || m_crColourBk == CLR_DEFAULT ? GetSysColor(COLOR_3DFACE) : m_crColourBk);
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        dc.SetBkMode(TRANSPARENT);
        if (disabled) {
            CRect raised = rect;
            raised.OffsetRect(1, 1);
            dc.SetTextColor(GetSysColor(COLOR_3DHILIGHT));
            dc.DrawText(text, &raised, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            dc.SetTextColor(GetSysColor(COLOR_3DSHADOW));
        } else {
            dc.SetTextColor(m_crColourText == CLR_DEFAULT ? RGB(0, 0, 0) : m_crColourText);
        }
        dc.DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if ((item->itemState & ODS_FOCUS) != 0) {
        rect.DeflateRect(1, 1);
        dc.DrawFocusRect(&rect);
    }
}

namespace {

template <class Control, class Read, class Write>
void ExchangeColour(CDataExchange* exchange, int id, COLORREF& colour, Read read, Write write) {
    auto* control = dynamic_cast<Control*>(CWnd::FromHandle(exchange->PrepareCtrl(id)));
    if (control == nullptr) return;
    if (exchange->m_bSaveAndValidate)
        colour = (control->*read)();
    else
        (control->*write)(colour);
}

}  // namespace

void DDX_ColorButton(CDataExchange* exchange, int id, COLORREF& colour) {
    ExchangeColour<CUtlColorButton>(exchange, id, colour, &CUtlColorButton::GetColor,
                                    &CUtlColorButton::SetColor);
}

void DDX_ColourPicker(CDataExchange* exchange, int id, COLORREF& colour) {
    ExchangeColour<CUtlColourPicker>(exchange, id, colour, &CUtlColourPicker::GetColour,
                                     &CUtlColourPicker::SetColour);
}
