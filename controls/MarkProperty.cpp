#include "controls/MarkProperty.h"

#include "common/text/NumberText.h"
#include "common/text/ReadReal.h"

CMFCMarkProperty::CMFCMarkProperty(const CString& name, const CString& description, double value)
    : CMFCPropertyGridProperty(name, COleVariant(value), description) {}

CString CMFCMarkProperty::FormatProperty() {
    const double mark = m_varValue.dblVal;
    if (mark < kLowestDefinedMark) return kUndefinedMarkText;
    return cmnCommonFuncs::double2string(mark, 2, 0.0, true, false);
}

BOOL CMFCMarkProperty::OnUpdateValue() {
    CString text;
    m_pWndInPlace->GetWindowText(text);
    if (text == kUndefinedMarkText) return TRUE;
    text.Replace(L',', L'.');
    // A slip of the keyboard must not turn the ground's mark into 0 m.
    if (!cmnCommonFuncs::StartsWithReal(text.str())) return TRUE;
    const double previous = m_varValue.dblVal;
    const double value = cmnCommonFuncs::ReadLeadingReal(text.str());
    m_varValue = COleVariant(value);
    if (!(value == previous)) m_pWndList->OnPropertyChanged(this);
    return TRUE;
}
