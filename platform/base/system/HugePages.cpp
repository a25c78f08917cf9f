#include "platform/base/system/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::uintptr_t kHugePage = 2u << 20;

// Only the whole huge pages inside the range: the advice must not reach what lies around it.
bool AdviseHugePages(std::uintptr_t begin, std::uintptr_t end) {
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    return last > first &&
           madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
}

// The allocator's own settings when nothing has set them.
constexpr int kDefaultTopPad = 128 << 10;
constexpr int kLargestHeapBlock = 32 << 20;
constexpr std::size_t kMostAhead = std::size_t{1} << 30;

}  // namespace

void ReserveInHugePages(std::string& text, std::size_t size) {
    if (text.capacity() >= size) return;
    text.clear();
    text.reserve(size);
    if (text.capacity() < 2 * kHugePage) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    AdviseHugePages(begin, begin + text.capacity());
}

bool GrowHeapInHugePages(std::size_t bytes) {
    const auto ahead =
        static_cast<int>(std::clamp(bytes, static_cast<std::size_t>(kDefaultTopPad), kMostAhead));
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 1 || mallopt(M_TOP_PAD, ahead) != 1)
        return false;
    // A block larger than all the free room makes the heap grow, by the block and the pad;
    // freed, it leaves the pad as the heap's free top.
    const std::size_t room = mallinfo2().fordblks;
    void* const block = std::malloc(room + 1);
    // Asking the block's size keeps the compiler from leaving out the block.
    const bool made = block != nullptr && malloc_usable_size(block) > room;
    std::free(block);
    // The heap's free top ends at the break.
    const std::size_t top = mallinfo2().keepcost;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (made && top >= static_cast<std::size_t>(ahead) && AdviseHugePages(end - top, end))
        return true;
    mallopt(M_TOP_PAD, kDefaultTopPad);
    return false;
}

}  // namespace platform
