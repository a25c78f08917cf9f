#pragma once
// A memory resource for a node container that lives long and files many entries (an index of
// every object of a drawing): small blocks come from chunks it keeps, and a block let go goes
// back to the list of its size for the next entry to take, where the heap would be asked for
// each. Larger blocks (a hash table's buckets) come from the heap. For one thread at a time.

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace platform {

class NodePool : public std::pmr::memory_resource {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() override;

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
    // A chunk twice the last, up to a limit; what the last had left goes unused.
    void Grow();

    std::array<Free*, kSizes> m_free{};
    std::byte* m_room = nullptr;
    std::byte* m_roomEnd = nullptr;
    std::size_t m_chunkBytes = 0;
    std::vector<std::byte*> m_chunks;
};

}  // namespace platform
