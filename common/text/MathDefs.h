#pragma once
// Rounding, angle and drawing-unit conversions, and the suite's constants.

namespace cmnMathDefs {

inline constexpr double pi = 3.141592653589793;
inline constexpr double grad_90 = pi / 2;
inline constexpr double grad_180 = pi;
inline constexpr double grad_270 = 3 * pi / 2;
inline constexpr double grad_360 = 2 * pi;
// Half a degree: the angle below which two directions count as one.
inline constexpr double angel_error = pi / 360;
// The suite's own gravity figure; kept as the calculations were validated with it.
inline constexpr double g = 9.822;

// The nearest multiple of |step|: a remainder of exactly half a step goes
// towards zero, the same for both signs. A zero or non-finite step leaves
// the value unchanged.
double Round(const double& value, const double& step);
// Halves go upwards, also for negative values: floor(value + 0.5).
double Round(const double& value);

// The nearest integer, halves to the even neighbour.
double BankRound(double value);
// Banker's rounding to a multiple of step; a step that is not positive and
// finite leaves the value unchanged.
double BankRound(double value, double step);

// Nearest int; exact halves go towards zero. Saturates outside the int range.
int roundToInt(double value);

// The nearest multiple of |step|, halves (within 1e-6) away from zero, the
// same for both signs. A zero or non-finite step leaves the value unchanged.
double RoundToMultiple(double value, double step);

// One decimal digit of the value: position 1 the tens, 2 the hundreds, -1
// the first decimal; the units have no position (0 gives -1). Negative
// values give negative digits.
int GetNumeric(double value, int position);

double acadUnitsToMeters(double value, double millimetresPerUnit);
double metersToAcadUnits(double value, double millimetresPerUnit);

double radiandToDegrees(double radians);
double degreesToRadiands(double degrees);

}  // namespace cmnMathDefs
