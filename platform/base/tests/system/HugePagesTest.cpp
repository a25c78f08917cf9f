#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/system/HugePages.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A field of /proc/self/status in kB.
std::size_t StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stoul(line.substr(field.size() + 1));
    return 0;
}

// The flags of the mapping that holds the address.
std::string MappingFlags(std::uintptr_t address) {
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2)
            inside = begin <= address && address < end;
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return {};
}

bool SystemOffersHugePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return !text.empty() && text.find("[never]") == std::string::npos;
}

// A sanitizer brings its own allocator, which takes none of these settings.
constexpr bool kAllocatorTakesSettings =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

// Exits 0 when everything held, else names the first that did not.
[[noreturn]] void Done(const char* fault) {
    if (fault != nullptr) std::fputs(fault, stderr);
    std::_Exit(fault == nullptr ? 0 : 1);
}

void GrowAndCheck() {
    const std::size_t residentBefore = StatusKb("VmRSS");
    if (!platform::GrowHeapInHugePages(64 * kMiB)) Done("the heap was not grown");
    if (mallinfo2().keepcost < 64 * kMiB) Done("the heap's free top is smaller than asked");
    if (StatusKb("VmRSS") > residentBefore + 8 * 1024) Done("the room grown was filled");
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::size_t grown = mallinfo2().arena;
    // The advice stops at the last whole huge page.
    if (MappingFlags(end - 32 * kMiB).find(" hg") == std::string::npos)
        Done("no huge pages advised");
    // The blocks made next come from the advised room (beyond its first huge page boundary),
    // and freeing them keeps the room.
    std::vector<void*> blocks;
    for (int i = 0; i < 100000; ++i) blocks.push_back(std::malloc(100));
    void* const large = std::malloc(16 * kMiB);
    const auto last = reinterpret_cast<std::uintptr_t>(blocks.back());
    if (last >= end || MappingFlags(last).find(" hg") == std::string::npos)
        Done("a block lies outside the advised room");
    if (MappingFlags(reinterpret_cast<std::uintptr_t>(large)).find(" hg") == std::string::npos)
        Done("a large block was not taken from the heap");
    std::free(large);
    for (void* block : blocks) std::free(block);
    if (mallinfo2().arena < grown) Done("the room was given back");
    Done(nullptr);
}

// Where the heap cannot grow so far, it grows in small steps as before: every small block
// is still made within a limit that one more step of the asked size would pass.
void RefuseAndCheck() {
    const rlimit limit{(StatusKb("VmData") + 16 * 1024) * 1024, RLIM_INFINITY};
    if (setrlimit(RLIMIT_DATA, &limit) != 0) Done("no data limit set");
    if (platform::GrowHeapInHugePages(256 * kMiB)) Done("the heap grew beyond the limit");
    std::vector<void*> blocks;
    for (int i = 0; i < 40000; ++i) {
        blocks.push_back(std::malloc(100));
        if (blocks.back() == nullptr) Done("a small block was refused");
    }
    for (void* block : blocks) std::free(block);
    Done(nullptr);
}

// Past the room grown, the heap grows as much as it needs and no more: a process near its
// limit is refused no block that it would have been given without the room.
void GrowNearALimitAndCheck() {
    if (!platform::GrowHeapInHugePages(32 * kMiB)) Done("the heap was not grown");
    const rlimit limit{(StatusKb("VmData") + 12 * 1024) * 1024, RLIM_INFINITY};
    if (setrlimit(RLIMIT_DATA, &limit) != 0) Done("no data limit set");
    std::vector<void*> blocks;
    blocks.reserve(40 * 1024);
    for (int i = 0; i < 40 * 1024; ++i) {
        blocks.push_back(std::malloc(1000));
        if (blocks.back() == nullptr) Done("a small block beyond the room was refused");
    }
    for (void* block : blocks) std::free(block);
    Done(nullptr);
}

// Where something stands just past the break, the allocator takes its room elsewhere: that
// room is advised, not the heap below the break, and blocks small and large are still made.
void GrowPastABlockedBreakAndCheck() {
    const auto brk = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const long page = sysconf(_SC_PAGESIZE);
    const auto at =
        (brk + static_cast<std::uintptr_t>(page) - 1) & ~(static_cast<std::uintptr_t>(page) - 1);
    if (mmap(reinterpret_cast<void*>(at), static_cast<size_t>(page), PROT_NONE,
             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0) == MAP_FAILED)
        Done("nothing could be put past the break");
    platform::GrowHeapInHugePages(16 * kMiB);
    if (brk > 0 && MappingFlags(brk - 1).find(" hg") != std::string::npos)
        Done("the heap below the break was advised");
    std::vector<void*> blocks;
    for (int i = 0; i < 40 * 1024; ++i) {
        blocks.push_back(std::malloc(1000));
        if (blocks.back() == nullptr) Done("a small block was refused");
    }
    void* const large = std::malloc(2 * kMiB);
    if (large == nullptr) Done("a large block was refused");
    std::free(large);
    for (void* block : blocks) std::free(block);
    Done(nullptr);
}

// The allocator's settings hold for the whole process, so each case runs in one of its own.
TEST(HugePages, TheHeapGrowsAheadInAdvisedRoomThatStaysUnfilled) {
    if (!SystemOffersHugePages()) GTEST_SKIP() << "the system offers no huge pages";
    if (!kAllocatorTakesSettings) GTEST_SKIP() << "the allocator takes no settings";
    EXPECT_EXIT(GrowAndCheck(), testing::ExitedWithCode(0), "");
}

TEST(HugePages, BeyondTheRoomTheHeapGrowsOnlyAsItNeeds) {
    if (!SystemOffersHugePages()) GTEST_SKIP() << "the system offers no huge pages";
    if (!kAllocatorTakesSettings) GTEST_SKIP() << "the allocator takes no settings";
    EXPECT_EXIT(GrowNearALimitAndCheck(), testing::ExitedWithCode(0), "");
}

TEST(HugePages, AHeapThatCannotGrowAtItsBreakGrowsElsewhere) {
    EXPECT_EXIT(GrowPastABlockedBreakAndCheck(), testing::ExitedWithCode(0), "");
}

TEST(HugePages, AHeapThatCannotGrowSoFarGrowsAsBefore) {
    EXPECT_EXIT(RefuseAndCheck(), testing::ExitedWithCode(0), "");
}

}  // namespace
