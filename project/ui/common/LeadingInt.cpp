/*
 * Gathers the digits in a wider type and applies the sign and the int limits afterwards.
 */
#include "project/ui/common/LeadingInt.h"

#include <climits>
#include <cwctype>

namespace kest::project {

int ReadLeadingInt(const CString& text) {
    const wchar_t* at = text;
    while (std::iswspace(*at)) ++at;
    const bool negative = *at == L'-';
    if (*at == L'-' || *at == L'+') ++at;
    long long value = 0;
    for (; *at >= L'0' && *at <= L'9'; ++at) {
        value = value * 10 + (*at - L'0');
        // Stopping beyond 2147483648 keeps long digit runs from overflowing, yet lets -2147483648
        // be read exactly.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace kest::project
