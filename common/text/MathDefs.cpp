#include "common/text/MathDefs.h"

#include <cmath>
#include <limits>

#include "common/text/Compare.h"
#include "common/text/TruncateToInt.h"

namespace cmnMathDefs {

namespace {

constexpr double kFirstIntegralMagnitude = 4503599627370496.0;

bool IsUsableStep(double step) { return step != 0 && std::isfinite(step); }

// 10^exponent by repeated squaring; exact as long as the result is.
double PowerOfTen(unsigned exponent) {
    double result = 1.0;
    double base = 10.0;
    while (exponent != 0) {
        if ((exponent & 1u) != 0) result *= base;
        base *= base;
        exponent >>= 1;
    }
    return result;
}

}  // namespace

// The quotients are cut with std::trunc rather than an integer cast so that
// values far beyond the integer range stay defined; within the range the
// results are the same.

double Round(const double& value, const double& step) {
    if (!IsUsableStep(step)) return value;
    const double magnitude = std::fabs(value);
    const double unit = std::fabs(step);
    double count = std::trunc(magnitude / unit);
    if (magnitude - count * unit > unit / 2) count += 1;
    const double rounded = count * unit;
    return value < 0 ? -rounded : rounded;
}

// Rounding by value - floor(value), which is exact, rather than by adding
// one half first: the addition itself rounds, so 0.49999999999999994 would
// become 1.
double Round(const double& value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

double BankRound(double value) {
    // From 2^52 on every double is an integer.
    if (!(std::fabs(value) < kFirstIntegralMagnitude)) return value;
    const double half = value >= 0 ? 0.5 : -0.5;
    const double fraction = std::fabs(value) - std::fabs(std::trunc(value));
    if (std::fabs(fraction - 0.5) <= std::numeric_limits<double>::epsilon())
        return 2 * std::trunc(value / 2 + half);
    return std::round(value);
}

double BankRound(double value, double step) {
    if (!(step > 0) || !std::isfinite(step)) return value;
    const double scale = 1 / step;
    return BankRound(value * scale) / scale;
}

int roundToInt(double value) {
    double whole = std::trunc(value);
    if (std::fabs(value - whole) > 0.5) whole += value < 0 ? -1 : 1;
    return TruncateToInt(whole);
}

double RoundToMultiple(double value, double step) {
    if (!IsUsableStep(step)) return value;
    const double magnitude = std::fabs(value);
    const double unit = std::fabs(step);
    const double count = std::trunc(magnitude / unit);
    const double lower = count * unit;
    const double rounded =
        cmnCommonFuncs::isLess(magnitude - lower, unit / 2) ? lower : (count + 1) * unit;
    return value < 0 ? -rounded : rounded;
}

int GetNumeric(double value, int position) {
    if (position == 0) return -1;
    const unsigned exponent =
        position > 0 ? static_cast<unsigned>(position) : 0u - static_cast<unsigned>(position);
    const double shifted =
        position > 0 ? value / PowerOfTen(exponent) : value * PowerOfTen(exponent);
    return TruncateToInt(std::fmod(shifted, 10.0));
}

double acadUnitsToMeters(double value, double millimetresPerUnit) {
    return value * millimetresPerUnit / 1000;
}

double metersToAcadUnits(double value, double millimetresPerUnit) {
    return value * 1000 / millimetresPerUnit;
}

double radiandToDegrees(double radians) { return radians * 180 / pi; }

double degreesToRadiands(double degrees) { return degrees * pi / 180; }

}  // namespace cmnMathDefs
