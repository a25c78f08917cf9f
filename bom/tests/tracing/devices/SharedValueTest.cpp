/*
 * Checks the copy-on-write holder SharedValue against plain values that are copied outright. The
 * payload counts its live instances, so a leak or a double release shows as a wrong count once the
 * holders are gone. A long random run covers mixed copies, moves, writes and resets, and two short
 * tests pin down when a write copies and what an empty holder does.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "bom/tracing/devices/SharedValue.h"

namespace {

using tracing::SharedValue;

// A map that counts the copies of it alive, so that a value kept too long or let go twice
// shows.
struct CountedMap {
    // One count for all instances. Tests expect it back at 0, so each holder must be destroyed
    // before the check.
    static inline int alive = 0;

    CountedMap() { ++alive; }
    CountedMap(const CountedMap& other) : entries(other.entries) { ++alive; }
    // Assignment leaves the count alone, since both objects are already alive.
    CountedMap& operator=(const CountedMap&) = default;
    ~CountedMap() { --alive; }

    std::map<int, int> entries;
};

using Shared = SharedValue<CountedMap>;
// Each holder's value as a plain map; none where it holds no value.
using Plain = std::optional<std::map<int, int>>;

// Both vectors must have the same length, position for position. A holder's truth value and its
// pointer are checked separately so that they cannot disagree.
void ExpectSame(const std::vector<Shared>& shared, const std::vector<Plain>& plain) {
    for (std::size_t k = 0; k < shared.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(static_cast<bool>(shared[k]), plain[k].has_value());
        ASSERT_EQ(shared[k].Get() != nullptr, plain[k].has_value());
        if (plain[k]) {
            EXPECT_EQ(shared[k].Get()->entries, *plain[k]);
        }
    }
}

TEST(SharedValue, CopiesMovesAndWritesAnswerAsPlainValuesThroughRandomSteps) {
    // The fixed seed replays the same steps on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    {
        std::vector<Shared> shared(6);
        std::vector<Plain> plain(6);
        for (int step = 0; step < 5000; ++step) {
            const std::size_t i = random() % shared.size();
            const std::size_t j = random() % shared.size();
            const int key = static_cast<int>(random() % 20);
            switch (random() % 7) {
                case 0:
                    shared[i] = shared[j], plain[i] = plain[j];
                    // Holds for two empty holders too, since they count as sharing.
                    EXPECT_TRUE(shared[i].SharesWith(shared[j]));
                    break;
                case 1:
                    shared[i] = Shared(shared[j]), plain[i] = plain[j];
                    break;
                case 2:
                    // The model cannot follow a self-move: the reset below would drop the value
                    // just moved.
                    if (i == j) break;
                    shared[i] = std::move(shared[j]), plain[i] = std::move(plain[j]);
                    EXPECT_FALSE(shared[j]);
                    // A moved-from optional still has a value, so it is emptied by hand to match
                    // the empty holder.
                    plain[j].reset();
                    break;
                case 3:
                // Two of the seven cases write, which makes writes twice as likely as any other
                // step.
                case 4: {
                    shared[i].Edit().entries[key] = step;
                    // Editing an empty holder creates a default value first, and the model does
                    // the same.
                    if (!plain[i]) plain[i].emplace();
                    (*plain[i])[key] = step;
                    // A written value is this holder's own.
                    for (std::size_t k = 0; k < shared.size(); ++k) {
                        if (k != i) {
                            EXPECT_FALSE(shared[i].SharesWith(shared[k]));
                        }
                    }
                    break;
                }
                case 5:
                    shared[i] = Shared(), plain[i].reset();
                    break;
                case 6:
                    // Holds an empty map, which is not the same as holding no value.
                    shared[i] = Shared(CountedMap{}), plain[i].emplace();
                    break;
            }
            ExpectSame(shared, plain);
        }
    }
    // Checked after the block, when the holders are destroyed.
    EXPECT_EQ(CountedMap::alive, 0);
}

TEST(SharedValue, AWriteCopiesOnlyAValueOthersHold) {
    {
        Shared alone(CountedMap{});
        const CountedMap* before = alone.Get();
        alone.Edit().entries[1] = 1;
        // The only holder writes in place.
        EXPECT_EQ(alone.Get(), before);

        const Shared kept(alone);
        Shared written(alone);
        written.Edit().entries[1] = 2;
        EXPECT_NE(written.Get(), before);
        EXPECT_EQ(alone.Get(), before);
        EXPECT_TRUE(kept.SharesWith(alone));
        EXPECT_EQ(kept.Get()->entries.at(1), 1);
        EXPECT_EQ(written.Get()->entries.at(1), 2);
        // One value shared by alone and kept, and one made for written.
        EXPECT_EQ(CountedMap::alive, 2);
    }
    EXPECT_EQ(CountedMap::alive, 0);
}

TEST(SharedValue, AHolderOfNoValueWritesIntoADefaultOne) {
    Shared none;
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_TRUE(none.SharesWith(Shared()));
    none.Edit().entries[3] = 4;
    ASSERT_NE(none.Get(), nullptr);
    EXPECT_EQ(none.Get()->entries, (std::map<int, int>{{3, 4}}));
}

}  // namespace
