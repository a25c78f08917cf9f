/*
 * Lets an integer row take its edited text only when it is a whole number within int; otherwise
 * the update ends with the old value kept.
 */
#include "converters/startui/grid/WholeNumberRow.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace start {

namespace {

// The whole text, blanks around it aside, is one int.
bool IsWholeNumber(const CString& text) {
    const wchar_t* start = text.GetString();
    while (std::iswspace(*start)) ++start;
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(start, &end, 10);
    // Rejects texts without digits and values outside int, such as 3000000000, which long long can
    // still hold.
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    while (std::iswspace(*end)) ++end;
    return *end == 0;
}

}  // namespace

CWholeNumberRow::CWholeNumberRow(const CString& name, const CString& description, int& bound)
    : CIntegerProperty(name, description, bound, &bound) {}

BOOL CWholeNumberRow::OnUpdateValue() {
    CString text;
    if (m_pWndInPlace != nullptr) m_pWndInPlace->GetWindowText(text);
    // TRUE closes the edit as if it were done, without the base class seeing the text.
    if (!IsWholeNumber(text)) return TRUE;
    return CIntegerProperty::OnUpdateValue();
}

}  // namespace start
