#include "platform/base/system/RunPool.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// Chunks grow to a size the heap still serves from the blocks it keeps, not from fresh pages.
constexpr std::size_t kFirstChunk = 4 * 1024;
constexpr std::size_t kLargestChunk = 64 * 1024;

}  // namespace

void* RunPool::Allocate(std::size_t bytes) {
    const std::size_t size = (bytes + kGrain - 1) / kGrain * kGrain;
    if (size > m_roomBytes) {
        m_chunkBytes = std::clamp(2 * m_chunkBytes, kFirstChunk, kLargestChunk);
        const std::size_t chunk = std::max(m_chunkBytes, size);
        m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(chunk));
        m_room = m_chunks.back().get();
        m_roomBytes = chunk;
    }
    void* const block = m_room;
    m_room += size;
    m_roomBytes -= size;
    return block;
}

}  // namespace platform
