#include <gtest/gtest.h>

#include <vector>

#include "warmline/plan-model/VertexMarkWriter.h"

namespace {

// A profile's path of vertices and its marks along it, one an edge end: the edge from the
// path's i-th vertex gives 2i and 2i + 1.
struct ProfileMarks {
    std::vector<std::size_t> path;
    std::vector<double> marks;
};

struct MarkCase {
    const char* name;
    // In gathering order.
    std::vector<ProfileMarks> profiles;
    wl::CPlanModel::VertexMarks expected;
};

class VertexMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(VertexMarks, EachVertexKeepsTheMarkOfTheRunThroughItElseTheLastWritten) {
    wl::CPlanModel::VertexMarks marks;
    wl::VertexMarkWriter writer(marks);
    for (const auto& [path, ends] : GetParam().profiles)
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            writer.WriteEdge(path, i, ends[2 * i], ends[2 * i + 1]);
    EXPECT_EQ(marks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, VertexMarks,
    testing::Values(
        // A trunk 0-1-2 with a branch 1-3 laid after it at 2 m above, and before it.
        MarkCase{"branchAfterTheRun",
                 {{{0, 1, 2}, {100, 101, 101, 102}}, {{1, 3}, {103, 104}}},
                 {{0, 100}, {1, 101}, {2, 102}, {3, 104}}},
        MarkCase{"branchBeforeTheRun",
                 {{{1, 3}, {103, 104}}, {{0, 1, 2}, {100, 101, 101, 102}}},
                 {{0, 100}, {1, 101}, {2, 102}, {3, 104}}},
        // A branch ending at the run, not starting there.
        MarkCase{"branchEndingAtTheRun",
                 {{{0, 1, 2}, {100, 101, 101, 102}}, {{3, 1}, {104, 103}}},
                 {{0, 100}, {1, 101}, {2, 102}, {3, 104}}},
        // A step at a vertex of one profile: the next edge's own start.
        MarkCase{"stepInAProfile", {{{0, 1, 2}, {100, 101, 99, 98}}}, {{0, 100}, {1, 99}, {2, 98}}},
        // Two profiles meeting end to end, and two runs crossing: the later one's.
        MarkCase{"endToEnd",
                 {{{0, 1}, {100, 101}}, {{1, 2}, {103, 104}}},
                 {{0, 100}, {1, 103}, {2, 104}}},
        MarkCase{"crossingRuns",
                 {{{0, 1, 2}, {100, 101, 101, 102}}, {{3, 1, 4}, {104, 103, 103, 102}}},
                 {{0, 100}, {1, 103}, {2, 102}, {3, 104}, {4, 102}}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

}  // namespace
