#pragma once
// How every link of a quantity chain shows its number.

#include "platform/base/strings/CString.h"

namespace kest {

// Truncated toward zero; NaN and numbers beyond the int range give INT_MIN,
// as a Real's integer reading does.
int QuantityNumberToInt(double value);

// One decimal, a decimal comma, no unit: 12.5 gives "12,5"; a value that
// rounds to zero loses its minus sign.
CString QuantityNumberText(double value);

}  // namespace kest
