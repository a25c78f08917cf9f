#pragma once
// The 2D classes refuse unsupported operations by throwing a character pointer; this gives its
// text, or "" when nothing was thrown.

#include <stdexcept>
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

// The 3D classes throw std::logic_error instead; its text, or "" when nothing was thrown.
template <class Call>
std::string thrownLogicError(Call call) {
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace kest::geometry::test
