#pragma once
// The water kinds of the library as the tests know them, copied from the kinds' tables: their
// record keys in read order, grid rows and network fields, each kind a row.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converters/zulu/ZuluObject.h"

namespace kest::testing::water {

// How a record key's value is written: 'i' integer, 'r' real, 't' text, 'n' an integer
// written as a real.
struct KeyCase {
    std::wstring key;
    char form;
};

enum class RowType { Choice, List, Real, Text, Long, Integer };

struct RowCase {
    std::wstring label;
    RowType type;
    // The texts a choice or list row offers, in their order.
    std::vector<std::wstring> options = {};
};

struct NetCase {
    std::wstring name;
    VARTYPE type;
};

struct KindCase {
    std::string name;
    long objType;
    // The caption without its "[id]".
    std::wstring caption;
    std::function<std::unique_ptr<zuluRunner::CZuluObject>(long id)> make;
    // By the default constructor.
    std::function<std::unique_ptr<zuluRunner::CZuluObject>()> makeNew;
    std::vector<KeyCase> keys;
    // The mode row first.
    std::vector<RowCase> rows;
    std::vector<NetCase> network;
    // The description of the mode row.
    std::wstring modeDescription = L"Режим";
    // What Net2Data reads, where it is not `network` in its order.
    std::vector<NetCase> networkReads = {};

    const std::vector<NetCase>& NetworkReads() const {
        return networkReads.empty() ? network : networkReads;
    }
};

const std::vector<KindCase>& WaterKinds();
// The kind of that object type.
const KindCase& WaterKind(long objType);

// A complete record of the kind whose values differ from key to key and from `seed` to seed,
// each in the form Data2Info writes.
CStringRecord DistinctRecord(const KindCase& kind, int seed);

}  // namespace kest::testing::water
