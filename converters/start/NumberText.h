#pragma once
// The text of a real value in the START file.

#include <string>

namespace start {

// "0" when |x| < 1e-9, else "%.6f" with a point whatever the process locale, trailing zeros
// and then the point cut: 2.0 gives "2", 0.1234567 "0.123457", -1e-7 "-0".
std::wstring DoubleToText(double x);

}  // namespace start
