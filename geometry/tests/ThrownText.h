#pragma once
// The 2D classes refuse unsupported operations by throwing a character pointer; this gives its
// text, or "" when nothing was thrown.

#include <string>

namespace kest::geometry::test {

template <class Call>
std::string thrownText(Call call) {
    try {
        call();
    } catch (char* text) {
        return text;
    }
    return "";
}

}  // namespace kest::geometry::test
