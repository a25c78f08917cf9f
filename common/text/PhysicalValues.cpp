/*
 * Formats an already converted value with a decimal comma, no step rounding and no plus sign.
 */
#include "common/text/PhysicalValues.h"

#include "common/text/NumberText.h"

namespace kest::detail {

CString FormatPhysicalValue(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

}  // namespace kest::detail
