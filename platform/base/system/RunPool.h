#pragma once
// Memory for objects made in one run and let go about together, such as the objects of one
// kind read when a drawing opens or the elements of one START section: blocks are handed out
// one after another from chunks the pool keeps, so the run asks the heap once a chunk instead
// of once an object, and its objects lie side by side. A block let go is not handed out again;
// the chunks go with the pool, which `PoolAllocator` keeps while any of its blocks is held.
// Handing out is for one thread at a time.

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class RunPool {
public:
    RunPool() = default;
    RunPool(const RunPool&) = delete;
    RunPool& operator=(const RunPool&) = delete;
    // The largest chunks are kept for the thread's next pools: a run's chunks freed at once
    // would leave the heap a free top large enough to hand back to the system, and the next
    // run would fault all its pages in again.
    ~RunPool();

    // Room for `bytes`, aligned for any object.
    void* Allocate(std::size_t bytes) {
        bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
        if (bytes > m_left) NewChunk(bytes);
        std::byte* const room = m_free;
        m_free += bytes;
        m_left -= bytes;
        return room;
    }
    void Deallocate(void*, std::size_t) noexcept {}

private:
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    // Chunks grow to a size the heap still serves from its own arena rather than by mapping
    // fresh pages for each.
    static constexpr std::size_t kFirstChunk = 4096;
    static constexpr std::size_t kLargestChunk = 65536;

    void NewChunk(std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::vector<std::size_t> m_sizes;
    std::byte* m_free = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextChunk = kFirstChunk;
};

}  // namespace platform
