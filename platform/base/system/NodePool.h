#pragma once
// A memory resource for a node container that lives long and files many entries (an index of
// every object of a drawing): small blocks come from a run pool's chunks, and a block let go
// goes back to the list of its size for the next entry to take, where the heap would be asked
// for each. Larger blocks (a hash table's buckets) come from the heap. For one thread at a
// time.

#include <array>
#include <cstddef>
#include <memory_resource>

#include "platform/base/system/RunPool.h"

namespace platform {

class NodePool : public std::pmr::memory_resource {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

private:
    // Blocks are kept in sizes of 16 to 64 bytes, each aligned as the heap aligns.
    static constexpr std::size_t kGrain = alignof(std::max_align_t);
    static constexpr std::size_t kSizes = 4;
    struct Free {
        Free* next;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::array<Free*, kSizes> m_free{};
    RunPool m_fresh;
};

}  // namespace platform
