#pragma once
// Memory for one section's elements and their key blocks, handed out in order and given back
// all at once when the last holder goes: a model of thousands of elements then asks the heap for
// a few chunks instead of two blocks per element, and frees them together. Not shared across
// threads: a section's elements are made on the thread that fills it.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace start {

// Always owned through a shared_ptr (StoreAllocator makes it), so that an element moved out of
// its list can hold it.
class KeyStore : public std::enable_shared_from_this<KeyStore> {
public:
    KeyStore() = default;
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;
    // The largest chunks are kept for the thread's next stores (SpareChunks).
    ~KeyStore();

    // Room for `bytes`, aligned for any key; it stays until the store goes.
    void* Allocate(std::size_t bytes) {
        bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
        if (bytes > m_left) NewChunk(bytes);
        std::byte* const room = m_free;
        m_free += bytes;
        m_left -= bytes;
        return room;
    }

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

// A container's nodes from a store it shares with the elements made in it; memory freed by the
// container is kept until the store goes. A copy of the container takes a store of its own.
template <class T>
class StoreAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    StoreAllocator() : m_store(std::make_shared<KeyStore>()) {}
    // Copied, never emptied by a move: a container moved from still allocates.
    StoreAllocator(const StoreAllocator&) = default;
    StoreAllocator& operator=(const StoreAllocator&) = default;
    template <class U>
    StoreAllocator(const StoreAllocator<U>& other) noexcept : m_store(other.Store()) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(m_store->Allocate(count * sizeof(T)));
    }
    void deallocate(T*, std::size_t) noexcept {}
    StoreAllocator select_on_container_copy_construction() const { return {}; }

    const std::shared_ptr<KeyStore>& Store() const { return m_store; }
    template <class U>
    bool operator==(const StoreAllocator<U>& other) const noexcept {
        return m_store == other.Store();
    }

private:
    std::shared_ptr<KeyStore> m_store;
};

}  // namespace start
