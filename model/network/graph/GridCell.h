#pragma once
// A cell of a square grid hashed by its integer coordinates, shared by the graph's indices.

#include <cstddef>
#include <cstdint>

namespace wl {

struct GridCell {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const GridCell&) const = default;
};

// Mixed so that the cells along a street spread over a table.
struct GridCellHash {
    std::size_t operator()(const GridCell& cell) const {
        std::uint64_t h = static_cast<std::uint64_t>(cell.x) * 0x9e3779b97f4a7c15ull;
        h ^= static_cast<std::uint64_t>(cell.y) + 0x632be59bd9b4e019ull + (h << 6) + (h >> 2);
        h ^= h >> 31;
        h *= 0xbf58476d1ce4e5b9ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

}  // namespace wl
