#pragma once
// How the cross-section files and marks write numbers: two decimals at most, without
// trailing zeros. Table values that are numbers are held in that form; other texts as they
// are.

#include "bom/construction/Expression.h"
#include "platform/base/strings/CString.h"

namespace wl {

// The device library's rule of a number text, so that both read a value alike.
inline bool IsNumberText(const CString& text) { return IsNumberString(text); }

// One value in a C format: "%.2f", "%ld".
template <class Value>
CString Formatted(const wchar_t* format, Value value) {
    CString text;
    text.Format(format, value);
    return text;
}

// 12.50 as 12.5, 3.00 as 3.
CString ShortNumber(double value);
// A number text in its short form (12,50 as 12.5, a lone "-" as 0); another text unchanged.
CString NormaliseNumberText(const CString& text);
// The text with "," read as "."; 0 when it is no number.
double ReadReal(const CString& text);

}  // namespace wl
