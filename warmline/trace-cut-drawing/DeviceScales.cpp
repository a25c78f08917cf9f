/*
 * Reads the option text as numbers: "25;50x;x" gives 25, 50 and 0, as wcstod stops at the first
 * character that doesn't fit.
 */
#include "warmline/trace-cut-drawing/DeviceScales.h"

#include <cwchar>

#include "common/text/Tokens.h"

namespace wl {

std::vector<double> DeviceScales(const CString& text) {
    std::vector<double> scales;
    for (const CString& piece : cmnCommonFuncs::TokenString(text, L";"))
        scales.push_back(std::wcstod(piece.GetString(), nullptr));
    return scales;
}

}  // namespace wl
