#pragma once
// Asking the user for a text, a text of several lines or a number at the command line.
// Cancel and errors give false with the out value unchanged (but for the defaults).

#include "platform/base/strings/CString.h"

namespace cmnAcadDB {

// Enter keeps the text as it was (true); an answer replaces it.
bool InputText(const CString& prompt, CString& text);
// Enter gives the default, shown in the prompt.
bool InputText(const CString& prompt, const CString& defaultText, CString& text);
// One line per prompt, joined by "\r\n", until an empty line or the line limit (below 2:
// no limit).
bool InputMText(const CString& prompt, CString& text, int lineLimit);
// Refuses negative answers, and 0 too when `positive`; Enter gives false.
bool InputDouble(const CString& prompt, double& value, bool positive);
// Enter gives the default, shown with two decimals in the prompt. The flag restricts
// nothing: callers pass it along with defaults that may well be 0.
bool InputDouble(const CString& prompt, double& value, double defaultValue, bool positive);

}  // namespace cmnAcadDB
