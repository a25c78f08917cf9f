#include "platform/base/system/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>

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
// What the allocator keeps before a block.
constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);
constexpr int kLargestHeapBlock = 32 << 20;
constexpr std::size_t kMostAhead = std::size_t{1} << 30;
static_assert(kMostAhead + (2u << 20) + kDefaultTopPad < std::size_t{1} << 31);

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
    // nothing else could hold it, so it begins the heap's free top and, freed, rejoins it.
    const std::size_t room = mallinfo2().fordblks;
    void* const block = std::malloc(room + 1);
    // Asking the block's size also keeps the compiler from leaving out the block.
    const std::size_t size = block != nullptr ? malloc_usable_size(block) : 0;
    const std::size_t beyond = mallinfo2().keepcost;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const bool advised = size > room && size + beyond >= static_cast<std::size_t>(ahead) &&
                         AdviseHugePages(begin, begin + size + beyond - kChunkHeader);
    std::free(block);
    // A block too large for the heap was mapped on its own, and is gone.
    const std::size_t top = mallinfo2().keepcost;
    const bool grown = advised && top >= static_cast<std::size_t>(ahead);
    // Kept until the free top is larger than it was; later growth asks no more than it needs,
    // so that a heap near its limit fails no earlier than before.
    if (grown) mallopt(M_TRIM_THRESHOLD, static_cast<int>(top + kDefaultTopPad));
    mallopt(M_TOP_PAD, kDefaultTopPad);
    return grown;
}

}  // namespace platform
