// The order of the list: by the number the sheet text begins with; sheets without one last.

#include <cwctype>
#include <limits>

#include "project/ui/drawinglist/PrjDwgListVedomCreator.h"

namespace kest::project {

namespace {

// The decimal number at the start of the text (blanks and a sign before it allowed), or
// the largest number when there is none or it is 0.
long long SheetKey(const CString& sheet) {
    constexpr long long kLast = std::numeric_limits<long long>::max();
    const wchar_t* at = sheet.GetString();
    while (std::iswspace(*at)) ++at;
    const bool negative = *at == L'-';
    if (*at == L'-' || *at == L'+') ++at;
    long long value = 0;
    for (; *at >= L'0' && *at <= L'9'; ++at)
        value = value > (kLast - 9) / 10 ? kLast : value * 10 + (*at - L'0');
    if (value == 0) return kLast;
    return negative ? -value : value;
}

}  // namespace

bool CPrjDwgListVedomCreator::IsStampNumberGreater(const VedomItem& a, const VedomItem& b) {
    return SheetKey(a.sheet) < SheetKey(b.sheet);
}

}  // namespace kest::project
