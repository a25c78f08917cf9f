#pragma once
// The nodes of a graph's maps, carved from a few large chunks the map owns: a network of
// thousands of vertices and edges costs a few allocations to build and to free, not one per
// record. A freed node is taken again by the next insertion.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/base/system/PoolAllocator.h"

// Blocks of the first size asked for; any other size goes to the global heap.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    void* Allocate(std::size_t size) {
        if (m_blockSize == 0) m_blockSize = RoundUp(std::max(size, sizeof(FreeBlock)));
        if (RoundUp(size) != m_blockSize) return ::operator new(size);
        if (m_free != nullptr) {
            FreeBlock* block = m_free;
            m_free = block->next;
            return block;
        }
        if (m_left == 0) Grow();
        --m_left;
        std::byte* block = m_next;
        m_next += m_blockSize;
        return block;
    }

    void Deallocate(void* block, std::size_t size) noexcept {
        if (RoundUp(size) != m_blockSize) {
            ::operator delete(block);
            return;
        }
        m_free = new (block) FreeBlock{m_free};
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kFirstChunk = 16;
    static constexpr std::size_t kLargestChunk = 1024;

    static std::size_t RoundUp(std::size_t size) {
        constexpr std::size_t align = alignof(std::max_align_t);
        return (size + align - 1) / align * align;
    }
    // Each chunk twice the last, so a small graph stays small and a large one takes few.
    void Grow() {
        const std::size_t blocks =
            m_chunks.empty() ? kFirstChunk : std::min(m_lastChunk * 2, kLargestChunk);
        m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(blocks * m_blockSize));
        m_next = m_chunks.back().get();
        m_left = m_lastChunk = blocks;
    }

    std::size_t m_blockSize = 0;
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::byte* m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_lastChunk = 0;
    FreeBlock* m_free = nullptr;
};

// A map's allocator over one pool, which a copied map does not share.
template <class T>
using NodeAllocator = platform::PoolAllocator<T, NodePool>;
