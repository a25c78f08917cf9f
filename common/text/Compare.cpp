/*
 * Compares reals by the size of their difference, so values a rounding error apart count as equal.
 * The strict tests leave that band out, the inclusive ones take it in.
 */
#include "common/text/Compare.h"

#include <cmath>

namespace cmnCommonFuncs {

// Both bounds are open, so a value of exactly 1e-6 is not zero.
bool isZero(const double& x) { return -kCompareTolerance < x && x < kCompareTolerance; }

bool isEqual(const double& a, const double& b) { return isZero(a - b); }

bool isGreater(const double& a, const double& b) { return !isEqual(a, b) && a > b; }

bool isLess(const double& a, const double& b) { return !isEqual(a, b) && a < b; }

bool isGreaterOrEqual(const double& a, const double& b) { return a >= b || isEqual(a, b); }

bool isLessOrEqual(const double& a, const double& b) { return a <= b || isEqual(a, b); }

bool isOnInterval(const double& a, const double& b, const double& x) {
    if (isZero(x - a) || isZero(x - b)) return true;
    // With a = 5, b = 1 and x = 3 the second half matches.
    return (a < x && x < b) || (b < x && x < a);
}

bool EqualReal(double a, double b, double t) { return std::fabs(a - b) < t; }

bool EqualLessReal(double a, double b, double t) { return EqualReal(a, b, t) || a < b; }

bool EqualMoreReal(double a, double b, double t) { return EqualReal(a, b, t) || a > b; }

}  // namespace cmnCommonFuncs
