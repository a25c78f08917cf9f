#pragma once
// Memory for objects made in one run and let go about together, such as the objects of one
// kind read when a drawing opens: blocks are handed out one after another from chunks the pool
// keeps, so the run asks the heap once a chunk instead of once an object, and its objects lie
// side by side. A block let go is not handed out again; the chunks go back to the heap with
// the pool, which `PoolAllocator` keeps while any of its blocks is held. Handing out is for
// one thread at a time.

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class RunPool {
public:
    RunPool() = default;
    RunPool(const RunPool&) = delete;
    RunPool& operator=(const RunPool&) = delete;

    // Room for `bytes`, aligned for any object.
    void* Allocate(std::size_t bytes);
    void Deallocate(void*, std::size_t) noexcept {}

private:
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::byte* m_room = nullptr;
    std::size_t m_roomBytes = 0;
    std::size_t m_chunkBytes = 0;
};

}  // namespace platform
