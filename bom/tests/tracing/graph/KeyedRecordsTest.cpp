#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bom/tracing/graph/KeyedRecords.h"

namespace {

using Key = KeyedRecords<int>::key_type;

// A record that counts the live ones, so a lost or doubled destruction shows.
struct Counted {
    explicit Counted(std::string text) : text(std::move(text)) { ++alive; }
    Counted(const Counted& other) : text(other.text) { ++alive; }
    ~Counted() { --alive; }
    std::string text;
    static inline int alive = 0;
};

template <class T>
std::vector<std::pair<Key, T>> Listed(const KeyedRecords<T>& records) {
    std::vector<std::pair<Key, T>> listed;
    for (const auto& [key, value] : records) listed.emplace_back(key, value);
    return listed;
}

std::vector<std::pair<Key, int>> Listed(const std::map<Key, int>& model) {
    return {model.begin(), model.end()};
}

// Keys in runs with whole empty chunks between them, each step checked against a plain map; a
// record keeps its address until it is erased, whatever else is added.
TEST(KeyedRecords, AnswersAsAPlainMapAndKeepsEachRecordWhereItIs) {
    std::mt19937 random(11);
    KeyedRecords<int> records;
    std::map<Key, int> model;
    std::map<Key, const int*> addresses;
    const auto randomKey = [&] {
        const Key run = random() % 4;
        return run * 300 + random() % (run == 3 ? 2 : 90);
    };
    for (int step = 0; step < 6000; ++step) {
        const Key key = randomKey();
        switch (random() % 4) {
            case 0:
            case 1: {
                const auto [at, fresh] = records.try_emplace(key, step);
                ASSERT_EQ(fresh, model.emplace(key, step).second) << step;
                ASSERT_EQ(at->first, key);
                ASSERT_EQ(at->second, model.at(key)) << step;
                if (fresh) addresses[key] = &at->second;
                break;
            }
            case 2:
                ASSERT_EQ(records.erase(key), model.erase(key)) << step;
                addresses.erase(key);
                break;
            default:
                ASSERT_EQ(records.count(key), model.count(key)) << step;
                ASSERT_EQ(records.find(key) == records.end(), !model.contains(key)) << step;
                if (model.contains(key)) {
                    ASSERT_EQ(&records.at(key), addresses.at(key)) << step;
                    ASSERT_EQ(records.at(key), model.at(key));
                }
        }
        ASSERT_EQ(records.size(), model.size()) << step;
    }
    EXPECT_EQ(Listed(records), Listed(model));
    for (const auto& [key, address] : addresses) EXPECT_EQ(&records.at(key), address) << key;
}

TEST(KeyedRecords, WalksOverEmptyChunksToTheNextKeyAndEnds) {
    KeyedRecords<int> records;
    EXPECT_EQ(records.begin(), records.end());
    for (const Key key : {Key{700}, Key{63}, Key{64}, Key{0}, Key{130}}) records.emplace(key, 1);
    records.erase(130);
    std::vector<Key> keys;
    for (auto at = records.begin(); at != records.end(); ++at) keys.push_back(at->first);
    EXPECT_EQ(keys, (std::vector<Key>{0, 63, 64, 700}));
    EXPECT_THROW(static_cast<void>(records.at(130)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(records.at(100000)), std::out_of_range);
    EXPECT_EQ(records.find(100000), records.end());
    EXPECT_EQ(records.count(Key(-1)), 0u);
}

// Records added past the walk, in a chunk of the table or beyond it, are met; those erased
// ahead of it are not: a map's walk does the same.
TEST(KeyedRecords, AWalkGoesOnThroughRecordsAddedAndErasedAheadOfIt) {
    KeyedRecords<int> records;
    std::map<Key, int> model;
    for (const Key key : {Key{0}, Key{2}, Key{3}, Key{5}, Key{63}, Key{70}}) {
        records.emplace(key, 0);
        model.emplace(key, 0);
    }
    const auto change = [](auto& map, Key at) {
        if (at == 2) {
            map.erase(5);
            map.emplace(4, 0);
            map.emplace(1, 0);  // behind the walk
            map.emplace(200, 0);
        }
        if (at == 63) map.erase(70);
        if (at == 200) map.emplace(900, 0);
    };
    std::vector<Key> walked;
    for (auto at = records.begin(); at != records.end(); ++at) {
        walked.push_back(at->first);
        change(records, at->first);
    }
    std::vector<Key> expected;
    for (auto at = model.begin(); at != model.end(); ++at) {
        expected.push_back(at->first);
        change(model, at->first);
    }
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(walked, (std::vector<Key>{0, 2, 3, 4, 63, 200, 900}));
}

TEST(KeyedRecords, CopiesAreDeepAndEveryRecordIsDestroyedOnce) {
    {
        KeyedRecords<Counted> records;
        for (Key key = 0; key < 150; key += 7) records.try_emplace(key, std::to_string(key));
        const int made = Counted::alive;
        KeyedRecords<Counted> copy = records;
        EXPECT_EQ(Counted::alive, 2 * made);
        copy.at(7).text = "changed";
        copy.erase(14);
        EXPECT_EQ(records.at(7).text, "7");
        EXPECT_EQ(records.at(14).text, "14");
        // A taken key keeps its record and makes none.
        EXPECT_FALSE(records.try_emplace(7, "again").second);
        EXPECT_EQ(Counted::alive, 2 * made - 1);

        KeyedRecords<Counted> moved = std::move(records);
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(records.begin(), records.end());
        records.try_emplace(3, "3");
        EXPECT_EQ(Listed(records).size(), 1u);
        EXPECT_EQ(moved.at(7).text, "7");
        copy = moved;
        EXPECT_EQ(copy.at(7).text, "7");
        EXPECT_EQ(copy.size(), moved.size());
        moved.clear();
        EXPECT_EQ(moved.size(), 0u);
        EXPECT_EQ(Counted::alive, made + 1);
        moved.try_emplace(64, "64");
        EXPECT_EQ(moved.at(64).text, "64");
    }
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
