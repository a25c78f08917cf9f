/*
 * Formats a real with the decimals given at run time: 3.14159 with 2 reads 3.14.
 */
#include "warmline/plan-traces/editor/NumberCell.h"

namespace wl::plan {

CString FixedCell(double value, int decimals) {
    CString text;
    text.Format(L"%.*f", decimals, value);
    return text;
}

}  // namespace wl::plan
