/*
 * Supplies the heat tests with their kinds, expected tables and sample records. HeatKinds builds
 * one list of five kinds, each with functions that forward to its concrete class. Table loads the
 * kind's tab-separated file on first use and keeps it for later calls. DistinctRecord turns such a
 * table into a record to read, and RecordOf turns an object back into a record to compare.
 */
#include "converters/zulu/tests/termo/HeatKinds.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "platform/base/strings/Utf8.h"

namespace termo_tests {

namespace {

// Empty cells keep their place: "a<tab><tab>b" gives three cells, and a tab at the end of a line
// gives a last empty one. An empty line still gives one cell, so cells[0] exists for any input.
std::vector<std::wstring> SplitTabs(const std::wstring& line) {
    std::vector<std::wstring> cells;
    std::wstring cell;
    for (const wchar_t c : line) {
        if (c == L'\t') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

// "1=Включен;2=Отключен"
std::vector<std::pair<long, std::wstring>> Choices(const std::wstring& text) {
    std::vector<std::pair<long, std::wstring>> choices;
    std::wstringstream list(text);
    std::wstring choice;
    // Empty text gives an empty list, because the first getline already fails. That is how a grid
    // row without choices is described.
    while (std::getline(list, choice, L';')) {
        const auto equals = choice.find(L'=');
        choices.emplace_back(std::stol(choice.substr(0, equals)), choice.substr(equals + 1));
    }
    return choices;
}

// Each line's first cell says what the line describes, and the cells after it are taken by
// position. Lines of one sort keep their order in the file, which the tests use as the expected
// order of rows, writes and reads.
KindTable LoadTable(const std::string& name) {
    const std::string path = std::string(KEST_TEST_DATA) + "/termo/" + name + ".tsv";
    std::ifstream file(path);
    if (!file) throw std::runtime_error("no table " + path);
    KindTable table;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::wstring> cells = SplitTabs(platform::Utf8ToWide(line));
        const std::wstring& what = cells[0];
        if (what == L"kind") {
            // Cells are fetched with at(), so a line that is too short throws instead of being
            // read out of range.
            table.className = cells.at(1);
            table.objectType = std::stoi(cells.at(2));
            table.caption = cells.at(3);
        } else if (what == L"record") {
            table.record.push_back(
                {cells.at(1), cells.at(2), cells.at(3), cells.at(4), cells.at(5) == L"kept"});
        } else if (what == L"grid") {
            table.grid.push_back({cells.at(1), cells.at(2), cells.at(3), Choices(cells.at(4))});
        } else if (what == L"write") {
            table.writes.push_back({cells.at(1), std::stoi(cells.at(2)), cells.at(3)});
        } else if (what == L"read") {
            table.reads.push_back({cells.at(1), cells.at(2)});
        } else if (what == L"result") {
            table.results.push_back({cells.at(1), cells.at(2)});
        } else if (what == L"link") {
            // The three keys stand in the order begin, end, length. The list stays empty for a
            // kind without such a line, and the network tests use that to tell segments apart.
            table.link = {cells.at(1), cells.at(2), cells.at(3)};
        } else {
            // An unknown first cell is an error, so a misspelt line cannot quietly drop an
            // expectation.
            throw std::runtime_error("unknown line in " + path + ": " + line);
        }
    }
    return table;
}

// Hides a concrete class behind functions on the base class. The casts are not checked, so an
// object must be passed to the functions of the kind that made it. The name doubles as the table's
// file name.
template <class Kind>
HeatKind Make(const std::string& name) {
    return {name,
            [](long id) { return std::make_unique<Kind>(id); },
            [](zuluRunner::CZuluObject& object) { static_cast<Kind&>(object).SetDefParams(); },
            [](zuluRunner::CZuluObject& object) { static_cast<Kind&>(object).SetZeroParams(); },
            [](const zuluRunner::CZuluObject& object) {
                // Copying through the concrete type runs its own copy constructor, so the kind's
                // fields come along and not just the base part.
                return std::make_unique<Kind>(static_cast<const Kind&>(object));
            },
            [](zuluRunner::CZuluObject& target, const zuluRunner::CZuluObject& source) {
                static_cast<Kind&>(target) = static_cast<const Kind&>(source);
            }};
}

}  // namespace

// Throws for an unknown key, so the caller always gets a real entry. The reference points into the
// table and lives as long as it does.
const RecordEntry& KindTable::Entry(const std::wstring& key) const {
    for (const RecordEntry& entry : record)
        if (entry.key == key) return entry;
    throw std::runtime_error("no record key " + platform::WideToUtf8(key));
}

bool KindTable::IsResult(const std::wstring& key) const {
    for (const NamedKey& result : results)
        if (result.key == key) return true;
    return false;
}

// Tables are cached by name for the rest of the run. References to map entries survive later
// insertions, so callers may hold on to one while other kinds load. When loading throws, nothing
// is stored and the next call tries again.
const KindTable& HeatKind::Table() const {
    static std::map<std::string, KindTable> tables;
    auto found = tables.find(name);
    if (found == tables.end()) found = tables.emplace(name, LoadTable(name)).first;
    return found->second;
}

const std::vector<HeatKind>& HeatKinds() {
    using namespace zuluRunner::termo;
    static const std::vector<HeatKind> kinds = {
        Make<CTermoSource>("source"), Make<CPumpPlant>("pump-plant"), Make<CCustomer>("consumer"),
        Make<CTrassSegment>("route-segment"), Make<CNode>("node")};
    return kinds;
}

// GoogleTest finds this by its name and argument type and prints the kind's name in place of the
// object's raw bytes.
void PrintTo(const HeatKind& kind, std::ostream* out) { *out << kind.name; }

std::string KindName(const ::testing::TestParamInfo<HeatKind>& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in parameter names, so "pump-plant"
    // becomes "pump_plant".
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

CStringRecord RecordOf(const zuluRunner::CZuluObject& object) {
    CStringRecord record;
    // A failed write is reported here, but the test goes on with whatever reached the record.
    EXPECT_TRUE(object.Data2Info(record));
    return record;
}

CStringRecord DistinctRecord(const KindTable& table) {
    CStringRecord record;
    record[L"ObjType"] = std::to_wstring(table.objectType).c_str();
    // The counter moves on for each entry whatever its form, so no two keys share a value. An
    // integer in first place gives "101" and a real in second place "102,25"; a quarter is exact
    // in binary, so it comes back as the same text.
    int n = 0;
    for (const RecordEntry& entry : table.record) {
        ++n;
        std::wstring value;
        if (entry.form == L"integer")
            value = std::to_wstring(100 + n);
        else if (entry.form == L"real")
            value = std::to_wstring(100 + n) + L",25";
        else
            value = L"текст " + std::to_wstring(n);
        record[entry.key.c_str()] = value.c_str();
    }
    return record;
}

}  // namespace termo_tests
