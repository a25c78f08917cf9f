// The run pool: blocks of any size come aligned and apart, across its chunks and beyond their
// largest size, and objects made from it keep it while they live.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/system/PoolAllocator.h"
#include "platform/base/system/RunPool.h"

namespace {

using platform::RunPool;

TEST(RunPool, BlocksOfAnySizeAreAlignedAndApart) {
    RunPool pool;
    struct Block {
        unsigned char* start;
        std::size_t bytes;
    };
    std::vector<Block> blocks;
    // Small and large blocks mixed, past several chunks and beyond the largest chunk.
    for (const std::size_t bytes : {1u, 24u, 600u, 70000u, 16u, 5000u, 200000u, 8u}) {
        for (int copy = 0; copy < 40; ++copy) {
            auto* start = static_cast<unsigned char*>(pool.Allocate(bytes));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % alignof(std::max_align_t), 0u);
            std::memset(start, static_cast<int>(blocks.size() % 251), bytes);
            blocks.push_back({start, bytes});
        }
    }
    // Each block still holds what was written into it: none overlaps a later one.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t at = 0; at < blocks[i].bytes; at += 97)
            ASSERT_EQ(blocks[i].start[at], i % 251) << "block " << i;
}

TEST(RunPool, ObjectsMadeFromItKeepItAfterTheirAllocatorGoes) {
    std::vector<std::shared_ptr<std::string>> objects;
    {
        const platform::PoolAllocator<std::string, RunPool> pool;
        for (int i = 0; i < 3000; ++i)
            objects.push_back(std::allocate_shared<std::string>(pool, std::to_string(i)));
    }
    objects.erase(objects.begin(), objects.begin() + 1000);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(*objects[i], std::to_string(i + 1000));
}

}  // namespace
