/*
 * Leading-number parsing and a text comparison reduced to its sign; text that starts with no
 * number reads as zero.
 */
#include "bom/tracing/rules/TypedOrder.h"

#include <cwchar>

namespace tracing {

long ReadInteger(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

double ReadPlainReal(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

int OrderTexts(const CString& left, const CString& right) {
    const int compared = left.Compare(right);
    return compared < 0 ? -1 : (compared > 0 ? 1 : 0);
}

}  // namespace tracing
