#include "common/units/basic/NumberRules.h"

#include <cstdint>
#include <cwchar>
#include <limits>

#include "errors/Mishap.h"

namespace kest {

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// In two's complement the unsigned result, read back as signed, is the wrapped one.
std::uint32_t Bits(int value) { return static_cast<std::uint32_t>(value); }
int FromBits(std::uint32_t bits) { return static_cast<int>(bits); }

}  // namespace

int TruncateToInt32(double value) {
    // Both bounds are exact doubles; NaN fails every comparison.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return kIntMin;
    return static_cast<int>(value);
}

int ReadInt32(const CString& text) {
    const long long value = std::wcstoll(text.GetString(), nullptr, 10);
    if (value < kIntMin) return kIntMin;
    if (value > kIntMax) return kIntMax;
    return static_cast<int>(value);
}

CString FormatInt32(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

CString FormatReal(double value) {
    CString text;
    text.Format(L"%f", value);
    return text;
}

int WrappingAdd(int a, int b) { return FromBits(Bits(a) + Bits(b)); }
int WrappingSubtract(int a, int b) { return FromBits(Bits(a) - Bits(b)); }
int WrappingMultiply(int a, int b) { return FromBits(Bits(a) * Bits(b)); }

int CheckedDivide(int dividend, int divisor) {
    if (divisor == 0) throw Mishap::CRuntimeError(L"Integer division by zero!");
    if (dividend == kIntMin && divisor == -1)
        throw Mishap::CRuntimeError(L"Integer division -2147483648 / -1 is beyond the int range!");
    return dividend / divisor;
}

}  // namespace kest
