#pragma once
// The records of a kind paired with its objects on a frame by station. Two stations within
// 1e-6 are one; a NaN station is at none. Each record takes the first object, in the objects'
// order, at its station that no earlier record took, so records and objects sharing a station
// pair in their order.

#include <cstddef>
#include <span>
#include <vector>

namespace wl::profile {

inline constexpr std::size_t kNoObject = static_cast<std::size_t>(-1);

bool SameStation(double a, double b);

// The index of the object each record takes, or kNoObject for a record none is left for; in
// O((objects + records) log objects).
std::vector<std::size_t> PairByStation(std::span<const double> objects,
                                       std::span<const double> records);

}  // namespace wl::profile
