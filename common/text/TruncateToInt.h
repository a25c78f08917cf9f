#pragma once
// Real to int without undefined behaviour: cut towards zero, saturating at
// the ends of the int range; not-a-number gives 0.

#include <cmath>
#include <limits>

namespace cmnMathDefs {

inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace cmnMathDefs
