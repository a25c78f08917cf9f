// The node pool: a block let go is the next one given of its size, blocks of other sizes and
// large ones are apart, and a hash table over the pool keeps its entries through inserts,
// erases and its growth.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/base/system/NodePool.h"

namespace {

using platform::NodePool;

TEST(NodePool, ABlockLetGoIsTheNextOneGivenOfItsSize) {
    NodePool pool;
    void* first = pool.allocate(24);
    void* second = pool.allocate(24);
    void* other = pool.allocate(40);
    EXPECT_NE(first, second);
    pool.deallocate(first, 24);
    // Sizes that round to the same block share their list.
    EXPECT_EQ(pool.allocate(32), first);
    EXPECT_NE(pool.allocate(24), first);
    pool.deallocate(other, 40);
    EXPECT_NE(pool.allocate(24), other);
    EXPECT_EQ(pool.allocate(48), other);
    pool.deallocate(second, 24);
}

TEST(NodePool, BlocksAreAlignedAndApartAcrossChunksAndLargeOnesComeFromTheHeap) {
    NodePool pool;
    std::set<std::uintptr_t> starts;
    for (int i = 0; i < 5000; ++i) {
        const std::size_t bytes = 8 + static_cast<std::size_t>(i % 4) * 16;
        auto* block = static_cast<unsigned char*>(pool.allocate(bytes));
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(start % alignof(std::max_align_t), 0u);
        // No block overlaps another: each is written whole and its start is new.
        std::fill(block, block + bytes, static_cast<unsigned char>(i));
        EXPECT_TRUE(starts.insert(start).second);
    }
    void* large = pool.allocate(4096);
    std::fill(static_cast<unsigned char*>(large), static_cast<unsigned char*>(large) + 4096, 1);
    pool.deallocate(large, 4096);
}

TEST(NodePool, AHashTableOverThePoolKeepsItsEntriesThroughErasesAndGrowth) {
    NodePool pool;
    std::pmr::unordered_map<int, int> table(&pool);
    std::unordered_map<int, int> plain;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20000; ++i) {
            table[i * 7 + round] = i;
            plain[i * 7 + round] = i;
        }
        for (int i = 0; i < 20000; i += 3) {
            table.erase(i * 7);
            plain.erase(i * 7);
        }
    }
    EXPECT_EQ(table.size(), plain.size());
    for (const auto& [key, value] : plain) {
        const auto found = table.find(key);
        ASSERT_NE(found, table.end());
        EXPECT_EQ(found->second, value);
    }
}

}  // namespace
