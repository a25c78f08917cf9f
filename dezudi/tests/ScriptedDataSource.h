/*
 * Hands the filler exactly what a test wrote into the tables. The interface gives out one source,
 * which lists stations and may replace ranges, and one data object per value key, which answers
 * for a station or a range. Missing entries come back as false, an empty list or null, which is
 * how tests script absent data. The pointers lead into the ScriptedInterface itself, so it must
 * outlive their use and they must not be deleted.
 */
#pragma once
// A host data source for the filler tests: stations per position key, and per value key the
// values and texts at stations and over ranges, as tables.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "dezudi/DezudiHost.h"

namespace dezuditest {

using Key = std::pair<CString, CString>;
using Range = std::pair<double, double>;

// Copies the table's entry for the key out; false without one.
template <typename Table, typename Out>
bool Look(const Table& table, const typename Table::key_type& key, Out& out) {
    // Doubles in a key are compared exactly: 10.0 and 10.0000005 are two entries, and a range must
    // match at both ends. On a miss, out keeps its old value.
    const auto found = table.find(key);
    if (found == table.end()) return false;
    out = found->second;
    return true;
}

// What GetRangeData gives over one range.
struct RangeDatum {
    int kind = 0;
    double value = 0.0;
    CString trailing;
    CString replacement;
};

// The tables are independent, so a station may have a text but no value, or the reverse.
struct ScriptedData : dezudi::IDezudiData {
    std::map<double, std::vector<double>> pointValues;
    std::map<double, std::vector<CString>> pointTexts;
    std::map<Range, double> rangeValues;
    std::map<Range, CString> rangeTexts;
    std::map<Range, RangeDatum> rangeData;

    bool GetRangeValue(double from, double to, double& value) override {
        return Look(rangeValues, {from, to}, value);
    }
    bool GetPointValues(double station, std::vector<double>& values) override {
        return Look(pointValues, station, values);
    }
    bool GetRangeText(double from, double to, CString& text) override {
        return Look(rangeTexts, {from, to}, text);
    }
    bool GetPointTexts(double station, std::vector<CString>& texts) override {
        return Look(pointTexts, station, texts);
    }
    bool GetRangeData(double from, double to, int& kind, double& value, CString& text,
                      CString& replacementText) override {
        // Reading into a local first leaves all four outputs untouched when the range is missing.
        RangeDatum datum;
        if (!Look(rangeData, {from, to}, datum)) return false;
        kind = datum.kind;
        value = datum.value;
        text = datum.trailing;
        replacementText = datum.replacement;
        return true;
    }
};

struct ScriptedSource : dezudi::IDezudiSource {
    std::map<Key, std::vector<double>> stations;
    // Records each request in order, including keys without stations, so an empty list proves the
    // source was not asked.
    std::vector<Key> asked;
    // When set, the host's correction gives these ranges instead.
    std::optional<std::vector<Range>> correctedRanges;

    std::vector<double> GetPoints(const Key& positionKey) override {
        asked.push_back(positionKey);
        const auto found = stations.find(positionKey);
        return found == stations.end() ? std::vector<double>() : found->second;
    }
    void CorrectRanges(const CDataKeys&, std::vector<Range>& ranges) override {
        // Replaces the incoming ranges whatever the row, and goes on doing so in later fills until
        // it is reset.
        if (correctedRanges) ranges = *correctedRanges;
    }
    void CorrectPoints(const CDataKeys&, std::vector<double>&) override {}
    double GetLimits() override { return 0.0; }
};

struct ScriptedInterface : dezudi::IDezudiInterface {
    ScriptedSource source;
    bool hasSource = true;
    bool keyOptions = false;
    std::map<Key, ScriptedData> data;

    dezudi::IDezudiSource* CreateSource(const CDataKeys&) override {
        // Every row shares this source, so asked collects the requests of all of them.
        return hasSource ? &source : nullptr;
    }
    dezudi::IDezudiData* GetData(const Key& valueKey) override {
        // find() adds no entry for an unknown key, and map nodes do not move, so a pointer given
        // out stays valid while a test adds more keys.
        const auto found = data.find(valueKey);
        return found == data.end() ? nullptr : &found->second;
    }
    std::vector<CString> GetObjectTypes() override { return {}; }
    std::vector<CString> GetPositionKeys(const CString&) override { return {}; }
    std::vector<CString> GetValueObjectTypes() override { return {}; }
    std::vector<CString> GetValueKeys(const CString&) override { return {}; }
    std::vector<CString> GetRangeKeys(const CString&) override { return {}; }
    bool UseDataKeysTextOptions() override { return keyOptions; }
};

}  // namespace dezuditest
