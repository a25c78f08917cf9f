#include "controls/SpinNumEdit.h"

#include <cwchar>
#include <limits>

#include "platform/base/interaction/MessageBox.h"

namespace kest::controls {

IMPLEMENT_DYNAMIC(CSpinNumEdit, CEdit)

BEGIN_MESSAGE_MAP(CSpinNumEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

CSpinNumEdit::CSpinNumEdit()
    : m_minValue(std::numeric_limits<float>::lowest()),
      m_maxValue(std::numeric_limits<float>::max()) {}

void CSpinNumEdit::GetRange(float& min, float& max) const {
    min = m_minValue;
    max = m_maxValue;
}

void CSpinNumEdit::SetRange(float min, float max) {
    m_minValue = min;
    m_maxValue = max;
}

float CSpinNumEdit::GetDelta() { return m_delta; }
void CSpinNumEdit::SetDelta(float delta) { m_delta = delta; }
int CSpinNumEdit::Verbose() const { return m_verbose; }
void CSpinNumEdit::Verbose(int verbose) { m_verbose = verbose; }

int CSpinNumEdit::IsValid(const CString& text) const {
    float value = 0.0f;
    wchar_t rest[10] = {};
    const int scanned = std::swscanf(text.GetString(), L"%f%9ls", &value, rest);
    const int code = value > m_maxValue || value < m_minValue ? 1 : scanned == 1 ? 0 : 2;
    if (m_verbose != 0 && code != 0)
        AfxMessageBox(
            code == 1 ? L"Given value is out of range.\n" : L"Characters must be a number.\n",
            MB_ICONERROR);
    return code;
}

int CSpinNumEdit::IsValid() const {
    CString text;
    GetWindowText(text);
    return IsValid(text);
}

float CSpinNumEdit::GetValue() const {
    if (IsValid() != 0) return 0.0f;
    CString text;
    GetWindowText(text);
    float value = 0.0f;
    std::swscanf(text.GetString(), L"%f", &value);
    return value;
}

int CSpinNumEdit::SetValue(float value) {
    if (value > m_maxValue || value < m_minValue) return 0;
    CString format;
    ConstructFormat(format, value);
    CString text;
    text.Format(format, static_cast<double>(value));
    SetWindowText(text);
    return 1;
}

void CSpinNumEdit::ChangeAmount(int steps) {
    float value = GetValue() + static_cast<float>(steps) * m_delta;
    if (value > m_maxValue)
        value = m_maxValue;
    else if (value < m_minValue)
        value = m_minValue;
    SetValue(value);
}

CString& CSpinNumEdit::ConstructFormat(CString& format, float value) {
    CString shown;
    shown.Format(L"%G", static_cast<double>(value));
    const int point = shown.Find(L'.');
    if (point >= 0 && shown.GetLength() - point - 1 > m_decimals)
        m_decimals = shown.GetLength() - point - 1;
    format.Format(L"%%.%df", m_decimals);
    return format;
}

void CSpinNumEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == L' ') return;
    const float previous = GetValue();
    CEdit::OnChar(ch, repeat, flags);
    if (IsValid() != 0) {
        SetValue(previous);
        SendMessage(EM_SETSEL, 0, -1);
        SendMessage(EM_SCROLLCARET);
        // A held key must not pile up further characters.
        MSG pending;
        while (PeekMessageW(&pending, m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE)) {
        }
        return;
    }
    CString format;
    ConstructFormat(format, GetValue());
}

}  // namespace kest::controls
