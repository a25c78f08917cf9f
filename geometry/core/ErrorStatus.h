#pragma once
// Status of the set operations that report one.

#include <cstdint>

namespace kest::geometry {

struct ErrorStatus {
    enum Error : std::int32_t {
        eOk = 0,
        eInvalidInput = 3,  // refused; the object is left unchanged
    };
};

}  // namespace kest::geometry
