#pragma once
// Memory for one section's elements and their blocks of key values, handed out in order and
// given back all at once when the last holder goes: a model of thousands of elements then asks
// the heap for a few chunks instead of two blocks per element, and frees them together. Not
// shared across threads: a section's elements are made on the thread that fills it.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/base/system/PoolAllocator.h"
#include "platform/base/system/RunPool.h"

namespace start {

// Always owned through a shared_ptr (its allocator makes it), so that an element moved out of
// its list can hold it. The kept objects go before the memory.
class KeyStore : public std::enable_shared_from_this<KeyStore> {
public:
    KeyStore() = default;
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // Room for `bytes`, aligned for any value; it stays until the store goes.
    void* Allocate(std::size_t bytes) { return m_pool.Allocate(bytes); }
    // Nothing is given back before the store goes.
    void Deallocate(void*, std::size_t) noexcept {}
    // Keeps `object` until the store goes, for the elements that share it, which may outlive
    // their section by holding the store.
    template <class T>
    const T& Keep(std::shared_ptr<const T> object) {
        const T& kept = *object;
        m_kept.push_back(std::move(object));
        return kept;
    }

private:
    platform::RunPool m_pool;
    std::vector<std::shared_ptr<const void>> m_kept;
};

// A container's nodes from a store it shares with the elements made in it; memory freed by the
// container is kept until the store goes. A copy of the container takes a store of its own.
template <class T>
using StoreAllocator = platform::PoolAllocator<T, KeyStore>;

}  // namespace start
