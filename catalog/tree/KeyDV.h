#pragma once
// Where one device lies in the catalog: the ids of the containers on its path
// (type, at most four groups, table) and its own id.

#include <array>
#include <cstdint>

namespace kest::devices {

struct KeyDV {
    static constexpr int _VALUES_COUNT = 6;
    static constexpr int _UNDEF_VAL = -1;

    KeyDV();

    bool operator==(const KeyDV& other) const;
    bool operator!=(const KeyDV& other) const { return !(*this == other); }

    // 32 bits each: the ids of a large catalog do not fit in 16.
    std::array<std::int32_t, _VALUES_COUNT> m_Values;
    std::int32_t m_DeviceId;
};

}  // namespace kest::devices
