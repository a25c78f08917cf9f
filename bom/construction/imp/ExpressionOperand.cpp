/*
 * Converts expression values between integer, real and text, with a defined result for awkward
 * input.
 */
#include "bom/construction/imp/ExpressionOperand.h"

#include <cmath>
#include <cwctype>
#include <limits>

namespace spec::expression {

// Text is never parsed here: the text "5" has no real value.
std::optional<double> AsReal(const Operand& operand) {
    switch (operand.kind) {
        case Operand::Kind::Integer:
            return operand.integer;
        case Operand::Kind::Real:
            return operand.real;
        case Operand::Kind::Text:
            break;
    }
    return std::nullopt;
}

CString ResultText(const Operand& operand) {
    CString text;
    switch (operand.kind) {
        case Operand::Kind::Integer:
            text.Format(L"%d", operand.integer);
            break;
        case Operand::Kind::Real:
            // Eight decimals are fixed, so real 2 gives "2.00000000" while integer 2 gives "2"; as
            // texts they differ.
            text.Format(L"%.8f", operand.real);
            break;
        case Operand::Kind::Text:
            text = operand.text;
            break;
    }
    return text;
}

int TruncateToInt(double value) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest) return std::numeric_limits<int>::min();
    if (value >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Stops at the first non-digit: "-07x" is true at the 7, while "0.5" ends at the point and is
// false.
bool IsNonZeroInteger(const CString& text) {
    const wchar_t* at = text.GetString();
    while (std::iswspace(static_cast<wint_t>(*at))) ++at;
    if (*at == L'+' || *at == L'-') ++at;
    for (; *at >= L'0' && *at <= L'9'; ++at) {
        if (*at != L'0') return true;
    }
    return false;
}

}  // namespace spec::expression
