/*
 * Lets the user read an angle as text in an edit and change it in a pop-up of number boxes. The
 * edit keeps no angle of its own: SetValue splits the radians into the three boxes and writes the
 * text, GetValue puts the boxes together again, and SetValue(GetValue()) is how edited boxes reach
 * the text. Opening the pop-up runs OnShowWindow, which saves the boxes for Escape; it closes
 * through OnBrowse, Escape, Tab or Enter at either end, or loss of focus. The pop-up's mode
 * decides both which boxes show and how detailed the text is.
 */
#include "controls/AngleEdit.h"

#include <cmath>

#include "common/text/MathDefs.h"
#include "controls/NumberEdit.h"
#include "controls/PopupWindow.h"

namespace kest::controls {

namespace {

// ON_CONTROL_RANGE below covers the ids from the first to the last, so they must stay consecutive;
// a box with an id outside that range would not report its loss of focus.
constexpr UINT kDegreesId = 1001;
constexpr UINT kMinutesId = 1002;
constexpr UINT kSecondsId = 1003;

}  // namespace

struct CAnglePopup::Data {
    CNumberEdit m_degreesEdit;
    CNumberEdit m_minutesEdit;
    CNumberEdit m_secondsEdit;
    double m_savedDegrees = 0;
    double m_savedMinutes = 0;
    double m_savedSeconds = 0;
    CStatic m_degreeLabel;
    CStatic m_minuteLabel;
    CStatic m_secondLabel;
    Detailing m_mode = cmnCommonFuncs::CAngleConvertor::DegreesMinutesSeconds;
    std::unique_ptr<CFont> m_pFont;

    // A box not yet created has a null m_hWnd, so without the null test a null window would match
    // it.
    CNumberEdit* Box(HWND window) {
        for (CNumberEdit* box : {&m_degreesEdit, &m_minutesEdit, &m_secondsEdit})
            if (box->m_hWnd == window && window != nullptr) return box;
        return nullptr;
    }
    CNumberEdit& LastVisibleBox() {
        return m_mode == 0 ? m_degreesEdit : m_mode == 1 ? m_minutesEdit : m_secondsEdit;
    }
};

BEGIN_MESSAGE_MAP(CAnglePopup, CWnd)
ON_WM_SHOWWINDOW()
ON_CONTROL_RANGE(EN_KILLFOCUS, kDegreesId, kSecondsId, OnKillFocus)
END_MESSAGE_MAP()

CAnglePopup::CAnglePopup() : m_pData(std::make_unique<Data>()) {}

// The window must go while m_pData still lives, because its child windows and their font are
// members of Data.
CAnglePopup::~CAnglePopup() { DestroyWindow(); }

BOOL CAnglePopup::Create(CWnd* parent) {
    if (!popup::CreateChild(*this, parent)) return FALSE;
    Data& data = *m_pData;
    const CRect box(0, 0, 30, 20);
    const CRect label(0, 0, 20, 20);
    if (!data.m_degreesEdit.Create(popup::kBoxStyle, box, this, kDegreesId) ||
        !data.m_minutesEdit.Create(popup::kBoxStyle, box, this, kMinutesId) ||
        !data.m_secondsEdit.Create(popup::kBoxStyle, box, this, kSecondsId) ||
        !data.m_degreeLabel.Create(L"°", popup::kLabelStyle, label, this, popup::kLabelId) ||
        !data.m_minuteLabel.Create(L"'", popup::kLabelStyle, label, this, popup::kLabelId) ||
        !data.m_secondLabel.Create(L"\"", popup::kLabelStyle, label, this, popup::kLabelId))
        return FALSE;
    ShowWindow(SW_HIDE);
    data.m_pFont = popup::CopyFont(*this);
    if (data.m_pFont != nullptr)
        for (CNumberEdit* edit : {&data.m_degreesEdit, &data.m_minutesEdit, &data.m_secondsEdit})
            edit->SetFont(data.m_pFont.get(), TRUE);
    data.m_degreesEdit.SetRange(-360, 360);
    data.m_degreesEdit.SetPrecision(0);
    for (CNumberEdit* edit : {&data.m_minutesEdit, &data.m_secondsEdit}) {
        edit->SetRange(0, 59);
        edit->SetPrecision(0);
        edit->SendMessage(EM_SETLIMITTEXT, 2);
    }
    for (CStatic* text : {&data.m_degreeLabel, &data.m_minuteLabel, &data.m_secondLabel})
        text->SetFont(data.m_pFont.get());
    // Needs the boxes and their font in place, since the layout takes its point size from the
    // degree box.
    RecalcSizes();
    return TRUE;
}

void CAnglePopup::SetDegrees(double value) {
    m_pData->m_degreesEdit.SetValue(value);
    m_pData->m_savedDegrees = value;
}

double CAnglePopup::GetDegrees() const { return m_pData->m_degreesEdit.GetNumValue(); }

void CAnglePopup::SetMinutes(double value) {
    m_pData->m_minutesEdit.SetValue(value);
    m_pData->m_savedMinutes = value;
}

double CAnglePopup::GetMinutes() const { return m_pData->m_minutesEdit.GetNumValue(); }

void CAnglePopup::SetSeconds(double value) {
    m_pData->m_secondsEdit.SetValue(value);
    m_pData->m_savedSeconds = value;
}

double CAnglePopup::GetSeconds() const { return m_pData->m_secondsEdit.GetNumValue(); }

void CAnglePopup::SetMode(Detailing mode) { m_pData->m_mode = mode; }

CAnglePopup::Detailing CAnglePopup::GetMode() const { return m_pData->m_mode; }

bool CAnglePopup::HasWnd(CWnd* window) const {
    return window != nullptr &&
           (window == this || window == &m_pData->m_degreesEdit ||
            window == &m_pData->m_minutesEdit || window == &m_pData->m_secondsEdit);
}

// With p as the point size, the degree box takes 4p, the other boxes 2p and each label p, which
// makes 5p, 8p or 11p for modes 0 to 2. For p = 10 in mode 2 the parts are placed from the right
// edge at 110: second label at 100, its box at 80, then 70 and 50 for minutes, 40 and 0 for
// degrees. In a wider window the spare space stays on the left.
void CAnglePopup::RecalcSizes() {
    Data& data = *m_pData;
    const int p = popup::PointSize(data.m_degreesEdit);
    if (p == 0) return;
    const int h = popup::RowHeight(p);
    CRect window;
    GetWindowRect(&window);
    GetParent()->ScreenToClient(&window);
    const int width = std::max(p * (3 * data.m_mode + 5), window.Width());
    // These are hidden first, so that a change to a coarser mode leaves no box of the finer one
    // showing.
    for (CWnd* part : std::initializer_list<CWnd*>{&data.m_minuteLabel, &data.m_minutesEdit,
                                                   &data.m_secondLabel, &data.m_secondsEdit})
        part->ShowWindow(SW_HIDE);
    int x = width;
    auto place = [&](CWnd& label, CWnd& box, int boxWidth) {
        label.MoveWindow(x - p, 0, p, h);
        box.MoveWindow(x - p - boxWidth, 0, boxWidth, h);
        label.ShowWindow(SW_SHOW);
        box.ShowWindow(SW_SHOW);
        x -= p + boxWidth;
    };
    if (data.m_mode == 2) place(data.m_secondLabel, data.m_secondsEdit, 2 * p);
    if (data.m_mode >= 1) place(data.m_minuteLabel, data.m_minutesEdit, 2 * p);
    place(data.m_degreeLabel, data.m_degreesEdit, 4 * p);
    if (window.Width() < width) {
        window.right = window.left + width;
        CRect parent;
        GetParent()->GetClientRect(&parent);
        if (window.right > parent.right) window.right = parent.right;
        MoveWindow(&window);
    }
}

void CAnglePopup::OnShowWindow(BOOL show, UINT status) {
    CWnd::OnShowWindow(show, status);
    if (!show) return;
    Data& data = *m_pData;
    data.m_savedDegrees = data.m_degreesEdit.GetValue();
    data.m_savedMinutes = data.m_minutesEdit.GetValue();
    data.m_savedSeconds = data.m_secondsEdit.GetValue();
    RecalcSizes();
    data.m_degreesEdit.SetFocus();
}

void CAnglePopup::OnSetFocus(CWnd* oldWindow) {
    CWnd::OnSetFocus(oldWindow);
    m_pData->m_degreesEdit.SetFocus();
}

// Leaves the pop-up when going forward from the last visible box or backward from the degree box,
// otherwise moves to the next tab stop. In mode 0 the degree box is both ends, so either direction
// leaves.
void CAnglePopup::MoveOn(MSG* message, bool shift) {
    Data& data = *m_pData;
    CNumberEdit* box = data.Box(message->hwnd);
    if (box != nullptr && box->IsValid(1) != 0) box->SetValue(box->GetValue());
    const bool forwardOut = box == &data.LastVisibleBox() && !shift;
    const bool backwardOut = box == &data.m_degreesEdit && shift;
    if (forwardOut || backwardOut) {
        // The pop-up takes the focus first, so that CAngleEdit::OnSetFocus finds it as the old
        // window and takes over the boxes; OnKillFocus meanwhile sees the focus still inside and
        // does nothing.
        SetFocus();
        CWnd* owner = GetOwner();
        owner->SetFocus();
        if (message->wParam == VK_TAB) owner->PostMessage(WM_KEYDOWN, VK_TAB, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    if (CWnd* next = GetNextDlgTabItem(CWnd::FromHandle(message->hwnd), shift)) next->SetFocus();
}

BOOL CAnglePopup::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN) {
        Data& data = *m_pData;
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        switch (message->wParam) {
            case VK_ESCAPE:
                data.m_degreesEdit.SetValue(data.m_savedDegrees);
                data.m_minutesEdit.SetValue(data.m_savedMinutes);
                data.m_secondsEdit.SetValue(data.m_savedSeconds);
                ShowWindow(SW_HIDE);
                GetOwner()->SetFocus();
                return TRUE;
            case VK_TAB:
            case VK_RETURN:
                MoveOn(message, shift);
                return TRUE;
            default:
                // A key addressed to the pop-up's own window goes to the box that has the focus,
                // or is dropped if none has.
                if (message->hwnd == m_hWnd) {
                    if (CNumberEdit* focused = data.Box(::GetFocus()))
                        focused->PostMessage(WM_KEYDOWN, message->wParam, message->lParam);
                    return TRUE;
                }
                break;
        }
    } else if (message->message == WM_SYSKEYDOWN) {
        message->hwnd = m_hWnd;
    }
    return CWnd::PreTranslateMessage(message);
}

// Moving between the boxes keeps the pop-up open. Once the focus is elsewhere it closes and the
// edit takes over the boxes, so clicking away accepts the edits.
void CAnglePopup::OnKillFocus(UINT) {
    if (HasWnd(GetFocus())) return;
    ShowWindow(SW_HIDE);
    if (auto* edit = dynamic_cast<CAngleEdit*>(GetOwner())) edit->SetValue(edit->GetValue());
}

BEGIN_MESSAGE_MAP(CAngleEdit, CMFCEditBrowseCtrl)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CAngleEdit::CAngleEdit() : m_pPopup(std::make_unique<CAnglePopup>()) {}

CAngleEdit::~CAngleEdit() { m_pPopup->DestroyWindow(); }

void CAngleEdit::SetValue(const double& radians) {
    const double degrees = cmnMathDefs::radiandToDegrees(radians);
    const int whole = cmnCommonFuncs::GetDegreesGMS(degrees);
    // An angle between -1° and 0 keeps its sign in the degree box as "-0".
    m_pPopup->SetDegrees(whole == 0 && degrees < 0 ? -0.0 : whole);
    m_pPopup->SetMinutes(cmnCommonFuncs::GetMinutsGMS(degrees));
    m_pPopup->SetSeconds(cmnCommonFuncs::GetSecondsGMS(degrees));
    CString text;
    cmnCommonFuncs::CAngleConvertor::Angle2Str(text, radians, m_pPopup->GetMode());
    SetWindowText(text);
}

// The sign comes from the degree box alone and applies to the whole angle: -10, 30 and 0 give
// -10.5 degrees. It is read with signbit because -0.0 < 0 is false, and "-0" with 30 minutes must
// give -0.5. Boxes hidden by the mode still count.
double CAngleEdit::GetValue() const {
    const double degrees = m_pPopup->GetDegrees();
    const double magnitude =
        std::fabs(degrees) + m_pPopup->GetMinutes() / 60 + m_pPopup->GetSeconds() / 3600;
    return cmnMathDefs::degreesToRadiands(std::signbit(degrees) ? -magnitude : magnitude);
}

// The mode goes first, since both the layout and the text read it; SetValue with the current angle
// then renews the text in the new detail.
void CAngleEdit::SetDetailing(CAnglePopup::Detailing detail) {
    m_pPopup->SetMode(detail);
    m_pPopup->RecalcSizes();
    SetValue(GetValue());
}

int CAngleEdit::OnCreate(LPCREATESTRUCT create) {
    if (CMFCEditBrowseCtrl::OnCreate(create) == -1) return -1;
    popup::AttachPopup(*this, *m_pPopup);
    return 0;
}

// A control from a dialog template is subclassed after its WM_CREATE has passed, so OnCreate does
// not run for it and the pop-up is attached here.
void CAngleEdit::PreSubclassWindow() {
    CMFCEditBrowseCtrl::PreSubclassWindow();
    popup::AttachPopup(*this, *m_pPopup);
}

void CAngleEdit::OnBrowse() {
    if (m_pPopup->IsWindowVisible()) {
        SetValue(GetValue());
        m_pPopup->ShowWindow(SW_HIDE);
    } else {
        m_pPopup->RecalcSizes();
        m_pPopup->ShowWindow(SW_SHOW);
    }
}

// Enter only opens; unlike OnBrowse it does not close a pop-up that is already open.
BOOL CAngleEdit::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == m_hWnd) {
        m_pPopup->ShowWindow(SW_SHOW);
        return TRUE;
    }
    return CMFCEditBrowseCtrl::PreTranslateMessage(message);
}

void CAngleEdit::OnSetFocus(CWnd* oldWindow) {
    CMFCEditBrowseCtrl::OnSetFocus(oldWindow);
    if (oldWindow == m_pPopup.get()) SetValue(GetValue());
}

}  // namespace kest::controls
