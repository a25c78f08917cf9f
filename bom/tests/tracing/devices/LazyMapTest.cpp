/*
 * Holds LazyMap to the behaviour of std::map, first through a long seeded run that applies the
 * same writes, look-ups and copies to both, then through chosen cases of empty, erased, moved-from
 * and assigned maps. ExpectSame is the measure for the random run: equal size, equal emptiness and
 * equal entries in equal order. The last test asks for the same independence one level up, from a
 * copied DeviceOnNet whose original is changed afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/LazyMap.h"
#include "bom/tracing/devices/Placements.h"

namespace {

using namespace tracing;
using Lazy = LazyMap<int, int>;
using Entries = std::vector<std::pair<const int, int>>;

// The assertion on the size leaves this helper alone, so the calling test goes on after a
// mismatch. Copying the entries into vectors compares their order as well.
void ExpectSame(const Lazy& lazy, const std::map<int, int>& plain) {
    ASSERT_EQ(lazy.size(), plain.size());
    EXPECT_EQ(lazy.empty(), plain.empty());
    EXPECT_EQ(Entries(lazy.begin(), lazy.end()), Entries(plain.begin(), plain.end()));
}

TEST(LazyMap, WritesLookUpsAndCopiesAnswerAsAPlainMap) {
    std::mt19937 random(7);
    Lazy lazy;
    std::map<int, int> plain;
    std::vector<std::pair<Lazy, std::map<int, int>>> copies;
    for (int step = 0; step < 4000; ++step) {
        // Just forty keys over 4000 steps, so that overwriting, erasing and finding a present key
        // all happen often.
        const int key = static_cast<int>(random() % 40);
        switch (random() % 8) {
            case 0:
            case 1:
            case 2:
                lazy[key] = step, plain[key] = step;
                break;
            case 3:
                EXPECT_EQ(lazy.erase(key), plain.erase(key));
                break;
            case 4:
                // Drawn about once in eighty steps, which leaves the map time to fill up between
                // clearings.
                if (random() % 10 == 0) lazy.clear(), plain.clear();
                break;
            case 5: {
                // The const reference selects the const find and at. An absent key must meet end()
                // in the one and make the other throw.
                const Lazy& read = lazy;
                const auto found = read.find(key);
                ASSERT_EQ(found == read.end(), plain.count(key) == 0) << key;
                if (found != read.end()) {
                    EXPECT_EQ(found->second, plain.at(key));
                } else {
                    EXPECT_THROW((void)read.at(key), std::out_of_range);
                }
                break;
            }
            case 6: {
                const auto found = lazy.find(key);
                ASSERT_EQ(found == lazy.end(), plain.count(key) == 0) << key;
                // Writes through the iterator of the non-const find. Copies taken earlier must not
                // see this write, which the loop after the run verifies.
                if (found != lazy.end()) found->second = -step, plain[key] = -step;
                EXPECT_EQ(lazy.count(key), plain.count(key));
                break;
            }
            default:
                // Each copy is stored with the plain map of the same moment, its expected content
                // at the end.
                if (copies.size() < 20) copies.emplace_back(lazy, plain);
        }
        ExpectSame(lazy, plain);
    }
    // The copies kept what they were given whatever became of the original since.
    for (const auto& [copy, expected] : copies) ExpectSame(copy, expected);
}

TEST(LazyMap, AnEmptyMapsLookUpsMeetItsEndAndItsReadsThrowAsTheMapsDo) {
    Lazy empty;
    EXPECT_TRUE(empty.begin() == empty.end());
    EXPECT_TRUE(empty.find(1) == empty.end());
    EXPECT_THROW((void)empty.at(1), std::out_of_range);
    EXPECT_THROW((void)std::as_const(empty).at(1), std::out_of_range);
    EXPECT_EQ(empty.erase(1), 0u);
    EXPECT_EQ(empty.count(1), 0u);
    // Emptied by erasing, it equals a new one, and so does its copy.
    Lazy emptied{{1, 10}};
    EXPECT_FALSE(emptied == empty);
    EXPECT_EQ(emptied.erase(1), 1u);
    EXPECT_TRUE(emptied == empty);
    EXPECT_TRUE(emptied.find(1) == emptied.end());
    const Lazy copy = emptied;
    EXPECT_TRUE(copy.empty());
    // Moved from, it is empty and takes entries again.
    Lazy moved{{2, 20}, {3, 30}};
    Lazy taken(std::move(moved));
    EXPECT_EQ(taken.at(3), 30);
    // The standard leaves a moved-from std::map valid but unspecified. LazyMap is held to more
    // here: it must be empty and accept new entries.
    EXPECT_TRUE(moved.empty());
    moved[4] = 40;
    EXPECT_EQ(moved.size(), 1u);
    Lazy assigned;
    assigned = taken;
    // Written to the source after the assignment, so the assigned map must still answer 20 for
    // this key.
    taken[2] = 0;
    EXPECT_EQ(assigned.at(2), 20);
    Lazy& alias = assigned;
    // Self-assignment through a second name must keep both entries.
    assigned = alias;
    EXPECT_EQ(assigned.size(), 2u);
}

TEST(Placements, ACopiedCasingKeepsItsEndsAndValuesWhateverBecomesOfTheOriginal) {
    DeviceOnNet casing;
    casing.CreateCase({{L"Dн", L"159"}}, AcGePoint3d(5, 0, 0), AcGePoint3d(0, 0, 0),
                      AcGePoint3d(10, 0, 0), 2.5);
    const DeviceOnNet copy = casing;
    // The original is changed in three ways, by erasing, clearing and overwriting, and none of
    // them may reach the copy.
    casing.points.erase(L"Начало");
    casing.values.clear();
    casing.points[L"Конец"] = AcGePoint3d(9, 0, 0);
    ASSERT_EQ(copy.points.size(), 2u);
    EXPECT_TRUE(copy.points.at(L"Начало").isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(copy.points.at(L"Конец").isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(copy.values.at(L"Длинна"), L"2,50");
    EXPECT_TRUE(casing.values.find(L"Длинна") == casing.values.end());
    EXPECT_TRUE(casing.points.at(L"Конец").isEqualTo(AcGePoint3d(9, 0, 0)));
    // A support copied onto many sections carries no ends and no values.
    const SupportInfo support;
    // The vector makes its three elements by copying one prototype.
    const std::vector<DeviceOnNet> placed(3, DeviceOnNet(support, L"Опора", AcGePoint3d()));
    for (const DeviceOnNet& device : placed) {
        EXPECT_TRUE(device.points.empty());
        EXPECT_TRUE(device.values.find(L"Длинна") == device.values.end());
    }
}

}  // namespace
