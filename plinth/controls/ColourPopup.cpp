#include "plinth/controls/ColourPopup.h"

#include <algorithm>

#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/dialogs/ColorDialog.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Mouse.h"

const CUtlColourPopup::ColourTableEntry CUtlColourPopup::m_crColours[40] = {
    {RGB(0, 0, 0), L"Black"},
    {RGB(165, 42, 0), L"Brown"},
    {RGB(0, 64, 64), L"Dark Olive Green"},
    {RGB(0, 85, 0), L"Dark Green"},
    {RGB(0, 0, 94), L"Dark Teal"},
    {RGB(0, 0, 139), L"Dark blue"},
    {RGB(75, 0, 130), L"Indigo"},
    {RGB(40, 40, 40), L"Dark grey"},
    {RGB(139, 0, 0), L"Dark red"},
    {RGB(255, 104, 32), L"Orange"},
    {RGB(139, 139, 0), L"Dark yellow"},
    {RGB(0, 147, 0), L"Green"},
    {RGB(56, 142, 142), L"Teal"},
    {RGB(0, 0, 255), L"Blue"},
    {RGB(123, 123, 192), L"Blue-grey"},
    {RGB(102, 102, 102), L"Grey - 40"},
    {RGB(255, 0, 0), L"Red"},
    {RGB(255, 173, 91), L"Light orange"},
    {RGB(50, 205, 50), L"Lime"},
    {RGB(60, 179, 113), L"Sea green"},
    {RGB(127, 255, 212), L"Aqua"},
    {RGB(125, 158, 192), L"Light blue"},
    {RGB(128, 0, 128), L"Violet"},
    {RGB(127, 127, 127), L"Grey - 50"},
    {RGB(255, 192, 203), L"Pink"},
    {RGB(255, 215, 0), L"Gold"},
    {RGB(255, 255, 0), L"Yellow"},
    {RGB(0, 255, 0), L"Bright green"},
    {RGB(64, 224, 208), L"Turquoise"},
    {RGB(192, 255, 255), L"Skyblue"},
    {RGB(72, 0, 72), L"Plum"},
    {RGB(192, 192, 192), L"Light grey"},
    {RGB(255, 228, 225), L"Rose"},
    {RGB(210, 180, 140), L"Tan"},
    {RGB(255, 255, 224), L"Light yellow"},
    {RGB(152, 251, 152), L"Pale green "},
    {RGB(175, 238, 238), L"Pale turquoise"},
    {RGB(104, 131, 139), L"Pale blue"},
    {RGB(230, 230, 250), L"Lavender"},
    {RGB(255, 255, 255), L"White"},
};

BEGIN_MESSAGE_MAP(CUtlColourPopup, CWnd)
ON_WM_LBUTTONUP()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_ACTIVATEAPP, OnActivateApp)
END_MESSAGE_MAP()

CUtlColourPopup::CUtlColourPopup() { Initialise(); }

CUtlColourPopup::CUtlColourPopup(CPoint topLeft, COLORREF colour, CWnd* parent, LPCWSTR defaultText,
                                 LPCWSTR customText) {
    Initialise();
    m_crColour = m_crInitialColour = colour;
    m_pParent = parent;
    Create(topLeft, colour, parent, defaultText, customText);
}

void CUtlColourPopup::Initialise() {
    m_nMargin = GetSystemMetrics(SM_CXEDGE);
    if (m_nBoxSize - 2 * m_nMargin - 2 < 5) m_nBoxSize = 2 * m_nMargin + 7;
    NONCLIENTMETRICSW metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    m_Font.CreateFontIndirect(&metrics.lfMessageFont);
}

BOOL CUtlColourPopup::Create(CPoint topLeft, COLORREF colour, CWnd* parent, LPCWSTR defaultText,
                             LPCWSTR customText) {
    m_pParent = parent;
    m_crColour = m_crInitialColour = colour;
    const LPCWSTR className =
        AfxRegisterWndClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                            GetSysColorBrush(COLOR_BTNFACE));
    if (!CreateEx(0, className, L"", WS_POPUP | WS_VISIBLE,
                  CRect(topLeft.x, topLeft.y, topLeft.x + 100, topLeft.y + 100), parent, 0))
        return FALSE;
    SetOwner(parent);
    if (defaultText != nullptr) m_strDefaultText = defaultText;
    if (customText != nullptr) m_strCustomText = customText;
    SetWindowSize();
    CreateToolTips();
    FindCellFromColour(m_crInitialColour);
    SetCapture(m_hWnd);
    return TRUE;
}

void CUtlColourPopup::SetWindowSize() {
    const int m = m_nMargin;
    const int b = m_nBoxSize;
    CSize text(0, 0);
    if (HasDefault() || HasCustom()) {
        CClientDC dc(this);
        dc.SelectObject(&m_Font);
        if (HasCustom()) text = dc.GetTextExtent(m_strCustomText);
        if (HasDefault()) {
            const CSize extent = dc.GetTextExtent(m_strDefaultText);
            text.cx = std::max(text.cx, extent.cx);
            text.cy = std::max(text.cy, extent.cy);
        }
        text.cx += 2 * m;
        text.cy += 2 * m;
        text.cy += 2 * m + 2;
    }
    m_nNumColumns = 8;
    m_nNumRows = (m_nNumColours + m_nNumColumns - 1) / m_nNumColumns;
    CRect window;
    GetWindowRect(&window);
    m_WindowRect = CRect(window.left, window.top, window.left + m_nNumColumns * b + 2 * m,
                         window.top + m_nNumRows * b + 2 * m);
    if (HasDefault()) {
        if (text.cx > m_WindowRect.Width()) m_WindowRect.right = m_WindowRect.left + text.cx;
        text.cx = m_WindowRect.Width() - 2 * m;
        m_DefaultTextRect = CRect(m, m, m + text.cx, 2 * m + text.cy);
        m_WindowRect.bottom += m_DefaultTextRect.Height() + 2 * m;
    }
    if (HasCustom()) {
        if (text.cx > m_WindowRect.Width()) m_WindowRect.right = m_WindowRect.left + text.cx;
        text.cx = m_WindowRect.Width() - 2 * m;
        const int height = m_WindowRect.Height();
        m_CustomTextRect = CRect(m, height, m + text.cx, height + m + text.cy);
        m_WindowRect.bottom += m_CustomTextRect.Height() + 2 * m;
    }
    MoveWindow(&m_WindowRect);
}

BOOL CUtlColourPopup::GetCellRect(int cell, CRect& rect) const {
    if (cell == kCustomBox) {
        rect = m_CustomTextRect;
        return TRUE;
    }
    if (cell == kDefaultBox) {
        rect = m_DefaultTextRect;
        return TRUE;
    }
    if (cell < 0 || cell >= m_nNumColours) return FALSE;
    rect.left = GetColumn(cell) * m_nBoxSize + m_nMargin;
    rect.top = GetRow(cell) * m_nBoxSize + m_nMargin;
    if (HasDefault()) rect.top += m_DefaultTextRect.Height() + m_nMargin;
    rect.right = rect.left + m_nBoxSize;
    rect.bottom = rect.top + m_nBoxSize;
    return TRUE;
}

int CUtlColourPopup::GetIndex(int row, int column) const {
    if ((row == kCustomBox || column == kCustomBox) && HasCustom()) return kCustomBox;
    if ((row == kDefaultBox || column == kDefaultBox) && HasDefault()) return kDefaultBox;
    if (row < 0 || column < 0 || row >= m_nNumRows || column >= m_nNumColumns) return kNoCell;
    const int cell = row * m_nNumColumns + column;
    return cell < m_nNumColours ? cell : kNoCell;
}

int CUtlColourPopup::GetRow(int cell) const {
    if ((cell == kCustomBox && HasCustom()) || (cell == kDefaultBox && HasDefault())) return cell;
    if (cell < 0 || cell >= m_nNumColours) return kNoCell;
    return cell / 8;
}

int CUtlColourPopup::GetColumn(int cell) const {
    if ((cell == kCustomBox && HasCustom()) || (cell == kDefaultBox && HasDefault())) return cell;
    if (cell < 0 || cell >= m_nNumColours) return kNoCell;
    return cell % 8;
}

void CUtlColourPopup::FindCellFromColour(COLORREF colour) {
    if (colour == CLR_DEFAULT && HasDefault()) {
        m_nChosenColourSel = kDefaultBox;
        return;
    }
    for (int i = 0; i < m_nNumColours; ++i)
        if (GetColour(i) == colour) {
            m_nChosenColourSel = i;
            return;
        }
    m_nChosenColourSel = HasCustom() ? kCustomBox : kNoCell;
}

void CUtlColourPopup::CreateToolTips() {
    if (!m_ToolTip.Create(this)) return;
    for (int i = 0; i < m_nNumColours; ++i) {
        CRect rect;
        if (GetCellRect(i, rect)) m_ToolTip.AddTool(this, GetColourName(i), &rect, 1);
    }
}

BOOL CUtlColourPopup::PreTranslateMessage(MSG* message) {
    m_ToolTip.RelayEvent(message);
    // The popup keeps the mouse while it is open.
    if (GetCapture() != m_hWnd) SetCapture(m_hWnd);
    return CWnd::PreTranslateMessage(message);
}

void CUtlColourPopup::OnMouseMove(UINT, CPoint point) {
    point.x -= m_nMargin;
    point.y -= m_nMargin;
    int cell = kNoCell;
    if (HasCustom() && m_CustomTextRect.PtInRect(point)) {
        cell = kCustomBox;
    } else if (HasDefault() && m_DefaultTextRect.PtInRect(point)) {
        cell = kDefaultBox;
    } else {
        if (HasDefault()) point.y -= m_DefaultTextRect.Height();
        cell = GetIndex(point.y / m_nBoxSize, point.x / m_nBoxSize);
    }
    if (cell == kNoCell || cell == m_nCurrentSel) return;
    ChangeSelection(cell);
}

void CUtlColourPopup::OnLButtonUp(UINT, CPoint point) {
    const bool inside = point.x >= 0 && point.x <= m_WindowRect.Width() && point.y >= 0 &&
                        point.y <= m_WindowRect.Height();
    EndSelection(inside ? UCN_SELENDOK : UCN_SELENDCANCEL);
}

int CUtlColourPopup::Step(UINT key) const {
    const int current = m_nCurrentSel;
    const int row = GetRow(current);
    const int column = GetColumn(current);
    // Where a move off the grid lands: the first of the boxes there are, else a cell.
    auto offGrid = [&](int first, int second, int otherwise) {
        if ((first == kCustomBox && HasCustom()) || (first == kDefaultBox && HasDefault()))
            return first;
        if ((second == kCustomBox && HasCustom()) || (second == kDefaultBox && HasDefault()))
            return second;
        return otherwise;
    };
    switch (key) {
        case VK_DOWN: {
            if (current == kDefaultBox) return 0;
            if (current == kCustomBox) return HasDefault() ? kDefaultBox : 0;
            const int below = GetIndex(row + 1, column);
            return below != kNoCell ? below : offGrid(kCustomBox, kDefaultBox, 0);
        }
        case VK_UP:
            if (current == kDefaultBox) return HasCustom() ? kCustomBox : LastCell();
            if (current == kCustomBox) return LastCell();
            if (row > 0) return GetIndex(row - 1, column);
            return offGrid(kDefaultBox, kCustomBox, LastCell());
        case VK_RIGHT: {
            if (current == kDefaultBox) return 0;
            if (current == kCustomBox) return HasDefault() ? kDefaultBox : 0;
            const int next =
                column + 1 >= m_nNumColumns ? GetIndex(row + 1, 0) : GetIndex(row, column + 1);
            return next != kNoCell ? next : offGrid(kCustomBox, kDefaultBox, 0);
        }
        default: {  // VK_LEFT
            if (current == kDefaultBox) return HasCustom() ? kCustomBox : LastCell();
            if (current == kCustomBox) return LastCell();
            if (current <= 0) return offGrid(kDefaultBox, kCustomBox, LastCell());
            return column == 0 ? GetIndex(row - 1, m_nNumColumns - 1) : GetIndex(row, column - 1);
        }
    }
}

void CUtlColourPopup::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    switch (key) {
        case VK_DOWN:
        case VK_UP:
        case VK_RIGHT:
        case VK_LEFT:
            ChangeSelection(Step(key));
            return;
        case VK_ESCAPE:
            m_crColour = m_crInitialColour;
            EndSelection(UCN_SELENDCANCEL);
            return;
        case VK_RETURN:
        case VK_SPACE:
            EndSelection(UCN_SELENDOK);
            return;
        default:
            CWnd::OnKeyDown(key, repeat, flags);
    }
}

void CUtlColourPopup::ChangeSelection(int cell) {
    if (cell > m_nNumColours) cell = kCustomBox;
    const int old = m_nCurrentSel;
    m_nCurrentSel = cell;
    {
        CClientDC dc(this);
        if (old >= 0 || old == kCustomBox || old == kDefaultBox) DrawCell(&dc, old);
        DrawCell(&dc, cell);
    }
    COLORREF shown = m_crInitialColour;
    if (cell == kDefaultBox) {
        m_crColour = shown = CLR_DEFAULT;
    } else if (cell >= 0) {
        m_crColour = shown = GetColour(cell);
    }
    if (m_pParent != nullptr) m_pParent->SendMessage(UCN_SELCHANGE, shown, 0);
}

void CUtlColourPopup::EndSelection(int message) {
    ReleaseCapture();
    if (message != static_cast<int>(UCN_SELENDCANCEL) && m_nCurrentSel == kCustomBox) {
        m_bChildWindowVisible = TRUE;
        CColorDialog dialog(m_crInitialColour, CC_FULLOPEN | CC_ANYCOLOR, this);
        if (dialog.DoModal() == IDOK)
            m_crColour = dialog.GetColor();
        else
            message = static_cast<int>(UCN_SELENDCANCEL);
        m_bChildWindowVisible = FALSE;
    }
    if (message == static_cast<int>(UCN_SELENDCANCEL)) m_crColour = m_crInitialColour;
    if (m_pParent != nullptr) m_pParent->SendMessage(static_cast<UINT>(message), m_crColour, 0);
    if (!m_bChildWindowVisible) DestroyWindow();
}

void CUtlColourPopup::OnKillFocus(CWnd*) { ReleaseCapture(); }

LRESULT CUtlColourPopup::OnActivateApp(WPARAM active, LPARAM) {
    if (active == 0) EndSelection(UCN_SELENDCANCEL);
    return 0;
}

// The popup lives from the click to the end of the selection and then goes by itself.
void CUtlColourPopup::PostNcDestroy() { delete this; }

void CUtlColourPopup::OnPaint() {
    CPaintDC dc(this);
    if (HasDefault()) DrawCell(&dc, kDefaultBox);
    for (int i = 0; i < m_nNumColours; ++i) DrawCell(&dc, i);
    if (HasCustom()) DrawCell(&dc, kCustomBox);
    CRect client;
    GetClientRect(&client);
    dc.DrawEdge(&client, EDGE_RAISED, BF_RECT);
}

void CUtlColourPopup::DrawCell(CDC* dc, int cell) {
    CRect rect;
    if (!GetCellRect(cell, rect)) return;
    const bool current = cell == m_nCurrentSel;
    const bool chosen = cell == m_nChosenColourSel && !current;
    const bool box = cell < 0;
    if (cell == kCustomBox) rect.top += 2 * m_nMargin;
    dc->FillSolidRect(&rect, GetSysColor(COLOR_3DFACE));
    rect.DeflateRect(1, 1);
    dc->FillSolidRect(&rect,
                      GetSysColor(chosen ? (box ? COLOR_3DLIGHT : COLOR_3DHILIGHT) : COLOR_3DFACE));
    if (current)
        dc->DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
    else if (chosen)
        dc->DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT);
    if (box) {
        dc->SelectObject(&m_Font);
        dc->SetBkMode(TRANSPARENT);
        dc->DrawText(cell == kCustomBox ? m_strCustomText : m_strDefaultText, &rect,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    rect.DeflateRect(m_nMargin, m_nMargin);
    dc->FillSolidRect(&rect, GetColour(cell));
    CBrush shadow;
    shadow.CreateSolidBrush(GetSysColor(COLOR_3DSHADOW));
    dc->FrameRect(&rect, &shadow);
}
