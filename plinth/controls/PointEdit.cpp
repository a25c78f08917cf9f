/*
 * Holds a point in three numeric boxes of a popup window and shows it as joined text in a
 * read-only control. The boxes are the data: setters fill them, getters read them, and the text is
 * rebuilt from them. Showing the popup saves the box values, Escape puts them back, and Return in
 * the last box passes the focus through the popup to the control, whose focus handler rewrites the
 * text. The static converters work on text alone and touch no window.
 */
#include "plinth/controls/PointEdit.h"

#include <cwchar>
#include <vector>

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "platform/ui/windows/Input.h"

namespace {

constexpr const wchar_t* kLabels[3] = {L"X:", L"Y:", L"Z:"};

// A coordinate with a decimal point or the decimal comma the box writes.
double ReadCoordinate(const CString& token) {
    CString number = token;
    // The comma becomes a point before parsing, so "2,5" reads as 2.5. wcstod reports nothing here
    // on bad input: a token that does not begin with a number gives 0.
    number.Replace(L',', L'.');
    return std::wcstod(number.GetString(), nullptr);
}

// The coordinates when the text holds exactly `count` of them.
bool ReadCoordinates(const CString& text, size_t count, double* coordinates) {
    std::vector<CString> tokens;
    cmnCommonFuncs::TokenString(tokens, text, L" ");
    if (tokens.size() != count) return false;
    // Reached only when the count matches, so on false the caller's array is unwritten and must
    // not be read.
    for (size_t i = 0; i < count; ++i) coordinates[i] = ReadCoordinate(tokens[i]);
    return true;
}

CString JoinCoordinates(const double* coordinates, int count, int precision, bool replaceDot) {
    CString text;
    for (int i = 0; i < count; ++i) {
        // A blank separates the numbers because a comma may be their decimal sign; ReadCoordinates
        // splits on the same blank.
        if (i > 0) text += L" ";
        text += cmnCommonFuncs::double2string(coordinates[i], precision, 0.0, replaceDot, false);
    }
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CColourPopup, CWnd)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CColourPopup::CColourPopup() = default;

CColourPopup::~CColourPopup() {
    // Destroyed here, in the destructor body, while the box and label members still exist: their
    // windows are children and go with this one.
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CColourPopup::Create(CWnd* owner) {
    const LPCWSTR className =
        AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, nullptr,
                            GetSysColorBrush(COLOR_BTNFACE));
    // Without WS_VISIBLE the window stays hidden until OpenPopup shows it. The size is
    // provisional, as are the rows below at y = 10, 35 and 60; Layout replaces them once a font is
    // known.
    if (!CreateEx(WS_EX_CONTROLPARENT, className, L"", WS_POPUP | WS_BORDER, CRect(0, 0, 120, 100),
                  owner, 0))
        return FALSE;
    // KeepOnWorkArea and the Return key reach the control through GetOwner.
    SetOwner(owner);
    for (int axis = 0; axis < 3; ++axis) {
        const int y = 10 + axis * 25;
        m_boxes[axis].Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT,
                             CRect(40, y, 100, y + 20), this, kFirstBoxId + axis);
        m_labels[axis].Create(kLabels[axis], WS_CHILD | WS_VISIBLE, CRect(10, y, 30, y + 20), this);
    }
    return TRUE;
}

void CColourPopup::Layout() {
    if (m_hWnd == nullptr || m_boxes[0].m_hWnd == nullptr) return;
    CFont* font = m_boxes[0].GetFont();
    if (font == nullptr) return;
    LOGFONTW description;
    font->GetLogFont(&description);
    CClientDC dc(&m_boxes[0]);
    // A negative lfHeight is a character height in pixels, which this turns into points: -12 at 96
    // dpi gives p = 9. Then h = 4, and with f = 1 and precision 2 a row is 20 high and a box 85
    // wide, so the window is 106 by 76 for three rows or 106 by 52 for two.
    const int p = -MulDiv(description.lfHeight, 72, dc.GetDeviceCaps(LOGPIXELSY));
    if (description.lfHeight >= 0 || p < 1) return;
    const int f = GetSystemMetrics(SM_CYFOCUSBORDER);
    const int h = p / 2;
    const int rowHeight = 2 * f + 2 * p;
    const int boxWidth = p * m_precision * 3 / 4 + 8 * p;
    const int rows = m_2d ? 2 : 3;
    for (int axis = 0; axis < rows; ++axis) {
        const int y = h + axis * (rowHeight + h);
        m_labels[axis].MoveWindow(h, y, p, rowHeight);
        m_boxes[axis].MoveWindow(2 * h + p, y, boxWidth, rowHeight);
    }
    CRect window;
    GetWindowRect(&window);
    const int bottom = h + (rows - 1) * (rowHeight + h) + rowHeight;
    MoveWindow(window.left, window.top, 2 * h + p + boxWidth + h, bottom + h);
}

void CColourPopup::OnShowWindow(BOOL show, UINT status) {
    CWnd::OnShowWindow(show, status);
    if (!show) return;
    // WM_SHOWWINDOW arrives before the window appears, so the popup is already in its final place
    // when it becomes visible.
    KeepOnWorkArea();
    // These are the values Escape restores. All three are kept, whatever the mode.
    for (int axis = 0; axis < 3; ++axis) m_saved[axis] = m_boxes[axis].GetValue();
    m_boxes[0].SetFocus();
}

void CColourPopup::KeepOnWorkArea() {
    CRect work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    CRect window;
    GetWindowRect(&window);
    CPoint place = window.TopLeft();
    if (window.left < 0)
        place.x = 0;
    else if (window.right > work.right)
        place.x = work.right - window.Width();
    // Too low a popup is moved up from the work area's bottom edge, with the control's height left
    // free beneath it. With the edge at 1040, a popup 76 high and a control 22 high, the top goes
    // to 942.
    if (window.bottom > work.bottom) {
        CRect owner;
        if (CWnd* control = GetOwner()) control->GetWindowRect(&owner);
        place.y = work.bottom - window.Height() - owner.Height();
    }
    if (place.x != window.left || place.y != window.top)
        SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// MFC offers a box's key message to the box's parents before dispatch, so keys typed in the boxes
// can be caught here.
BOOL CColourPopup::PreTranslateMessage(MSG* message) {
    if (message->message != WM_KEYDOWN) return CWnd::PreTranslateMessage(message);
    switch (message->wParam) {
        case VK_ESCAPE:
            // The boxes are restored before the window hides, so any text rebuilt from them
            // afterwards shows the old values.
            for (int axis = 0; axis < 3; ++axis) m_boxes[axis].SetValue(m_saved[axis]);
            ShowWindow(SW_HIDE);
            return TRUE;
        case VK_RETURN:
            if (message->hwnd == m_boxes[LastAxis()].m_hWnd) {
                // The control sees the focus come from the popup and rewrites its text.
                SetFocus();
                // CPointEdit::OnSetFocus compares the window losing the focus with the popup
                // itself. Going there straight from a box would not match, and the text would keep
                // the old values.
                if (CWnd* owner = GetOwner()) owner->SetFocus();
                ShowWindow(SW_HIDE);
                return TRUE;
            }
            // Return in an earlier box acts as Tab and moves on to the next one.
            [[fallthrough]];
        case VK_TAB: {
            // The high bit tells that Shift is down, which reverses the direction for Return as
            // well as Tab.
            const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
            if (CWnd* next = GetNextDlgTabItem(GetFocus(), back)) next->SetFocus();
            return TRUE;
        }
        default:
            return CWnd::PreTranslateMessage(message);
    }
}

BEGIN_MESSAGE_MAP(CPointEdit, CMFCEditBrowseCtrl)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CPointEdit::CPointEdit() : m_popup(std::make_unique<CColourPopup>()) {}

CPointEdit::~CPointEdit() = default;

void CPointEdit::SetPoint2d(const AcGePoint2d& point) {
    const double coordinates[2] = {point.x, point.y};
    ShowCoordinates(true, coordinates);
}

void CPointEdit::SetPoint3d(const AcGePoint3d& point) {
    const double coordinates[3] = {point.x, point.y, point.z};
    ShowCoordinates(false, coordinates);
}

void CPointEdit::ShowCoordinates(bool twoD, const double* coordinates) {
    // Set before Layout, which takes the number of rows from it. In 2D mode the z box keeps its
    // earlier value, and GetPoint3d would still return it.
    m_popup->m_2d = twoD;
    const int count = twoD ? 2 : 3;
    for (int axis = 0; axis < count; ++axis) m_popup->Box(axis).SetValue(coordinates[axis]);
    m_popup->Layout();
    SetWindowText(JoinCoordinates(coordinates, count, m_popup->m_precision, m_popup->m_replaceDot));
}

void CPointEdit::GetPoint2d(AcGePoint2d& point) const {
    point.set(m_popup->Box(0).GetValue(), m_popup->Box(1).GetValue());
}

void CPointEdit::GetPoint3d(AcGePoint3d& point) const {
    point.set(m_popup->Box(0).GetValue(), m_popup->Box(1).GetValue(), m_popup->Box(2).GetValue());
}

void CPointEdit::SetPrecision(int precision) {
    if (precision < 0 || precision > 9) return;
    m_popup->m_precision = precision;
    for (int axis = 0; axis < 3; ++axis) m_popup->Box(axis).SetPrecision(precision);
    // Box width depends on the precision: with p = 9, going from 2 to 6 decimals widens a box from
    // 85 to 112.
    m_popup->Layout();
}

// Changes the flag alone; the text follows when ShowCoordinates or UpdateText next runs.
void CPointEdit::SetReplaceDot(bool replaceDot) { m_popup->m_replaceDot = replaceDot; }

void CPointEdit::Point2d2Str(const AcGePoint2d& point, CString& text, int precision,
                             bool replaceDot) {
    const double coordinates[2] = {point.x, point.y};
    text = JoinCoordinates(coordinates, 2, precision, replaceDot);
}

void CPointEdit::Point3d2Str(const AcGePoint3d& point, CString& text, int precision,
                             bool replaceDot) {
    const double coordinates[3] = {point.x, point.y, point.z};
    text = JoinCoordinates(coordinates, 3, precision, replaceDot);
}

void CPointEdit::Str2Point2d(AcGePoint2d& point, const CString& text) {
    double coordinates[2];
    if (ReadCoordinates(text, 2, coordinates)) point.set(coordinates[0], coordinates[1]);
}

void CPointEdit::Str2Point3d(AcGePoint3d& point, const CString& text) {
    double coordinates[3];
    if (ReadCoordinates(text, 3, coordinates))
        point.set(coordinates[0], coordinates[1], coordinates[2]);
}

void CPointEdit::Init() {
    SetReadOnly(TRUE);
    // Init is called from both PreSubclassWindow and OnCreate; the handle test keeps a second call
    // from building the popup again.
    if (m_popup->m_hWnd != nullptr || !m_popup->Create(this)) return;
    auto* font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (font == nullptr) return;
    LOGFONTW description;
    CFont::FromHandle(font)->GetLogFont(&description);
    // The popup gets its own copy of the font. SetFont does not take ownership, so m_font must
    // live as long as the boxes and labels use it.
    m_popup->m_font = std::make_unique<CFont>();
    m_popup->m_font->CreateFontIndirect(&description);
    for (int axis = 0; axis < 3; ++axis) {
        m_popup->Box(axis).SetFont(m_popup->m_font.get());
        m_popup->Label(axis).SetFont(m_popup->m_font.get());
    }
    m_popup->Layout();
}

void CPointEdit::PreSubclassWindow() {
    CMFCEditBrowseCtrl::PreSubclassWindow();
    Init();
}

int CPointEdit::OnCreate(LPCREATESTRUCT create) {
    const int result = CMFCEditBrowseCtrl::OnCreate(create);
    // A nonzero result makes window creation fail, so the popup is built only after the base class
    // succeeds.
    if (result == 0) Init();
    return result;
}

void CPointEdit::OpenPopup() {
    CRect control;
    GetWindowRect(&control);
    m_popup->SetWindowPos(nullptr, control.left, control.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Showing triggers OnShowWindow, which corrects the position set above and saves the values.
    m_popup->ShowWindow(SW_SHOW);
}

void CPointEdit::UpdateText() {
    const int count = m_popup->m_2d ? 2 : 3;
    double coordinates[3];
    for (int axis = 0; axis < count; ++axis) coordinates[axis] = m_popup->Box(axis).GetValue();
    SetWindowText(JoinCoordinates(coordinates, count, m_popup->m_precision, m_popup->m_replaceDot));
}

void CPointEdit::OnBrowse() {
    if (m_popup->IsWindowVisible()) {
        // Closing with the browse button keeps what was entered, unlike Escape.
        UpdateText();
        m_popup->ShowWindow(SW_HIDE);
    } else {
        OpenPopup();
    }
}

BOOL CPointEdit::PreTranslateMessage(MSG* message) {
    // Taking Return here keeps it from reaching a dialog's default button.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == m_hWnd) {
        OpenPopup();
        return TRUE;
    }
    return CMFCEditBrowseCtrl::PreTranslateMessage(message);
}

void CPointEdit::OnSetFocus(CWnd* oldWindow) {
    CMFCEditBrowseCtrl::OnSetFocus(oldWindow);
    if (oldWindow != nullptr && oldWindow->m_hWnd == m_popup->m_hWnd) UpdateText();
}
