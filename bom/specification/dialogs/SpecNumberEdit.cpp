#include "bom/specification/dialogs/SpecNumberEdit.h"

#include <cmath>

namespace spec {

namespace {

// What is left of a whole number by the text's reading, not a fraction the user typed.
constexpr double kFractionTolerance = 0.000001;

}  // namespace

BEGIN_MESSAGE_MAP(CSpecNumberEdit, kest::controls::CNumberEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

double CSpecNumberEdit::Rounded(double value) const {
    if (m_roundMode == kNoRounding) return value;
    const double whole = std::trunc(value);
    return m_roundMode == kRoundUp && value - whole > kFractionTolerance ? whole + 1 : whole;
}

void CSpecNumberEdit::OnKillFocus(CWnd* newWindow) {
    CEdit::OnKillFocus(newWindow);
    if (!m_numberOnly) return;
    if (!GetModify()) {
        SetFormattedText();
        return;
    }
    CString text;
    GetWindowText(text);
    double value = 0.0;
    if (getDoubleFromStr(text, &value) == 0) {
        SetValue(m_value);
        SetFocus();
        return;
    }
    SetValue(Rounded(value));
}

}  // namespace spec
