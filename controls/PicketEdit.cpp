#include "controls/PicketEdit.h"

#include <locale.h>

#include <clocale>
#include <cwchar>
#include <cwctype>

#include "controls/NumberEdit.h"
#include "controls/PopupWindow.h"

namespace kest::controls {

namespace {

constexpr UINT kPicketId = 1001;
constexpr UINT kPlusId = 1002;

locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return classic;
}

CString WithDecimalComma(CString text) {
    text.Replace(L'.', L',');
    return text;
}

}  // namespace

struct CPicketPopup::Data {
    explicit Data(bool numeric) : m_numeric(numeric) {}

    bool m_numeric;
    CEdit m_pickTextEdit;
    CNumberEdit m_pickEdit;
    CNumberEdit m_plusEdit;
    double m_savedPicket = 0;
    CString m_savedPicketText;
    double m_savedPlus = 0;
    CStatic m_pickLabel;
    CStatic m_plusLabel;
    std::unique_ptr<CFont> m_pFont;
};

BEGIN_MESSAGE_MAP(CPicketPopup, CWnd)
ON_WM_SHOWWINDOW()
ON_CONTROL_RANGE(EN_KILLFOCUS, kPicketId, kPlusId, OnKillFocus)
END_MESSAGE_MAP()

CPicketPopup::CPicketPopup(bool numeric)
    : m_pData(std::make_unique<Data>(numeric)), m_bNumeric(numeric) {}

CPicketPopup::~CPicketPopup() { DestroyWindow(); }

CWnd& CPicketPopup::PicketField() const {
    return m_bNumeric ? static_cast<CWnd&>(m_pData->m_pickEdit) : m_pData->m_pickTextEdit;
}

BOOL CPicketPopup::Create(CWnd* parent) {
    if (!popup::CreateChild(*this, parent)) return FALSE;
    Data& data = *m_pData;
    const CRect box(0, 0, 30, 20);
    const CRect label(0, 0, 20, 20);
    CEdit& picket = m_bNumeric ? data.m_pickEdit : data.m_pickTextEdit;
    if (!picket.Create(popup::kBoxStyle, box, this, kPicketId) ||
        !data.m_plusEdit.Create(popup::kBoxStyle, box, this, kPlusId) ||
        (m_bNumeric &&
         !data.m_pickLabel.Create(L"ПК", popup::kLabelStyle, label, this, popup::kLabelId)) ||
        !data.m_plusLabel.Create(L"+", popup::kLabelStyle, label, this, popup::kLabelId))
        return FALSE;
    ShowWindow(SW_HIDE);
    data.m_pFont = popup::CopyFont(*this);
    if (data.m_pFont != nullptr) {
        picket.SetFont(data.m_pFont.get());
        data.m_plusEdit.SetFont(data.m_pFont.get());
    }
    if (m_bNumeric) {
        data.m_pickEdit.SetRange(0, 2147483647);
        data.m_pickEdit.SetPrecision(0);
    }
    data.m_plusEdit.SetRange(0, 999);
    data.m_plusEdit.SendMessage(EM_SETLIMITTEXT, 6);
    if (m_bNumeric) data.m_pickLabel.SetFont(data.m_pFont.get());
    data.m_plusLabel.SetFont(data.m_pFont.get());
    RecalcSizes();
    return TRUE;
}

void CPicketPopup::RecalcSizes() {
    Data& data = *m_pData;
    const int p = popup::PointSize(PicketField());
    if (p == 0) return;
    const int h = popup::RowHeight(p);
    int x = 0;
    auto place = [&](CWnd& part, int width) {
        part.MoveWindow(x, 0, width, h);
        x += width;
    };
    if (m_bNumeric) place(data.m_pickLabel, 2 * p);
    place(PicketField(), 4 * p);
    place(data.m_plusLabel, p);
    place(data.m_plusEdit, 6 * p);
    CRect window;
    GetWindowRect(&window);
    GetParent()->ScreenToClient(&window);
    if (window.Width() >= x) return;
    window.right = window.left + x;
    CRect parent;
    GetParent()->GetClientRect(&parent);
    if (window.right > parent.right && parent.right - x > 0)
        window.OffsetRect(parent.right - window.right, 0);
    MoveWindow(&window);
}

int CPicketPopup::GetPicket() const { return static_cast<int>(m_pData->m_pickEdit.GetValue()); }

CString CPicketPopup::GetPicketNumber() const {
    CString text;
    if (m_pData->m_pickTextEdit.m_hWnd != nullptr) m_pData->m_pickTextEdit.GetWindowText(text);
    return text;
}

double CPicketPopup::GetPicketPlus() const { return m_pData->m_plusEdit.GetValue(); }

void CPicketPopup::SetPicket(int picket) {
    if (m_pData->m_pickEdit.m_hWnd != nullptr) m_pData->m_pickEdit.SetValue(picket);
}

void CPicketPopup::SetPicketNumber(const CString& picket) {
    if (m_pData->m_pickTextEdit.m_hWnd != nullptr) m_pData->m_pickTextEdit.SetWindowText(picket);
}

void CPicketPopup::SetPicketPlus(double plus) {
    if (m_pData->m_plusEdit.m_hWnd != nullptr) m_pData->m_plusEdit.SetValue(plus);
}

CString CPicketPopup::PicketText() const {
    if (!m_bNumeric) return GetPicketNumber();
    CString text;
    text.Format(L"%d", GetPicket());
    return text;
}

bool CPicketPopup::HasWnd(CWnd* window) const {
    return window != nullptr &&
           (window == this || window == &PicketField() || window == &m_pData->m_plusEdit);
}

void CPicketPopup::OnShowWindow(BOOL show, UINT status) {
    CWnd::OnShowWindow(show, status);
    if (!show) return;
    Data& data = *m_pData;
    data.m_savedPlus = data.m_plusEdit.GetValue();
    if (m_bNumeric) {
        data.m_savedPicket = data.m_pickEdit.GetValue();
        RecalcSizes();
        data.m_pickEdit.SetFocus();
    } else {
        data.m_savedPicketText = GetPicketNumber();
        RecalcSizes();
        data.m_pickTextEdit.SetSel(0, data.m_savedPicketText.GetLength());
        data.m_pickTextEdit.SetFocus();
    }
}

void CPicketPopup::OnSetFocus(CWnd* oldWindow) {
    CWnd::OnSetFocus(oldWindow);
    PicketField().SetFocus();
}

void CPicketPopup::ResetInvalidBox(HWND window) {
    for (CNumberEdit* box : {&m_pData->m_pickEdit, &m_pData->m_plusEdit})
        if (box->m_hWnd == window && window != nullptr && box->IsValid(1) != 0)
            box->SetValue(box->GetValue());
}

BOOL CPicketPopup::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN) {
        Data& data = *m_pData;
        switch (message->wParam) {
            case VK_ESCAPE:
                SetPicket(static_cast<int>(data.m_savedPicket));
                SetPicketNumber(data.m_savedPicketText);
                SetPicketPlus(data.m_savedPlus);
                ShowWindow(SW_HIDE);
                GetOwner()->SetFocus();
                return TRUE;
            case VK_RETURN:
                if (message->hwnd == data.m_plusEdit.m_hWnd) {
                    ResetInvalidBox(::GetFocus());
                    SetFocus();
                    CWnd* owner = GetOwner();
                    owner->SetFocus();
                    owner->SendMessage(WM_COMMAND, MAKEWPARAM(popup::kPopupId, EN_KILLFOCUS), 0);
                    ShowWindow(SW_HIDE);
                    return TRUE;
                }
                [[fallthrough]];
            case VK_TAB: {
                ResetInvalidBox(message->hwnd);
                if (CWnd* next = GetNextDlgTabItem(CWnd::FromHandle(message->hwnd),
                                                   GetKeyState(VK_SHIFT) < 0))
                    next->SetFocus();
                return TRUE;
            }
            default:
                break;
        }
    } else if (message->message == WM_SYSKEYDOWN) {
        message->hwnd = m_hWnd;
    }
    return CWnd::PreTranslateMessage(message);
}

void CPicketPopup::OnKillFocus(UINT) {
    if (HasWnd(GetFocus())) return;
    ShowWindow(SW_HIDE);
    auto* edit = dynamic_cast<CPicketEdit*>(GetOwner());
    if (edit == nullptr) return;
    const CString picket = PicketText();
    const double plus = GetPicketPlus();
    m_bUserChanged = false;
    edit->SetValueWithOutUpdate(picket, plus);
    edit->UpdateAfterEdit(false);
}

BEGIN_MESSAGE_MAP(CPicketEdit, CMFCEditBrowseCtrl)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CPicketEdit::CPicketEdit(bool numeric) : m_pPopup(std::make_unique<CPicketPopup>(numeric)) {}

CPicketEdit::~CPicketEdit() { m_pPopup->DestroyWindow(); }

void CPicketEdit::Picket2Str(CString& out, int picket, const double& plus) {
    out.Format(L"ПК %d + %.2f", picket, plus);
    out = WithDecimalComma(out);
}

void CPicketEdit::Picket2Str(CString& out, const CString& picket, const double& plus) {
    out.Format(L"%s + %.2f", picket.GetString(), plus);
    out = WithDecimalComma(out);
}

void CPicketEdit::Str2Picket(const CString& text, int& picket, double& plus) {
    picket = 0;
    plus = 0;
    if (text.GetLength() == 1) return;
    CString rest = text;
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::iswdigit(text[i])) {
            rest = text.Mid(i);
            rest.Trim();
            picket = static_cast<int>(std::wcstol(rest, nullptr, 10));
            break;
        }
    const int sign = rest.Find(L'+');
    if (sign <= 0) return;
    rest = rest.Mid(sign + 1);
    rest.Trim();
    // Stations are written with a decimal comma: read it as the point.
    rest.Replace(L',', L'.');
    plus = wcstod_l(rest.GetString(), nullptr, ClassicLocale());
}

void CPicketEdit::SetValueWithOutUpdate(int picket, const double& plus) {
    CString text;
    text.Format(L"%d", picket);
    m_pPopup->m_bUserChanged = false;
    m_pPopup->SetPicket(picket);
    m_pPopup->SetPicketNumber(text);
    m_pPopup->SetPicketPlus(plus);
}

void CPicketEdit::SetValueWithOutUpdate(const CString& picket, const double& plus) {
    m_pPopup->m_bUserChanged = false;
    m_pPopup->SetPicket(static_cast<int>(std::wcstol(picket, nullptr, 10)));
    m_pPopup->SetPicketNumber(picket);
    m_pPopup->SetPicketPlus(plus);
}

void CPicketEdit::SetValue(int picket, const double& plus) {
    SetValueWithOutUpdate(picket, plus);
    UpdateAfterEdit(true);
}

void CPicketEdit::SetValue(const CString& picket, const double& plus) {
    SetValueWithOutUpdate(picket, plus);
    UpdateAfterEdit(false);
}

void CPicketEdit::GetValue(int& picket, double& plus) const {
    picket = m_pPopup->GetPicket();
    plus = m_pPopup->GetPicketPlus();
}

void CPicketEdit::GetValue(CString& picket, double& plus) const {
    picket = m_pPopup->PicketText();
    plus = m_pPopup->GetPicketPlus();
}

bool CPicketEdit::IsUserChanged() const { return m_pPopup->m_bUserChanged; }

void CPicketEdit::UpdateAfterEdit(bool numericForm) {
    CString text;
    if (numericForm) {
        Picket2Str(text, m_pPopup->GetPicket(), m_pPopup->GetPicketPlus());
    } else {
        const CString picket = m_pPopup->PicketText();
        const double plus = m_pPopup->GetPicketPlus();
        if (!picket.IsEmpty() || plus != 0) Picket2Str(text, picket, plus);
    }
    SetWindowText(text);
}

BOOL CPicketEdit::IsPopupVisible() { return m_pPopup->IsWindowVisible(); }

int CPicketEdit::OnCreate(LPCREATESTRUCT create) {
    if (CMFCEditBrowseCtrl::OnCreate(create) == -1) return -1;
    popup::AttachPopup(*this, *m_pPopup);
    return 0;
}

void CPicketEdit::PreSubclassWindow() {
    CMFCEditBrowseCtrl::PreSubclassWindow();
    popup::AttachPopup(*this, *m_pPopup);
}

void CPicketEdit::OnBrowse() {
    if (IsPopupVisible()) {
        UpdateAfterEdit(m_pPopup->m_bNumeric);
        m_pPopup->ShowWindow(SW_HIDE);
    } else {
        m_pPopup->m_bUserChanged = true;
        m_pPopup->ShowWindow(SW_SHOW);
    }
}

BOOL CPicketEdit::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == m_hWnd) {
        m_pPopup->m_bUserChanged = true;
        m_pPopup->ShowWindow(SW_SHOW);
        return TRUE;
    }
    return CMFCEditBrowseCtrl::PreTranslateMessage(message);
}

void CPicketEdit::OnSetFocus(CWnd* oldWindow) {
    CMFCEditBrowseCtrl::OnSetFocus(oldWindow);
    if (oldWindow == m_pPopup.get()) UpdateAfterEdit(m_pPopup->m_bNumeric);
}

}  // namespace kest::controls
