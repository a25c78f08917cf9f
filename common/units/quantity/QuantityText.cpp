/*
 * Gives the number of a quantity link as an int or a text by way of the shared number helpers.
 */
#include "common/units/quantity/QuantityText.h"

#include "common/text/NumberText.h"
#include "common/units/basic/NumberRules.h"

namespace kest {

int QuantityNumberToInt(double value) { return TruncateToInt32(value); }

CString QuantityNumberText(double value) {
    return cmnCommonFuncs::double2string(value, 1, 0.0, true, false);
}

}  // namespace kest
