/*
 * Format() walks the pattern once, copying plain characters and gathering each bracketed field,
 * which Analise() looks up and Round() shapes when the field has a colon. The values come from the
 * caller's map.
 */
#include "bom/construction/FormatApply.h"

#include <climits>
#include <cwchar>

#include "common/text/NumberText.h"

bool CFormatApply::Format(CString& text) const {
    if (m_values.empty()) return false;
    // Built aside and assigned at the end, so a failure half-way leaves the caller's text
    // untouched.
    CString result;
    CString field;
    bool inside = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'[') {
            if (inside) return false;
            inside = true;
        } else if (ch == L']') {
            if (!inside || !Analise(result, field)) return false;
            field.Empty();
            inside = false;
        } else {
            (inside ? field : result) += ch;
        }
    }
    if (inside) return false;
    text = result;
    return true;
}

bool CFormatApply::Analise(CString& result, const CString& field) const {
    // The last colon splits the field, so a name may hold colons itself: a:b:2 is the name a:b
    // with 2 decimals.
    const int colon = field.ReverseFind(L':');
    CString name = field;
    int digits = 0;
    if (colon >= 0) {
        if (colon == field.GetLength() - 1) return false;
        digits = field[colon + 1] == L'*' ? -1 : LeadingInteger(field.Mid(colon + 1));
        name = field.Left(colon);
    }
    const auto found = m_values.find(name);
    if (found == m_values.end()) return false;
    result += colon >= 0 ? Round(found->second, digits) : found->second;
    return true;
}

CString CFormatApply::Round(const CString& value, int digits) const {
    if (digits == -1) {
        // Without a separator the zeros belong to the integer: 100 stays 100, while 12,50 becomes
        // 12,5 and 10,00 becomes 10.
        if (value.FindOneOf(L",.") < 0) return value;
        CString trimmed = value;
        trimmed.TrimRight(L'0');
        trimmed.TrimRight(L',');
        trimmed.TrimRight(L'.');
        return trimmed;
    }
    return cmnCommonFuncs::double2string(cmnCommonFuncs::string2double(value), digits, 0.0, true,
                                         false);
}

int LeadingInteger(const CString& text) {
    const long value = std::wcstol(text.GetString(), nullptr, 10);
    // Matters where long is wider than int: the value is clamped, not cut.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
