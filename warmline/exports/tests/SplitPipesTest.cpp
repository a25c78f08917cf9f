#include <gtest/gtest.h>

#include <vector>

#include "warmline/exports/pxf/SplitPipes.h"

namespace {

using Pipes = std::vector<std::size_t>;

// Four filed pipes, 0 to 3; what is split off is numbered on from 4 in turn: 4 off 2, 5 off 0,
// 6 off 4 (so off 2), 7 off 0, 8 off 3.
wl::CSplitPipes SplitInTurns() {
    wl::CSplitPipes splits(4);
    for (const std::size_t from : {2, 0, 4, 0, 3}) splits.Split(from);
    return splits;
}

// The filed pipes listed come out with all that was split off them, ascending, however the
// splits of different pipes took turns.
TEST(SplitPipes, ListedPipesTakeWhatWasSplitOffThemInAscendingOrder) {
    const struct {
        Pipes listed;
        Pipes expected;
    } cases[] = {
        {{}, {}},
        {{1}, {1}},
        {{2}, {2, 4, 6}},
        {{0, 2}, {0, 2, 4, 5, 6, 7}},
        {{0, 1, 3}, {0, 1, 3, 5, 7, 8}},
        {{0, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    const wl::CSplitPipes splits = SplitInTurns();
    for (const auto& test : cases) {
        Pipes pipes = test.listed;
        splits.AddTo(pipes);
        EXPECT_EQ(pipes, test.expected);
    }
}

}  // namespace
