#pragma once
// Fills the [name] fields of a text pattern from a map of values: [name] as it is, [name:*]
// without the trailing zeros of the fraction, [name:N] as a number with N decimals and a
// decimal comma.

#include "bom/shared/ParamMap.h"

class CFormatApply {
public:
    // Keeps the reference: the map must outlive the formatter.
    explicit CFormatApply(const ParamMap& values) : m_values(values) {}

    // False, with the text unchanged, for an empty map, unbalanced or nested brackets, a
    // colon that ends a field, or a name the map lacks.
    bool Format(CString& text) const;

private:
    bool Analise(CString& result, const CString& field) const;
    CString Round(const CString& value, int digits) const;

    const ParamMap& m_values;
};

// The leading integer of the text as the standard conversion reads it: blanks, a sign, then
// digits; 0 when there are none.
int LeadingInteger(const CString& text);
