#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "warmline/tracing/VertexList.h"

namespace {

using kest::geometry::CPoint3d;
using wl::VertexList;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The search the cells stand in for: the earliest point within the tolerance.
std::optional<int> Linear(const std::vector<CPoint3d>& points, const CPoint3d& point) {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (VertexList::Same(points[i], point)) return static_cast<int>(i);
    return std::nullopt;
}

// The border below cell k on either axis.
double Border(int k) { return (k - VertexList::kCellPhase) / VertexList::kCellsPerUnit; }

struct Case {
    const char* what;
    std::vector<CPoint3d> stored;
    CPoint3d asked;
    std::optional<int> expected;
};

TEST(VertexList, FindsWhatASearchOfEveryPointFinds) {
    const double d = VertexList::kTolerance;
    const Case cases[] = {
        {"the same point", {{1.0, 2.0, 3.0}}, {1.0, 2.0, 3.0}, 0},
        {"exactly the tolerance apart in x", {{0.0, 0.0, 0.0}}, {d, 0.0, 0.0}, std::nullopt},
        {"exactly the tolerance apart in z", {{0.0, 0.0, 0.0}}, {0.0, 0.0, -d}, std::nullopt},
        {"just inside the tolerance", {{0.0, 0.0, 0.0}}, {0.0, d * 0.999, d * 0.999}, 0},
        {"across a cell border in x",
         {{Border(1) - 4e-7, 5.0, 0.0}},
         {Border(1) + 4e-7, 5.0, 0.0},
         0},
        {"across a cell border in y",
         {{5.0, Border(3) + 4e-7, 0.0}},
         {5.0, Border(3) - 4e-7, 0.0},
         0},
        {"across a cell corner",
         {{Border(2) - 3e-7, Border(2) - 3e-7, 1.0}},
         {Border(2) + 3e-7, Border(2) + 3e-7, 1.0},
         0},
        {"negative, across a cell border",
         {{Border(-1) + 3e-7, -7.0, -2.0}},
         {Border(-1) - 3e-7, -7.0, -2.0},
         0},
        {"the earliest of two, the later in the point's own cell",
         {{Border(1) - 4e-7, 0.0, 0.0}, {Border(1) + 1e-7, 0.0, 0.0}},
         {Border(1) + 4e-7, 0.0, 0.0},
         0},
        {"a neighbouring cell but too far",
         {{Border(1) - 2e-6, 0.0, 0.0}},
         {Border(1) + 2e-6, 0.0, 0.0},
         std::nullopt},
        {"across a hundredth in x", {{0.01 - 4e-7, 5.0, 0.0}}, {0.01 + 4e-7, 5.0, 0.0}, 0},
        {"across a hundredth in y", {{5.0, 0.03 + 4e-7, 0.0}}, {5.0, 0.03 - 4e-7, 0.0}, 0},
        {"across an eighth in y", {{5.0, 28.125 + 4e-7, 0.0}}, {5.0, 28.125 - 4e-7, 0.0}, 0},
        {"across a corner of hundredths",
         {{0.02 - 3e-7, 0.02 - 3e-7, 1.0}},
         {0.02 + 3e-7, 0.02 + 3e-7, 1.0},
         0},
        {"across zero", {{-3e-7, -3e-7, 0.0}}, {3e-7, 3e-7, 0.0}, 0},
        {"negative, across a hundredth",
         {{-0.01 + 3e-7, -7.0, -2.0}},
         {-0.01 - 3e-7, -7.0, -2.0},
         0},
        {"negative, the tolerance apart",
         {{-0.05, -0.05, 0.0}},
         {-0.05 - d, -0.05, 0.0},
         std::nullopt},
        {"a neighbouring cell but too far",
         {{0.01 - 2e-6, 0.0, 0.0}},
         {0.01 + 2e-6, 0.0, 0.0},
         std::nullopt},
        {"the earliest of two, the later in the point's own cell",
         {{0.01 - 4e-7, 0.0, 0.0}, {0.01 + 1e-7, 0.0, 0.0}},
         {0.01 + 4e-7, 0.0, 0.0},
         0},
        {"the earliest of two in one cell",
         {{0.5, 0.5, 0.0}, {0.5 + 1e-7, 0.5, 0.0}},
         {0.5 + 2e-7, 0.5, 0.0},
         0},
        {"only z differs", {{1.0, 1.0, 0.0}, {1.0, 1.0, 1.0}}, {1.0, 1.0, 1.0}, 1},
        {"inside a cell where the coordinates are large",
         {{Border(1 << 30) - 0.005, Border(-(1 << 29)) + 0.003, 0.0}},
         {Border(1 << 30) - 0.005 + 5e-7, Border(-(1 << 29)) + 0.003 - 5e-7, 0.0},
         0},
        {"across a cell border where the coordinates are large",
         {{Border(1 << 30) - 4e-7, Border(-(1 << 30)) + 4e-7, 0.0}},
         {Border(1 << 30) + 4e-7, Border(-(1 << 30)) - 4e-7, 0.0},
         0},
        {"across a cell border further out",
         {{Border((1 << 30) + (1 << 29)) + 3e-7, 1e7, 0.0}},
         {Border((1 << 30) + (1 << 29)) - 3e-7, 1e7, 0.0},
         0},
        {"far away", {{1e9, -1e9, 0.0}}, {1e9, -1e9, 0.0}, 0},
        {"beyond the farthest cell", {{1e16, 1e17, 0.0}, {2e16, 1e17, 0.0}}, {2e16, 1e17, 0.0}, 1},
        {"a stored NaN matches nothing", {{kNaN, 0.0, 0.0}}, {kNaN, 0.0, 0.0}, std::nullopt},
        {"a NaN height matches nothing", {{0.0, 0.0, 0.0}}, {0.0, 0.0, kNaN}, std::nullopt},
        {"NaN beside a point at zero", {{kNaN, kNaN, 0.0}, {0.0, 0.0, 0.0}}, {0.0, 0.0, 0.0}, 1},
        {"an infinity matches nothing", {{kInf, 0.0, 0.0}}, {kInf, 0.0, 0.0}, std::nullopt},
    };
    for (const Case& c : cases) {
        VertexList list;
        for (const CPoint3d& point : c.stored) list.Add(point);
        EXPECT_EQ(list.Find(c.asked), c.expected) << c.what;
        EXPECT_EQ(list.Find(c.asked), Linear(c.stored, c.asked)) << c.what;
        const std::pair<int, bool> taken = list.FindOrAdd(c.asked);
        EXPECT_EQ(taken, std::make_pair(c.expected.value_or(static_cast<int>(c.stored.size())),
                                        !c.expected))
            << c.what;
    }
}

// Points crowded about the cell borders from base - 3 to base + 3, round hundredths and zero,
// a few tolerances apart, merged as the graphs merge them: the same indices in the same order
// as the search of every point, by Find then Add and by FindOrAdd.
void ExpectMergesAsASearchOfEveryPoint(int base) {
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<int> border(-3, 3);
    std::uniform_int_distribution<int> step(-6, 6);
    const auto coordinate = [&] {
        return (random() % 2 == 0 ? Border(base + border(random)) : border(random) * 0.01) +
               step(random) * 3e-7;
    };
    VertexList list;
    // The same points through the one look-up that adds.
    VertexList oneProbe;
    std::vector<CPoint3d> known;
    std::size_t merged = 0;
    for (int i = 0; i < 8000; ++i) {
        const CPoint3d point(coordinate(), coordinate(), step(random) * 4e-7);
        const std::optional<int> expected = Linear(known, point);
        const std::optional<int> found = list.Find(point);
        ASSERT_EQ(found, expected) << i;
        const int next = static_cast<int>(known.size());
        ASSERT_EQ(oneProbe.FindOrAdd(point), std::make_pair(found.value_or(next), !found)) << i;
        if (found) {
            ++merged;
            continue;
        }
        ASSERT_EQ(list.Add(point), next);
        known.push_back(point);
    }
    // The crowd has to test both answers.
    EXPECT_GT(merged, 1000u);
    EXPECT_GT(known.size(), 1000u);
}

TEST(VertexList, MergesAsASearchOfEveryPointDoes) { ExpectMergesAsASearchOfEveryPoint(0); }

// Where the scaled coordinates grow too large for the cell to be told from the point alone,
// and just below.
TEST(VertexList, MergesAsASearchOfEveryPointDoesFarOut) {
    for (const int base : {1 << 30, -(1 << 30), (1 << 30) + (1 << 29)}) {
        SCOPED_TRACE(base);
        ExpectMergesAsASearchOfEveryPoint(base);
    }
}

// A list that made room for its points, at first and again when half full, answers as one
// that grew as it went.
TEST(VertexList, AReservedListMergesAsAGrowingOne) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> step(-40, 40);
    VertexList reserved;
    reserved.Reserve(3000);
    VertexList growing;
    for (int i = 0; i < 3000; ++i) {
        const CPoint3d point(step(random) * 0.004, step(random) * 0.004, step(random) * 4e-7);
        if (i == 1500) reserved.Reserve(20000);
        ASSERT_EQ(reserved.FindOrAdd(point), growing.FindOrAdd(point)) << i;
    }
}

// A list cleared after points of its own, many or few, answers the next points as a new one:
// nothing it held before is found, and the indices start again from 0.
TEST(VertexList, AClearedListMergesAsANewOne) {
    std::mt19937_64 random(31);
    std::uniform_int_distribution<int> step(-40, 40);
    const auto point = [&] {
        return CPoint3d(step(random) * 0.004, step(random) * 0.004, step(random) * 4e-7);
    };
    VertexList cleared;
    for (const int before : {3000, 10, 0, 5000}) {
        SCOPED_TRACE(before);
        for (int i = 0; i < before; ++i) cleared.FindOrAdd(point());
        cleared.Clear();
        VertexList fresh;
        for (int i = 0; i < 2000; ++i) {
            const CPoint3d next = point();
            ASSERT_EQ(cleared.Find(next), fresh.Find(next)) << i;
            ASSERT_EQ(cleared.FindOrAdd(next), fresh.FindOrAdd(next)) << i;
        }
        cleared.Clear();
    }
}

}  // namespace
