#include "model/network/records/NameNumber.h"

#include <algorithm>
#include <limits>

namespace wl {

std::int32_t NumberOfName(const wchar_t* name) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::int64_t number = 0;
    for (const wchar_t* c = name; *c != L'\0'; ++c)
        if (*c >= L'0' && *c <= L'9') number = std::min(number * 10 + (*c - L'0'), kLargest);
    return static_cast<std::int32_t>(number);
}

}  // namespace wl
