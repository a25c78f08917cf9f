#pragma once
// One value of an expression and the conversions between its kinds.

#include <optional>

#include "platform/base/strings/CString.h"

namespace spec::expression {

struct Operand {
    enum class Kind { Integer, Real, Text };

    static Operand Integer(int value) { return {Kind::Integer, value, 0.0, CString()}; }
    static Operand Real(double value) { return {Kind::Real, 0, value, CString()}; }
    static Operand Text(const CString& value) { return {Kind::Text, 0, 0.0, value}; }

    Kind kind;
    int integer;
    double real;
    CString text;
};

// The operand as a real: an integer widens, a text has no real.
std::optional<double> AsReal(const Operand& operand);
// The result text, also what a number gives where a text is taken: "%d", "%.8f" or the
// text.
CString ResultText(const Operand& operand);
// Cut toward zero; NaN gives 0 and values beyond the range give its nearer end.
int TruncateToInt(double value);
// Whether the text reads as a non-zero integer (blanks, a sign, then digits).
bool IsNonZeroInteger(const CString& text);

}  // namespace spec::expression
