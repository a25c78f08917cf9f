#include "platform/base/system/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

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

}  // namespace

void ReserveInHugePages(std::string& text, std::size_t size) {
    if (text.capacity() >= size) return;
    text.clear();
    text.reserve(size);
    if (text.capacity() < 2 * kHugePage) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    AdviseHugePages(begin, begin + text.capacity());
}

}  // namespace platform
