#pragma once
// The heat kinds as the tests meet them: each kind's table from tests/data/termo (copied
// from the kind's description: record keys, grid rows, network writes and reads, result
// labels), and how to make one and set its parameters through its own class.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converters/zulu/ZuluObject.h"

namespace termo_tests {

struct RecordEntry {
    std::wstring key;
    std::wstring form;  // integer, real or text
    std::wstring fresh;
    std::wstring standard;
    bool kept = false;  // left alone by both parameter sets
};

struct GridEntry {
    std::wstring label;
    std::wstring rowClass;  // choice, integer, real or text
    std::wstring key;
    std::vector<std::pair<long, std::wstring>> choices;
};

struct WriteEntry {
    std::wstring name;
    int type = 0;
    std::wstring key;
};

struct NamedKey {
    std::wstring name;
    std::wstring key;
};

struct KindTable {
    std::wstring className;
    int objectType = 0;
    std::wstring caption;
    std::vector<RecordEntry> record;
    std::vector<GridEntry> grid;
    std::vector<WriteEntry> writes;
    std::vector<NamedKey> reads;
    std::vector<NamedKey> results;
    std::vector<std::wstring> link;  // begin, end and length keys of a segment

    const RecordEntry& Entry(const std::wstring& key) const;
    bool IsResult(const std::wstring& key) const;
};

struct HeatKind {
    std::string name;
    std::function<std::unique_ptr<zuluRunner::CZuluObject>(long id)> make;
    std::function<void(zuluRunner::CZuluObject&)> setDefParams;
    std::function<void(zuluRunner::CZuluObject&)> setZeroParams;
    // Through the kind's copy constructor, and its assignment onto `target`.
    std::function<std::unique_ptr<zuluRunner::CZuluObject>(const zuluRunner::CZuluObject&)> copy;
    std::function<void(zuluRunner::CZuluObject& target, const zuluRunner::CZuluObject&)> assign;

    const KindTable& Table() const;
};

// Source, pump plant, consumer, segment, node.
const std::vector<HeatKind>& HeatKinds();
void PrintTo(const HeatKind& kind, std::ostream* out);
std::string KindName(const ::testing::TestParamInfo<HeatKind>& info);

// What Data2Info writes into an empty record.
CStringRecord RecordOf(const zuluRunner::CZuluObject& object);
// Every key of the kind with a value of its form no other key holds and no parameter set gives.
CStringRecord DistinctRecord(const KindTable& table);

}  // namespace termo_tests
