#pragma once
// The four arithmetic operations and the six comparisons by operation kind.

#include "common/units/basic/NumberRules.h"
#include "common/units/core/OperationKind.h"

namespace kest {

template <OperationKind K>
int IntegerArithmetic(int a, int b) {
    if constexpr (K == OperationKind::Addition) return WrappingAdd(a, b);
    if constexpr (K == OperationKind::Subtraction) return WrappingSubtract(a, b);
    if constexpr (K == OperationKind::Multiplication) return WrappingMultiply(a, b);
    if constexpr (K == OperationKind::Division) return CheckedDivide(a, b);
}

template <OperationKind K>
double RealArithmetic(double a, double b) {
    if constexpr (K == OperationKind::Addition) return a + b;
    if constexpr (K == OperationKind::Subtraction) return a - b;
    if constexpr (K == OperationKind::Multiplication) return a * b;
    if constexpr (K == OperationKind::Division) return a / b;
}

template <OperationKind K, class T>
bool CompareExactly(const T& a, const T& b) {
    if constexpr (K == OperationKind::Equal) return a == b;
    if constexpr (K == OperationKind::NotEqual) return a != b;
    if constexpr (K == OperationKind::Less) return a < b;
    if constexpr (K == OperationKind::Greater) return a > b;
    if constexpr (K == OperationKind::LessEqual) return a <= b;
    if constexpr (K == OperationKind::GreaterEqual) return a >= b;
}

}  // namespace kest
