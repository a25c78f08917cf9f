#include "controls/NumberEdit.h"

#include <locale.h>

#include <clocale>
#include <cwchar>
#include <limits>

#include "platform/base/interaction/MessageBox.h"

namespace kest::controls {

namespace {

locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return classic;
}

// Ctrl+V, Ctrl+C and Ctrl+X as they arrive: the character and the key's scan code alone.
constexpr UINT kPaste = 22;
constexpr UINT kPasteFlags = 0x2F;
constexpr UINT kCopy = 3;
constexpr UINT kCopyFlags = 0x2E;
constexpr UINT kCut = 24;
constexpr UINT kCutFlags = 0x2D;

}  // namespace

CString GetDoubleStr(const double& value) {
    CString text;
    text.Format(L"%f", value);
    while (!text.IsEmpty()) {
        const wchar_t last = text[text.GetLength() - 1];
        if (last != L'0' && last != L'.') break;
        text.Delete(text.GetLength() - 1);
        if (last == L'.') break;
    }
    return text;
}

namespace {

// "Введите значение от min до max", the text of every range refusal.
CString RangeMessage(double min, double max) {
    return CString(L"Введите значение от ") + GetDoubleStr(min) + L" до " + GetDoubleStr(max);
}

}  // namespace

void FailOutOfRange(CDataExchange* exchange, CNumberEdit& edit, bool message) {
    double min = 0.0;
    double max = 0.0;
    edit.GetRange(min, max);
    if (message) AfxMessageBox(RangeMessage(min, max), MB_OK);
    exchange->Fail();
}

BEGIN_MESSAGE_MAP(CNumberEdit, CWnd)
ON_WM_CHAR()
ON_WM_KILLFOCUS()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CNumberEdit::CNumberEdit()
    : m_minValue(std::numeric_limits<double>::lowest()),
      m_maxValue(std::numeric_limits<double>::max()) {
    m_allowedChars = {L'-', L'.', L',', 8};
    for (UINT digit = L'0'; digit <= L'9'; ++digit) m_allowedChars.insert(digit);
}

CNumberEdit::~CNumberEdit() = default;

int CNumberEdit::getDoubleFromStr(const CString& text, double* out) {
    CString copy = text;
    copy.Replace(L',', L'.');
    if (copy.IsEmpty() || std::wcschr(L"0123456789.-", copy[0]) == nullptr) return 0;
    wchar_t* end = nullptr;
    const double value = wcstod_l(copy.GetString(), &end, ClassicLocale());
    *out = value;
    return *end == 0 ? 1 : 0;
}

int CNumberEdit::numValid(const CString& text, int) {
    if (text.IsEmpty()) return 0;
    if (text == L"-") return m_minValue < 0 ? 0 : 2;
    CString copy = text;
    copy.Replace(L',', L'.');
    double value = 0.0;
    const int parsed = getDoubleFromStr(copy, &value);
    const int code = value > m_maxValue || value < m_minValue ? 1 : parsed == 0 ? 2 : 0;
    if (code == 0) {
        m_value = value;
        return 0;
    }
    if (m_verbose != 0) {
        const CString message = code == 1 ? RangeMessage(m_minValue, m_maxValue) + L"."
                                          : CString(L"Введите числовое значение.\n");
        AfxMessageBox(message, MB_ICONWARNING);
        SetFocus();
    }
    return code;
}

int CNumberEdit::IsValid(const CString& text, int unused) { return numValid(text, unused); }

int CNumberEdit::IsValid(int unused) {
    CString text;
    GetWindowText(text);
    return numValid(text, unused);
}

void CNumberEdit::SetValue(double value) {
    m_value = value;
    SetFormattedText();
}

double CNumberEdit::GetNumValue() {
    CString text;
    GetWindowText(text);
    if (text.IsEmpty()) return 0.0;
    IsValid(text, 1);
    return m_value;
}

void CNumberEdit::SetPrecision(int precision) { m_precision = precision; }

void CNumberEdit::GetRange(double& min, double& max) {
    min = m_minValue;
    max = m_maxValue;
}

void CNumberEdit::SetRange(double min, double max) {
    m_minValue = min;
    m_maxValue = max;
}

int CNumberEdit::Verbose() { return m_verbose; }
void CNumberEdit::Verbose(int verbose) { m_verbose = verbose; }
double CNumberEdit::GetDelta() { return m_delta; }

void CNumberEdit::SetDelta(double delta) {
    m_delta = delta;
    const CString text = GetDoubleStr(delta);
    const int point = text.Find(L'.');
    SetPrecision(point > 0 ? text.GetLength() - point - 1 : 0);
}

void CNumberEdit::ChangeAmount(int steps) {
    double value = m_value + steps * m_delta;
    if (value > m_maxValue)
        value = m_maxValue;
    else if (value < m_minValue)
        value = m_minValue;
    SetValue(value);
}

void CNumberEdit::SetFormattedText() {
    CString format = L"%f";
    if (m_precision >= 0) format.Format(L"%%.%df", m_precision);
    CString text;
    text.Format(format, m_value);
    SetWindowText(text);
}

void CNumberEdit::TrimNulls() {
    CString text;
    text.Format(L"%.12f", m_value);
    if (text.Find(L'.') < 0) return;
    text.TrimRight(L"0 ");
    text.TrimRight(L'.');
    if (text.IsEmpty()) text = L"0";
    SetWindowText(text);
}

void CNumberEdit::OnSetFocus(CWnd* oldWindow) {
    if (m_actionEnabled) TrimNulls();
    CEdit::OnSetFocus(oldWindow);
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
}

void CNumberEdit::OnKillFocus(CWnd* newWindow) {
    if (m_actionEnabled) {
        if (GetModify()) {
            CString text;
            GetWindowText(text);
            double value = 0.0;
            if (getDoubleFromStr(text, &value) != 0) {
                // Shown rounded, a number out of range could read as one in range: it stays
                // as typed, so that the range check still refuses it.
                m_value = value;
                if (value >= m_minValue && value <= m_maxValue) SetFormattedText();
            } else {
                SetValue(m_value);
                SetFocus();
            }
        } else {
            SetFormattedText();
        }
    }
    CEdit::OnKillFocus(newWindow);
}

void CNumberEdit::OnLButtonDown(UINT flags, CPoint point) {
    if (::GetFocus() == m_hWnd)
        CEdit::OnLButtonDown(flags, point);
    else
        SetFocus();
}

void CNumberEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!m_numberOnly) {
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    if (ch == kPaste && flags == kPasteFlags) {
        if (!OpenClipboard(m_hWnd)) return;
        std::wstring pasted;
        const bool got = platform::ui::GetClipboardText(pasted);
        CloseClipboard();
        if (got && numValid(CString(pasted), 1) == 0) CEdit::OnChar(ch, repeat, flags);
        return;
    }
    if ((ch == kCopy && flags == kCopyFlags) || (ch == kCut && flags == kCutFlags) ||
        m_allowedChars.contains(ch))
        CEdit::OnChar(ch, repeat, flags);
}

}  // namespace kest::controls

void DDX_NumEdit(CDataExchange* exchange, int id, kest::controls::CNumberEdit& edit, bool message) {
    DDX_Control(exchange, id, edit);
    exchange->PrepareEditCtrl(id);
    if (exchange->m_bSaveAndValidate && edit.IsValid(1) != 0)
        kest::controls::FailOutOfRange(exchange, edit, message);
}

void DDX_Double(CDataExchange* exchange, int id, double& value, bool message) {
    auto* edit = dynamic_cast<kest::controls::CNumberEdit*>(
        CWnd::FromHandlePermanent(exchange->PrepareEditCtrl(id)));
    // A box that is not attached as a numeric edit cannot take part.
    if (edit == nullptr) exchange->Fail();
    if (!exchange->m_bSaveAndValidate) {
        edit->SetValue(value);
        return;
    }
    // A refused value leaves the bound variable as it was.
    if (edit->IsValid(1) != 0) kest::controls::FailOutOfRange(exchange, *edit, message);
    value = edit->GetValue();
}
