#include "controls/ToolTipComboBox.h"

#include <algorithm>
#include <cstdint>

#include "platform/ui/windows/Mouse.h"

namespace kest::controls {

namespace {

constexpr UINT_PTR kHideTimer = 1;
constexpr UINT kTipTextFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// What every combo box shares: the tip window and font, the mouse tracking, and the
// windows whose procedures were replaced.
struct Shared {
    CWnd tipWnd;
    CFont font;
    UINT delayTime = 9000;
    int isEnter = 0;
    int originalSel = -1;
    std::map<HWND, WNDPROC> wndProc;
    std::map<HWND, CToolTipComboBox*> combo;
};

// Never destroyed: windows may outlive the statics of other files at exit.
Shared& shared() {
    static Shared* state = new Shared;
    return *state;
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = shared().wndProc.find(window);
    return found != shared().wndProc.end()
               ? CallWindowProcW(found->second, window, message, wParam, lParam)
               : DefWindowProcW(window, message, wParam, lParam);
}

CToolTipComboBox* ComboOf(HWND window) {
    const auto found = shared().combo.find(window);
    return found != shared().combo.end() ? found->second : nullptr;
}

CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

bool Inside(HWND window, const CPoint& point) {
    CRect client;
    GetClientRect(window, &client);
    return client.PtInRect(point) != FALSE;
}

// The list item under a point, or -1 outside the items.
int ItemAt(HWND list, const CPoint& point) {
    if (!Inside(list, point)) return -1;
    const LRESULT hit =
        SendMessageW(list, LB_ITEMFROMPOINT, 0,
                     MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    return HIWORD(static_cast<std::uintptr_t>(hit)) != 0 ? -1
                                                         : LOWORD(static_cast<std::uintptr_t>(hit));
}

void Replace(HWND window, WNDPROC procedure) {
    shared().wndProc[window] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// Puts the window's own procedure back and forgets it.
void Restore(HWND window) {
    const auto found = shared().wndProc.find(window);
    if (found == shared().wndProc.end()) return;
    if (IsWindow(window))
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second));
    shared().wndProc.erase(found);
    shared().combo.erase(window);
}

}  // namespace

IMPLEMENT_DYNAMIC(CToolTipComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CToolTipComboBox, CComboBox)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropdown)
ON_WM_MOUSEWHEEL()
ON_WM_DESTROY()
ON_MESSAGE(WM_MOUSEHOVER, OnMouseOver)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

CToolTipComboBox::CToolTipComboBox() {
    if (shared().font.m_hObject == nullptr) {
        NONCLIENTMETRICSW metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
            shared().font.CreateFontIndirect(&metrics.lfStatusFont);
    }
    CreateTooltipWnd();
}

CToolTipComboBox::~CToolTipComboBox() {
    // The hooked windows get their own procedures back, so no hook runs for a gone combo.
    if (m_cbi.hwndList != nullptr) Restore(m_cbi.hwndList);
    if (m_cbi.hwndItem != nullptr) Restore(m_cbi.hwndItem);
    // The windows belong to the combo box, not to these objects.
    m_listBox.Detach();
    m_editBox.Detach();
    DestroyTooltipWnd();
    m_arrDisabled.clear();
    m_mapTipText.clear();
}

CWnd& CToolTipComboBox::TipWindow() { return shared().tipWnd; }

void CToolTipComboBox::SetTooltipDelay(UINT delay) { shared().delayTime = delay; }

UINT CToolTipComboBox::GetTooltipDelay() { return shared().delayTime; }

void CToolTipComboBox::SetTipText(int item, const wchar_t* text) {
    if (m_cbi.hwndList == nullptr || !IsWindow(m_cbi.hwndList)) return;
    if (text != nullptr)
        m_mapTipText[item] = text;
    else
        m_mapTipText.erase(item);
}

int CToolTipComboBox::SetDisabledItem(int item, int disabled) {
    if (item < 0 || item >= GetCount()) return 0;
    if (disabled != 0) {
        m_arrDisabled.push_back(static_cast<UINT>(item));
    } else {
        const auto found =
            std::find(m_arrDisabled.begin(), m_arrDisabled.end(), static_cast<UINT>(item));
        if (found != m_arrDisabled.end()) m_arrDisabled.erase(found);
    }
    return 1;
}

bool CToolTipComboBox::IsDisabledItem(int item) const {
    return item >= 0 && std::find(m_arrDisabled.begin(), m_arrDisabled.end(),
                                  static_cast<UINT>(item)) != m_arrDisabled.end();
}

CEdit* CToolTipComboBox::GetEditBox() {
    return m_editBox.m_hWnd != nullptr && IsWindow(m_editBox.m_hWnd) ? &m_editBox : nullptr;
}

CListBox* CToolTipComboBox::GetListBox() {
    return m_listBox.m_hWnd != nullptr && IsWindow(m_listBox.m_hWnd) ? &m_listBox : nullptr;
}

void CToolTipComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    if (m_bToolTip == 1) InstallHookForListboxAndEditbox();
}

void CToolTipComboBox::InstallHookForListboxAndEditbox() {
    m_cbi.cbSize = sizeof(COMBOBOXINFO);
    if (!GetComboBoxInfo(&m_cbi)) return;
    m_rcButton = m_cbi.rcButton;
    if (m_cbi.hwndList != nullptr && IsWindow(m_cbi.hwndList)) {
        Replace(m_cbi.hwndList, &HookListboxWndProc);
        shared().combo[m_cbi.hwndList] = this;
        if (platform::ui::PermanentObject(m_cbi.hwndList) == nullptr)
            m_listBox.Attach(m_cbi.hwndList);
    }
    if (m_cbi.hwndItem != nullptr && IsWindow(m_cbi.hwndItem) && m_cbi.hwndItem != m_hWnd) {
        Replace(m_cbi.hwndItem, &HookEditboxWndProc);
        shared().combo[m_cbi.hwndItem] = this;
        if (platform::ui::PermanentObject(m_cbi.hwndItem) == nullptr)
            m_editBox.Attach(m_cbi.hwndItem);
    }
}

void CToolTipComboBox::CreateTooltipWnd() {
    CWnd& tip = shared().tipWnd;
    if (tip.m_hWnd != nullptr && IsWindow(tip.m_hWnd)) return;
    if (!tip.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 0, 0),
                      nullptr, 0))
        return;
    Replace(tip.m_hWnd, &HookTipWndProc);
}

void CToolTipComboBox::DestroyTooltipWnd() {
    Shared& state = shared();
    if (state.wndProc.size() != 1 || state.wndProc.begin()->first != state.tipWnd.m_hWnd) return;
    Restore(state.tipWnd.m_hWnd);
    state.tipWnd.DestroyWindow();
    state.wndProc.clear();
    state.combo.clear();
}

void CToolTipComboBox::AlignListBoxWithCombo() {
    if (m_cbi.hwndList == nullptr || !IsWindow(m_cbi.hwndList)) return;
    CRect client;
    GetClientRect(&client);
    const int spare = GetDroppedWidth() - client.Width();
    const int offset = m_nAlignStyle == alignRight    ? spare
                       : m_nAlignStyle == alignMiddle ? spare / 2
                                                      : 0;
    CRect list;
    ::GetWindowRect(m_cbi.hwndList, &list);
    ScreenToClient(&list);
    ::SetWindowPos(m_cbi.hwndList, nullptr, client.left - offset, list.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CToolTipComboBox::OnTrackMouseEvent(HWND window, DWORD flags) {
    TRACKMOUSEEVENT request;
    request.dwFlags = flags;
    request.hwndTrack = window;
    request.dwHoverTime = HOVER_DEFAULT;
    return TrackMouseEvent(&request);
}

void CToolTipComboBox::TrackOnce(HWND window) {
    if (shared().isEnter != 0) return;
    OnTrackMouseEvent(window, TME_HOVER | TME_LEAVE);
    shared().isEnter = 1;
}

void CToolTipComboBox::ShowTip(CWnd* under, const CRect& area, const CString& text, bool ownTip,
                               bool keepBottom, bool captureOnce) {
    CWnd& tip = shared().tipWnd;
    if (tip.m_hWnd == nullptr) return;
    CClientDC dc(&tip);
    if (shared().font.m_hObject != nullptr) dc.SelectObject(&shared().font);
    CRect measured = area;
    dc.DrawText(text, &measured, DT_CALCRECT | kTipTextFormat);
    if (keepBottom) measured.bottom = area.bottom;
    if (measured.Width() <= area.Width() && !ownTip) {
        HideTip();
        return;
    }
    measured.InflateRect(2, 2);
    under->ClientToScreen(&measured);
    tip.SetWindowText(text);
    tip.ShowWindow(SW_HIDE);
    if (!captureOnce || GetCapture() != under->m_hWnd) SetCapture(under->m_hWnd);
    ::SetWindowPos(tip.m_hWnd, nullptr, measured.left, measured.top, measured.Width(),
                   measured.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::SetTimer(tip.m_hWnd, kHideTimer, shared().delayTime, nullptr);
}

void CToolTipComboBox::HideTip() {
    CWnd& tip = shared().tipWnd;
    if (tip.m_hWnd != nullptr && tip.IsWindowVisible()) tip.ShowWindow(SW_HIDE);
}

LRESULT CToolTipComboBox::HookTipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) HandleOnPaint();
    if (message == WM_TIMER) HandleOnTimer(static_cast<UINT>(wParam));
    if (message == WM_SHOWWINDOW && wParam == 0) ReleaseCapture();
    return PassOn(window, message, wParam, lParam);
}

void CToolTipComboBox::HandleOnPaint() {
    CWnd& tip = shared().tipWnd;
    CPaintDC dc(&tip);
    CRect client;
    tip.GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    const CRect frame[] = {{client.left, client.top, client.right, client.top + 1},
                           {client.left, client.bottom - 1, client.right, client.bottom},
                           {client.left, client.top, client.left + 1, client.bottom},
                           {client.right - 1, client.top, client.right, client.bottom}};
    for (const CRect& side : frame) dc.FillSolidRect(&side, RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    if (shared().font.m_hObject != nullptr) dc.SelectObject(&shared().font);
    CString text;
    tip.GetWindowText(text);
    dc.DrawText(text, &client, kTipTextFormat);
}

void CToolTipComboBox::HandleOnTimer(UINT id) {
    ::KillTimer(shared().tipWnd.m_hWnd, id);
    HideTip();
}

LRESULT CToolTipComboBox::HookListboxWndProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    CToolTipComboBox* owner = ComboOf(window);
    switch (message) {
        case WM_SHOWWINDOW:
            if (wParam != 0 && owner != nullptr) owner->AlignListBoxWithCombo();
            break;
        case WM_MOUSEMOVE:
            if (Inside(window, PointOf(lParam)))
                HandleListboxMouseMove(window, static_cast<UINT>(wParam), PointOf(lParam));
            else
                ::SendMessageW(window, WM_MOUSELEAVE, 0, 0);
            TrackOnce(window);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (owner != nullptr && owner->IsDisabledItem(ItemAt(window, PointOf(lParam))))
                return 1;
            break;
        case WM_CAPTURECHANGED:
            return 1;
        case WM_MOUSELEAVE:
            shared().originalSel = -1;
            shared().isEnter = 0;
            HideTip();
            break;
        default:
            break;
    }
    return PassOn(window, message, wParam, lParam);
}

LRESULT CToolTipComboBox::HookEditboxWndProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_MOUSEMOVE && !Inside(window, PointOf(lParam))) {
        ::SendMessageW(window, WM_MOUSELEAVE, 0, 0);
        TrackOnce(window);
    }
    if (message == WM_MOUSEHOVER) HandleEditboxMouseOver(CWnd::FromHandle(window));
    if (message == WM_MOUSELEAVE) {
        shared().originalSel = -1;
        shared().isEnter = 0;
        HideTip();
    }
    return PassOn(window, message, wParam, lParam);
}

void CToolTipComboBox::HandleListboxMouseMove(HWND list, UINT, CPoint point) {
    const int item = ItemAt(list, point);
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    if (item < 0 || count <= 0 || item >= count || item == shared().originalSel) return;
    shared().originalSel = item;
    CString text;
    const int length =
        static_cast<int>(::SendMessageW(::GetParent(list), CB_GETLBTEXTLEN, item, 0));
    if (length > 0) {
        std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(item),
                       reinterpret_cast<LPARAM>(buffer.data()));
        text = buffer.c_str();
    }
    bool ownTip = false;
    if (CToolTipComboBox* combo = ComboOf(list)) {
        const auto found = combo->m_mapTipText.find(item);
        ownTip = found != combo->m_mapTipText.end();
        if (ownTip && !found->second.IsEmpty()) text = found->second;
    }
    CRect area;
    ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(item),
                   reinterpret_cast<LPARAM>(static_cast<RECT*>(&area)));
    ShowTip(CWnd::FromHandle(list), area, text, ownTip, false, true);
}

void CToolTipComboBox::HandleEditboxMouseOver(CWnd* edit) {
    CRect area;
    edit->GetClientRect(&area);
    CString text;
    edit->GetWindowText(text);
    ShowTip(edit, area, text, false, true, false);
}

int CToolTipComboBox::OnCreate(LPCREATESTRUCT) { return Default() == -1 ? -1 : 0; }

void CToolTipComboBox::OnMouseMove(UINT, CPoint point) {
    if (!Inside(m_hWnd, point)) SendMessage(WM_MOUSELEAVE);
    TrackOnce(m_hWnd);
    Default();
}

LRESULT CToolTipComboBox::OnMouseOver(WPARAM, LPARAM) {
    if (m_bToolTip == 0) return 0;
    CRect area;
    GetClientRect(&area);
    area.DeflateRect(2, 2);
    area.right -= m_rcButton.right - m_rcButton.left;
    CString text;
    GetWindowText(text);
    const auto found = m_mapTipText.find(GetCurSel());
    const bool ownTip = found != m_mapTipText.end();
    if (ownTip && !found->second.IsEmpty()) text = found->second;
    ShowTip(this, area, text, ownTip, true, false);
    return 0;
}

LRESULT CToolTipComboBox::OnMouseLeave(WPARAM, LPARAM) {
    shared().isEnter = 0;
    HideTip();
    return 0;
}

void CToolTipComboBox::OnLButtonDown(UINT, CPoint) {
    if (shared().tipWnd.m_hWnd != nullptr && shared().tipWnd.IsWindowVisible()) ReleaseCapture();
    Default();
}

void CToolTipComboBox::OnDropdown() {}

BOOL CToolTipComboBox::OnMouseWheel(UINT, short delta, CPoint) {
    const int before = GetCurSel();
    const BOOL result = static_cast<BOOL>(Default());
    const int step = delta < 0 ? 1 : -1;
    int selected = GetCurSel();
    // Disabled items are stepped over; at either end the selection stays where it was.
    while (selected >= 0 && IsDisabledItem(selected)) selected += step;
    if (selected < 0 || selected >= GetCount()) selected = before;
    if (selected != GetCurSel()) SetCurSel(selected);
    return result;
}

void CToolTipComboBox::OnDestroy() { Default(); }

void CToolTipComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CToolTipComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    const int index = static_cast<int>(item->itemID);
    if (index < 0 || index >= GetCount()) return;
    CDC* dc = static_cast<CDC*>(item->hDC);
    const COLORREF text = dc->GetTextColor();
    const COLORREF back = dc->GetBkColor();
    CRect rect(item->rcItem);
    if ((item->itemState & ODS_SELECTED) != 0 && !IsDisabledItem(index)) {
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        dc->FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        dc->FillSolidRect(&rect, back);
    }
    if ((item->itemState & ODS_DISABLED) != 0) dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    CString label;
    GetLBText(index, label);
    dc->DrawText(label, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SetTextColor(text);
    dc->SetBkColor(back);
}

}  // namespace kest::controls
