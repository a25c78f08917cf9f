#include "plinth/controls/AcadColorButton.h"

#include "platform/ui/acad/AcadColors.h"

IMPLEMENT_DYNAMIC(CUtlAcadColorButton, CButton)

BEGIN_MESSAGE_MAP(CUtlAcadColorButton, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_WM_CREATE()
END_MESSAGE_MAP()

void CUtlAcadColorButton::SetColorIndex(unsigned long colorIndex) {
    m_colorIndex = colorIndex;
    m_color = acedGetRGB(static_cast<int>(colorIndex));
    if (m_hWnd != nullptr) Invalidate();
}

void CUtlAcadColorButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

int CUtlAcadColorButton::OnCreate(LPCREATESTRUCT create) {
    const int result = CButton::OnCreate(create);
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return result;
}

BOOL CUtlAcadColorButton::OnClicked() {
    int index = static_cast<int>(m_colorIndex);
    if (!acedSetColorDialog(index, true, 0)) return FALSE;
    m_colorIndex = static_cast<unsigned long>(index);
    m_color = acedGetRGB(index);
    Invalidate();
    return TRUE;
}

void CUtlAcadColorButton::DrawArrow(CDC* dc, const CRect& rect, int direction, COLORREF color) {
    if (dc == nullptr) return;
    const LONG middleX = (rect.left + rect.right) / 2;
    const LONG middleY = (rect.top + rect.bottom) / 2;
    POINT corners[3];
    switch (direction) {
        case 1:
            corners[0] = {rect.left, rect.bottom};
            corners[1] = {rect.right, rect.bottom};
            corners[2] = {middleX, rect.top};
            break;
        case 2:
            corners[0] = {rect.right, rect.top};
            corners[1] = {rect.right, rect.bottom};
            corners[2] = {rect.left, middleY};
            break;
        case 3:
            corners[0] = {rect.left, rect.top};
            corners[1] = {rect.left, rect.bottom};
            corners[2] = {rect.right, middleY};
            break;
        default:  // down, also for a direction the button does not know
            corners[0] = {rect.left, rect.top};
            corners[1] = {rect.right, rect.top};
            corners[2] = {middleX, rect.bottom};
            break;
    }
    CBrush brush;
    brush.CreateSolidBrush(color);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, color);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->Polygon(corners, 3);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CUtlAcadColorButton::DrawItem(LPDRAWITEMSTRUCT item) {
    DrawColourButtonFace(item, GetColor(), false);
}

void DrawColourButtonFace(LPDRAWITEMSTRUCT item, COLORREF shown, bool active) {
    if (item == nullptr || item->hDC == nullptr) return;
    CDC& dc = *static_cast<CDC*>(item->hDC);
    const bool selected = active || (item->itemState & ODS_SELECTED) != 0;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    CRect rect(item->rcItem);
    dc.DrawFrameControl(&rect, DFC_BUTTON,
                        DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (selected ? DFCS_PUSHED : 0) |
                            (disabled ? DFCS_INACTIVE : 0));
    if (selected) rect.OffsetRect(1, 1);
    if (active || (item->itemState & ODS_FOCUS) != 0) {
        CRect focus = rect;
        focus.right -= 1;
        dc.DrawFocusRect(&focus);
    }
    const int edgeX = GetSystemMetrics(SM_CXEDGE);
    rect.DeflateRect(edgeX, GetSystemMetrics(SM_CYEDGE));
    const LONG middle = (rect.top + rect.bottom) / 2;
    const CRect arrow(rect.right - edgeX / 2 - 4, middle - 1, rect.right - edgeX / 2, middle + 1);
    CUtlAcadColorButton::DrawArrow(&dc, arrow, 0,
                                   disabled ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
    rect.right = arrow.left - edgeX / 2;
    dc.DrawEdge(&rect, EDGE_ETCHED, BF_RIGHT);
    rect.right -= 2 * edgeX + 1;
    if (disabled) return;
    dc.FillSolidRect(&rect, shown);
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    dc.FrameRect(&rect, &black);
}

void DDX_AcadColorButton(CDataExchange* exchange, int id, int& colorIndex) {
    HWND control = exchange->PrepareCtrl(id);
    auto* button = dynamic_cast<CUtlAcadColorButton*>(CWnd::FromHandle(control));
    if (button == nullptr) return;
    if (exchange->m_bSaveAndValidate)
        colorIndex = static_cast<int>(button->GetColorIndex());
    else
        button->SetColorIndex(static_cast<unsigned long>(colorIndex));
}
