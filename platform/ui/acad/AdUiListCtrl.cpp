/*
 * Shows a cell's full text in a pop-up when the mouse rests on a cell too narrow for it.
 * OnMouseMove asks for hover and leave messages; the hover leads to ShowTip, which measures the
 * text, makes the window if needed and places it over the cell. The pop-up has no content of its
 * own: its paint handler calls back into the list's PaintTip, which draws the stored text. The
 * stored item and column tell a later move whether the mouse has left the cell the tip belongs to.
 */
#include "platform/ui/acad/AdUiListCtrl.h"

#include "platform/ui/windows/Mouse.h"

namespace {

// Room around the text, as the list leaves it in a cell.
constexpr int kTextMarginX = 6;
constexpr int kTextMarginY = 2;
// Without DT_NOPREFIX an ampersand in a cell's text would be drawn as an underline under the next
// character.
constexpr UINT kTipTextFormat = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

// The tip is a pop-up that the list paints.
class CAdUiListCtrl::CTipWindow : public CWnd {
public:
    explicit CTipWindow(CAdUiListCtrl& list) : m_list(list) {}

protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        m_list.PaintTip(dc, client);
    }
    DECLARE_MESSAGE_MAP()

private:
    // The list owns its tip window, so this reference stays valid for the tip's lifetime.
    CAdUiListCtrl& m_list;
};

BEGIN_MESSAGE_MAP(CAdUiListCtrl::CTipWindow, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CAdUiListCtrl, CListCtrl)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CAdUiListCtrl::CAdUiListCtrl() = default;

// Defined here because the unique_ptr can delete a CTipWindow only where that class is complete;
// the header merely declares it.
CAdUiListCtrl::~CAdUiListCtrl() = default;

void CAdUiListCtrl::GetContentExtent(int, int, const wchar_t* text, int& width, int& height) {
    CClientDC dc(this);
    // A fresh device context does not carry the window's font, so measuring without this would use
    // the wrong widths.
    if (CFont* font = GetFont()) dc.SelectObject(font);
    const CSize size = dc.GetTextExtent(text != nullptr ? text : L"");
    width = size.cx + kTextMarginX;
    height = size.cy + kTextMarginY;
}

BOOL CAdUiListCtrl::OnDrawTipText(CAdUiDrawTipText&) { return FALSE; }

CWnd* CAdUiListCtrl::GetTipWindow() const { return m_tip.get(); }

bool CAdUiListCtrl::IsTipShown() const {
    return m_tip != nullptr && m_tip->m_hWnd != nullptr && m_tip->IsWindowVisible();
}

void CAdUiListCtrl::OnMouseMove(UINT, CPoint point) {
    LVHITTESTINFO hit;
    hit.pt = point;
    SubItemHitTest(&hit);
    // Moves within the tip's own cell leave it up; with no tip up the stored cell is -1, -1.
    if (hit.iItem != m_tipItem || hit.iSubItem != m_tipSubItem) HideTip();
    // A hover request is used up once it has fired, so each move asks again.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = HOVER_DEFAULT;
    TrackMouseEvent(&track);
    Default();
}

LRESULT CAdUiListCtrl::OnMouseHover(WPARAM, LPARAM lParam) {
    LVHITTESTINFO hit;
    hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    SubItemHitTest(&hit);
    if ((hit.flags & LVHT_ONITEM) != 0) ShowTip(hit.iItem, hit.iSubItem);
    return 0;
}

LRESULT CAdUiListCtrl::OnMouseLeave(WPARAM, LPARAM) {
    HideTip();
    return 0;
}

void CAdUiListCtrl::OnDestroy() {
    // Only the window goes; the object stays, and ShowTip makes a new window when it finds none.
    if (m_tip != nullptr && m_tip->m_hWnd != nullptr) m_tip->DestroyWindow();
    Default();
}

void CAdUiListCtrl::ShowTip(int item, int subItem) {
    CRect cell;
    if (!GetSubItemRect(item, subItem, LVIR_LABEL, cell)) return;
    const CString text = GetItemText(item, subItem);
    int width = 0;
    int height = 0;
    GetContentExtent(item, subItem, text, width, height);
    // The width includes the margin: text 60 wide needs 66, so a cell of 66 shows no tip and one
    // of 65 does.
    if (width <= cell.Width()) {
        HideTip();
        return;
    }
    if (m_tip == nullptr) m_tip = std::make_unique<CTipWindow>(*this);
    if (m_tip->m_hWnd == nullptr && !m_tip->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"",
                                                     WS_POPUP, CRect(0, 0, 0, 0), this, 0))
        return;
    m_tipItem = item;
    m_tipSubItem = subItem;
    // The text must be stored before the window is updated below, since painting reads it from
    // here.
    m_tipText = text;
    CRect area(cell.left, cell.top, cell.left + width, cell.top + height);
    ClientToScreen(&area);
    m_tip->SetWindowText(text);
    // The tip must not take the activation from the window the user is working in.
    m_tip->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                        SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A tip that is already up may hold another text, so it is repainted even if its size has not
    // changed.
    m_tip->Invalidate();
    m_tip->UpdateWindow();
}

void CAdUiListCtrl::HideTip() {
    m_tipItem = m_tipSubItem = -1;
    if (IsTipShown()) m_tip->ShowWindow(SW_HIDE);
}

void CAdUiListCtrl::PaintTip(CDC& dc, CRect area) {
    dc.FillSolidRect(&area, GetSysColor(COLOR_INFOBK));
    dc.SetBkMode(TRANSPARENT);
    if (CFont* font = GetFont()) dc.SelectObject(font);
    // The override gets references: if it changes the text or rectangle and still returns FALSE,
    // the list draws with the changed values.
    CAdUiDrawTipText tip(dc, area, m_tipText);
    if (!OnDrawTipText(tip)) dc.DrawText(m_tipText, &area, kTipTextFormat);
}
