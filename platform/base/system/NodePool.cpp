#include "platform/base/system/NodePool.h"

#include <algorithm>
#include <new>

namespace platform {

namespace {

constexpr std::size_t kFirstChunk = 1024;
constexpr std::size_t kLargestChunk = 64 * 1024;

}  // namespace

NodePool::~NodePool() {
    for (std::byte* chunk : m_chunks) ::operator delete(chunk);
}

void* NodePool::do_allocate(std::size_t bytes, std::size_t alignment) {
    const std::size_t size = (bytes + kGrain - 1) / kGrain;
    if (size == 0 || size > kSizes || alignment > kGrain)
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    if (Free* block = m_free[size - 1]) {
        m_free[size - 1] = block->next;
        return block;
    }
    const std::size_t blockBytes = size * kGrain;
    if (static_cast<std::size_t>(m_roomEnd - m_room) < blockBytes) Grow();
    std::byte* block = m_room;
    m_room += blockBytes;
    return block;
}

void NodePool::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    const std::size_t size = (bytes + kGrain - 1) / kGrain;
    if (size == 0 || size > kSizes || alignment > kGrain) {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
        return;
    }
    Free* freed = ::new (block) Free{m_free[size - 1]};
    m_free[size - 1] = freed;
}

void NodePool::Grow() {
    m_chunkBytes = m_chunkBytes == 0 ? kFirstChunk : std::min(2 * m_chunkBytes, kLargestChunk);
    m_chunks.reserve(m_chunks.size() + 1);
    auto* chunk = static_cast<std::byte*>(::operator new(m_chunkBytes));
    m_chunks.push_back(chunk);
    m_room = chunk;
    m_roomEnd = chunk + m_chunkBytes;
}

}  // namespace platform
