/*
 * Serves blocks of up to four grains from a free list for each size, then from the run pool, and
 * passes other requests to the heap.
 */
#include "platform/base/system/NodePool.h"

#include <new>

namespace platform {

void* NodePool::do_allocate(std::size_t bytes, std::size_t alignment) {
    // Rounded up to whole grains: with a grain of 16, 24 bytes make 2 and use m_free[1].
    const std::size_t size = (bytes + kGrain - 1) / kGrain;
    if (size == 0 || size > kSizes || alignment > kGrain)
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    if (Free* block = m_free[size - 1]) {
        m_free[size - 1] = block->next;
        return block;
    }
    return m_fresh.Allocate(size * kGrain);
}

void NodePool::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    // Size and alignment must be those of the allocation, as they alone pick the list or the heap.
    const std::size_t size = (bytes + kGrain - 1) / kGrain;
    if (size == 0 || size > kSizes || alignment > kGrain) {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
        return;
    }
    // The link is stored in the freed block itself, so its old contents are lost.
    Free* freed = ::new (block) Free{m_free[size - 1]};
    m_free[size - 1] = freed;
}

}  // namespace platform
