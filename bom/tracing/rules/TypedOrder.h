#pragma once
// The readings of rule values: integers and plain reals as the C library reads them (a
// comma ends the number), and a three-way order shared by the rule comparisons.

#include "platform/base/strings/CString.h"

namespace tracing {

long ReadInteger(const CString& text);
double ReadPlainReal(const CString& text);

// -1, 0 or 1 as left is below, equal to or above right.
template <class T>
int Order(const T& left, const T& right) {
    return left < right ? -1 : (right < left ? 1 : 0);
}
int OrderTexts(const CString& left, const CString& right);

}  // namespace tracing
