#pragma once
// A standard allocator over a pool that the containers using it share. A copied container takes
// a pool of its own; a moved or swapped one takes its pool along, and the one moved from keeps a
// share, so it stays usable. The pool offers `Allocate(bytes)` and `Deallocate(block, bytes)`,
// aligned for any object.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

template <class T, class Pool>
class PoolAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    PoolAllocator() : m_pool(std::make_shared<Pool>()) {}
    // Copied, never emptied by a move: a container moved from still allocates.
    PoolAllocator(const PoolAllocator&) = default;
    PoolAllocator& operator=(const PoolAllocator&) = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U, Pool>& other) noexcept : m_pool(other.SharedPool()) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(m_pool->Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        m_pool->Deallocate(block, count * sizeof(T));
    }
    PoolAllocator select_on_container_copy_construction() const { return {}; }

    const std::shared_ptr<Pool>& SharedPool() const { return m_pool; }
    template <class U>
    bool operator==(const PoolAllocator<U, Pool>& other) const noexcept {
        return m_pool == other.SharedPool();
    }

private:
    std::shared_ptr<Pool> m_pool;
};

}  // namespace platform
