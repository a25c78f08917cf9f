#pragma once
// Asking the user for an integer, a yes or no, a keyword or the string of a text entity.
// Cancel and errors give false with the answer left as it was.

#include "platform/base/strings/CString.h"

namespace cmnAcadDB {

// Refuses negative numbers, and zero too when `forbidZero`; Enter gives the default.
bool InputInteger(const CString& prompt, int& value, int defaultValue, bool forbidZero);
// Enter gives the default.
bool AskYesNo(CString message, bool& answer, bool defaultAnswer);
// Enter gives the default written in the prompt between "<" and ">"; without one, false.
bool GetKword(const CString& keywords, const CString& prompt, CString& keyword);
// Asks until a single-line or multiline text is picked (the latter with its format codes).
// `allowEmpty` takes an empty pick as an empty text.
bool GetTextWithTextObject(const CString& prompt, CString& text, bool allowEmpty);

}  // namespace cmnAcadDB
