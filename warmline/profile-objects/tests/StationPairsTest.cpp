/*
 * Checks PairByStation in two ways. A table of small cases gives the expected object index for
 * each record, and a randomised run compares the result with PairedOneByOne, a plain nested search
 * that serves as the reference. Both treat the answer as a list in the records' order, with
 * kNoObject where a record found nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "warmline/profile-objects/pattern/StationPairs.h"

namespace {

using wl::profile::kNoObject;
using wl::profile::PairByStation;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kNone = kNoObject;

// In "the tolerance does not chain" the first record at 0.9e-6 takes object 0 and the second takes
// object 1 at 1.8e-6. The record at 2.7e-6 is within reach of object 1 too, but finds it taken and
// gets kNone.
TEST(StationPairs, EachRecordTakesTheFirstObjectAtItsStationNoEarlierRecordTook) {
    const struct {
        const char* name;
        std::vector<double> objects, records;
        std::vector<std::size_t> pairs;
    } cases[] = {
        {"distinct stations, records in another order", {10, 20, 30}, {30, 10, 20}, {2, 0, 1}},
        {"two at one station pair in their order", {50, 50}, {50, 50}, {0, 1}},
        {"three at one station among another", {50, 60, 50, 50}, {50, 50, 60, 50}, {0, 2, 1, 3}},
        {"0.9e-6 apart is one station", {100}, {100 + 0.9e-6}, {0}},
        {"0.9e-6 below is one station", {100}, {100 - 0.9e-6}, {0}},
        {"1.1e-6 apart are two", {100, 100}, {100 + 1.1e-6, 100 - 1.1e-6}, {kNone, kNone}},
        {"the first in the objects' order, not the nearest", {1.8e-6, 0.9e-6}, {0.9e-6}, {0}},
        {"the tolerance does not chain", {0, 1.8e-6}, {0.9e-6, 0.9e-6, 2.7e-6}, {0, 1, kNone}},
        {"NaN stations match nothing", {kNaN, 5}, {kNaN, 5}, {kNone, 1}},
        {"infinite stations match nothing",
         {kInfinity, -kInfinity},
         {kInfinity, -kInfinity},
         {kNone, kNone}},
        {"more records than objects", {5}, {5, 5, 7}, {0, kNone, kNone}},
        {"fewer records than objects", {5, 5, 7}, {5}, {0}},
        {"no objects", {}, {5, 6}, {kNone, kNone}},
        {"no records", {5}, {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PairByStation(c.objects, c.records), c.pairs) << c.name;
}

// Each record against every object in turn, as SameStation has it.
std::vector<std::size_t> PairedOneByOne(const std::vector<double>& objects,
                                        const std::vector<double>& records) {
    // Without these flags two records at 50 would both get object 0 instead of 0 and 1.
    std::vector<bool> taken(objects.size(), false);
    std::vector<std::size_t> pairs;
    for (const double record : records) {
        std::size_t found = kNone;
        // Stopping at the first match makes the lowest free index win, even when a later object is
        // nearer.
        for (std::size_t object = 0; object < objects.size() && found == kNone; ++object)
            if (!taken[object] && wl::profile::SameStation(objects[object], record)) found = object;
        if (found != kNone) taken[found] = true;
        // Pushed for a miss as well, so that pairs[i] stays the answer for records[i].
        pairs.push_back(found);
    }
    return pairs;
}

// Stations crowded in steps of half the tolerance, some a rounding off a step, at magnitudes
// where the difference rounds: the pairs at the tolerance's edge are SameStation's.
TEST(StationPairs, PairsAtTheToleranceEdgeAreThoseOfComparingEachPair) {
    std::mt19937 random(20261231);
    for (const double base : {0.0, 0.1, 1234.5678, 4999.25}) {
        std::uniform_int_distribution<int> step(0, 8);
        std::uniform_int_distribution<int> nudge(-2, 2);
        const auto station = [&] {
            double value = base + step(random) * 0.5e-6;
            // Moves the value by up to two adjacent doubles. Steps 3 and 5 lie 1e-6 apart, so such
            // a nudge can decide whether they match.
            for (int n = nudge(random); n != 0; n += n > 0 ? -1 : 1)
                value = std::nextafter(value, n > 0 ? kInfinity : -kInfinity);
            return value;
        };
        for (int round = 0; round < 200; ++round) {
            // Gives 0 to 6 objects and 1 to 5 records; 7 and 5 share no factor, so 200 rounds meet
            // all 35 size combinations, empty object lists included.
            std::vector<double> objects(round % 7), records(round % 5 + 1);
            for (double& object : objects) object = station();
            for (double& record : records) record = station();
            ASSERT_EQ(PairByStation(objects, records), PairedOneByOne(objects, records))
                << "base " << base << ", round " << round;
        }
    }
}

}  // namespace
