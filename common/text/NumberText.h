#pragma once
// Display text of reals and the reading of typed numbers. Texts shown to
// users may carry a decimal comma; every text read as a number passes
// CorrectDataStr first, so a comma and a point read alike.

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// The value in fixed notation with `decimals` digits after the point (a
// negative count means 1, more than 16 means 16), first rounded to a
// multiple of `step` when the step is a positive normal number. `comma`
// writes "," for ".", `plus` an explicit "+" before positive values and
// positive zero. A minus sign is dropped when every printed digit is 0.
CString double2string(double value, int decimals, double step, bool comma, bool plus);

// As double2string without the plus sign, then without the trailing zeros
// of the fraction and a bare separator at the end.
CString double2stringTrim0(double value, int decimals, double step, bool comma, bool plus);

// The number at the start of the text after CorrectDataStr; 0 when none.
double string2double(const CString& text);

// The text without white space at both ends and with every "," made ".".
CString CorrectDataStr(const CString& text);

// Character-class tests on the whole text, untrimmed; false for an empty
// text. They check the characters only, not the number's form.
bool isUInt(const CString& text);
bool isNumber(const CString& text);
bool isRealNumber(const CString& text);
bool isReal(const CString& text);

}  // namespace cmnCommonFuncs
