#include "platform/base/system/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void ReserveInHugePages(std::string& text, std::size_t size) {
    if (text.capacity() >= size) return;
    text.clear();
    text.reserve(size);
    constexpr std::uintptr_t kHugePage = 2u << 20;
    if (text.capacity() < 2 * kHugePage) return;
    // Only the whole huge pages inside the room: the advice must not reach the allocator's
    // neighbouring blocks.
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + text.capacity()) & ~(kHugePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace platform
