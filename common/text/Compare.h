#pragma once
// Comparisons of reals. The fixed-tolerance family uses one absolute
// tolerance for the whole suite so that every module agrees on "equal".

namespace cmnCommonFuncs {

inline constexpr double kCompareTolerance = 1e-6;

bool isZero(const double& x);
bool isEqual(const double& a, const double& b);
bool isGreater(const double& a, const double& b);
bool isLess(const double& a, const double& b);
bool isGreaterOrEqual(const double& a, const double& b);
bool isLessOrEqual(const double& a, const double& b);
// True when x is at an end (within the tolerance) or strictly between the
// ends, which may come in either order.
bool isOnInterval(const double& a, const double& b, const double& x);

// Comparisons with a tolerance t chosen by the caller.
bool EqualReal(double a, double b, double t);
bool EqualLessReal(double a, double b, double t);
bool EqualMoreReal(double a, double b, double t);

}  // namespace cmnCommonFuncs
