#pragma once
// A cell of a square grid hashed by its integer coordinates, and a table of cells' values,
// shared by the graph's indices.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

// The values of grid cells in one open-addressed table (linear probing, at most half used).
// `Value{}` is a cell's empty value and `Value::empty()` tells it; a cell given a value by `At`
// must be left holding a value that is not empty.
template <class Value>
class GridCellTable {
public:
    // The cell's value, or an empty one where the table holds no value for it.
    const Value& Find(const GridCell& cell) const { return slots[SlotOf(cell)].value; }

    // Where the cell's look-up starts, for a caller to prefetch a look-up ahead.
    const void* Home(const GridCell& cell) const {
        return &slots[GridCellHash{}(cell) & (slots.size() - 1)];
    }

    // `count` look-ups in turn: `cellOf(at)` gives look-up `at`'s cell or none, and
    // `visit(at, value)` takes that cell's value (an empty one for none). Each cell is found
    // and its slot prefetched a few look-ups ahead, so that the reads of cold memory overlap.
    // The prefetch stays in line: a function doing nothing but prefetch is taken for one
    // without effects, and its calls are dropped.
    template <class CellOf, class Visit>
    void FindEachReadingAhead(std::size_t count, CellOf cellOf, Visit visit) const {
        constexpr std::size_t kAhead = 8;
        std::array<std::optional<GridCell>, kAhead> ahead;
        const auto prefetch = [&](std::size_t at) {
            std::optional<GridCell>& cell = ahead[at % kAhead];
            cell = cellOf(at);
            if (cell) __builtin_prefetch(Home(*cell));
        };
        const std::size_t lead = std::min(kAhead, count);
        for (std::size_t at = 0; at < lead; ++at) prefetch(at);
        for (std::size_t at = 0; at < count; ++at) {
            // Read before the ring's place is taken by the look-up ahead.
            const std::optional<GridCell>& cell = ahead[at % kAhead];
            const Value value = cell ? Find(*cell) : Value{};
            if (at + lead < count) prefetch(at + lead);
            visit(at, value);
        }
    }

    // The cell's value, an empty one where the cell is new.
    Value& At(const GridCell& cell) {
        if (2 * (used + 1) > slots.size()) Grow();
        Slot& slot = slots[SlotOf(cell)];
        if (slot.value.empty()) {
            slot.cell = cell;
            ++used;
        }
        return slot.value;
    }

    // Every cell's value emptied; the room stays.
    void Clear() {
        std::fill(slots.begin(), slots.end(), Slot{});
        used = 0;
    }

private:
    struct Slot {
        GridCell cell{};
        Value value{};
    };

    // The cell's slot, or the empty slot where it would go; the table is never full.
    std::size_t SlotOf(const GridCell& cell) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = GridCellHash{}(cell)&mask;
        while (!slots[slot].value.empty() && !(slots[slot].cell == cell)) slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& slot : old)
            if (!slot.value.empty()) slots[SlotOf(slot.cell)] = slot;
    }

    std::vector<Slot> slots = std::vector<Slot>(64);  // a power of two
    std::size_t used = 0;
};

}  // namespace wl
