#include "plinth/controls/ColorButton.h"

IMPLEMENT_DYNAMIC(CUtlColorButton, CButton)

BEGIN_MESSAGE_MAP(CUtlColorButton, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_WM_CREATE()
ON_MESSAGE(UCN_SELENDOK, OnSelEndOK)
ON_MESSAGE(UCN_SELENDCANCEL, OnSelEndCancel)
ON_MESSAGE(UCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

void CUtlColorButton::SetColor(COLORREF color) {
    m_Color = color;
    if (m_hWnd == nullptr) return;
    Invalidate();
    UpdateWindow();
}

void CUtlColorButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

int CUtlColorButton::OnCreate(LPCREATESTRUCT create) {
    const int result = CButton::OnCreate(create);
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return result;
}

void CUtlColorButton::Tell(UINT message, COLORREF colour) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, colour, static_cast<LPARAM>(GetDlgCtrlID()));
}

BOOL CUtlColorButton::OnClicked() {
    m_bPopupActive = TRUE;
    CRect rect;
    GetWindowRect(&rect);
    // The popup deletes itself when the selection ends; the raw colour may be CLR_DEFAULT,
    // which opens it on the default box.
    new CUtlColourPopup(CPoint(rect.left, rect.bottom), m_Color, this, m_strDefaultText,
                        m_strCustomText);
    Tell(UCN_DROPDOWN, m_Color);
    return TRUE;
}

LRESULT CUtlColorButton::OnSelEndOK(WPARAM colour, LPARAM) {
    m_bPopupActive = FALSE;
    const COLORREF old = m_Color;
    SetColor(static_cast<COLORREF>(colour));
    Tell(UCN_CLOSEUP, static_cast<COLORREF>(colour));
    Tell(UCN_SELENDOK, static_cast<COLORREF>(colour));
    if (m_Color != old) Tell(UCN_SELCHANGE, m_Color);
    return TRUE;
}

LRESULT CUtlColorButton::OnSelEndCancel(WPARAM colour, LPARAM) {
    m_bPopupActive = FALSE;
    SetColor(static_cast<COLORREF>(colour));
    Tell(UCN_CLOSEUP, static_cast<COLORREF>(colour));
    Tell(UCN_SELENDCANCEL, static_cast<COLORREF>(colour));
    return TRUE;
}

LRESULT CUtlColorButton::OnSelChange(WPARAM colour, LPARAM) {
    if (m_bTrackSelection) SetColor(static_cast<COLORREF>(colour));
    Tell(UCN_SELCHANGE, static_cast<COLORREF>(colour));
    return TRUE;
}

void CUtlColorButton::DrawItem(LPDRAWITEMSTRUCT item) {
    DrawColourButtonFace(item, GetColor(), m_bPopupActive != FALSE);
}

void DDX_ColorButton(CDataExchange* exchange, int id, COLORREF& colour) {
    auto* button = dynamic_cast<CUtlColorButton*>(CWnd::FromHandle(exchange->PrepareCtrl(id)));
    if (button == nullptr) return;
    if (exchange->m_bSaveAndValidate)
        colour = button->GetColor();
    else
        button->SetColor(colour);
}
