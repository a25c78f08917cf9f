#pragma once
// How the basic types turn numbers into one another and into texts. Integer
// arithmetic is 32-bit two's complement and wraps around, written out so
// that no overflow is undefined.

#include "platform/base/strings/CString.h"

namespace kest {

// Truncation toward zero; NaN and values beyond the int range give INT_MIN.
int TruncateToInt32(double value);

// The C run-time's reading of a text as an int: leading white space, an
// optional sign, the decimal digits up to the first other character; no
// digits give 0, a number beyond the int range the nearest end of it.
int ReadInt32(const CString& text);

CString FormatInt32(int value);    // "%d"
CString FormatReal(double value);  // "%f"

int WrappingAdd(int a, int b);
int WrappingSubtract(int a, int b);
int WrappingMultiply(int a, int b);
// Truncates toward zero; a zero divisor and INT_MIN / -1, which have no int
// result, throw Mishap::CRuntimeError.
int CheckedDivide(int dividend, int divisor);

}  // namespace kest
