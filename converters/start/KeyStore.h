#pragma once
// Memory for the key blocks of one section's elements, handed out in order and given back all
// at once when the last element holding it goes: a model of thousands of elements then asks the
// heap for a few chunks instead of a block per element, and frees them together. Not shared
// across threads: a section's elements are made on the thread that fills it.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace start {

class KeyStore {
public:
    KeyStore() = default;
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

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

    void NewChunk(std::size_t bytes) {
        const std::size_t size = std::max(bytes, m_nextChunk);
        m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        m_free = m_chunks.back().get();
        m_left = size;
        m_nextChunk = std::min(m_nextChunk * 2, kLargestChunk);
    }

    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::byte* m_free = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextChunk = kFirstChunk;
};

}  // namespace start
