/*
 * Checks the four classifier tables against golden files and the lookup against hand-picked codes.
 * The golden test goes both ways: the filled map is written out as text and compared whole, then
 * the golden lines are looked up through FindTopoClass. Further tests pin exact matching of
 * look-alike codes and require the three collision tables to have no code in common. Every test
 * fills its own maps, so none depends on another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "warmline/plan-commands/topo/TopoClassifier.h"

namespace {

using wl::plan::TopoClassifier;

// One table under test: its golden file, the function filling it, and the expected numbers of
// codes and of distinct classes. Several codes may share a class, as in the intersection table,
// where 83 codes fall into 44 classes.
struct Table {
    const char* golden;
    void (*fill)(TopoClassifier&);
    std::size_t codes;
    std::size_t classes;
};

const Table kTables[] = {
    {"intersect.tsv", &wl::plan::FillIntersectClassifier, 83, 44},
    {"network.tsv", &wl::plan::FillNetworkCollisionClassifier, 86, 41},
    {"building.tsv", &wl::plan::FillBuildingCollisionClassifier, 53, 15},
    {"road.tsv", &wl::plan::FillRoadCollisionClassifier, 54, 21},
};

std::string Utf8(const CString& text) {
    return platform::WideToUtf8(std::wstring_view(text.GetString(), text.GetLength()));
}

// "code\tclass" lines, in the map's order.
std::string Lines(const TopoClassifier& classifier) {
    // The text follows the map's key order, so the golden files must list their codes in CString
    // order and end the last line with a newline too.
    std::string lines;
    for (const auto& [code, topoClass] : classifier)
        lines += Utf8(code) + "\t" + Utf8(topoClass) + "\n";
    return lines;
}

class Tables : public testing::TestWithParam<Table> {};

TEST_P(Tables, EqualTheirGoldenFile) {
    TopoClassifier classifier;
    GetParam().fill(classifier);
    // Binary mode keeps the bytes as stored, with no newline translation. A file that fails to
    // open reads as empty and cannot pass, since the line count would be 0.
    std::ifstream file(std::string(KEST_TOPO_DATA) + "/" + GetParam().golden, std::ios::binary);
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(Lines(classifier), golden.str());
    // And the other way round: every golden line finds its class.
    std::istringstream lines(golden.str());
    std::string line;
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        // The first tab ends the code; everything after it is the class, inner double spaces
        // included.
        const std::size_t tab = line.find('\t');
        CString found;
        ASSERT_TRUE(wl::plan::FindTopoClass(
            classifier, platform::Utf8ToWide(line.substr(0, tab)).c_str(), found))
            << line;
        EXPECT_EQ(Utf8(found), line.substr(tab + 1));
        ++count;
    }
    // Pins the size by number, so dropping a code from both the table and its golden file still
    // fails.
    EXPECT_EQ(count, GetParam().codes);
    std::set<CString> classes;
    for (const auto& [code, topoClass] : classifier) classes.insert(topoClass);
    EXPECT_EQ(classes.size(), GetParam().classes);
}

INSTANTIATE_TEST_SUITE_P(Four, Tables, testing::ValuesIn(kTables));

// A code with the class it must yield, or null when the lookup must refuse it.
struct Lookup {
    const wchar_t* code;
    const wchar_t* topoClass;  // null: not classified
};

// Latin a and Cyrillic а look alike and both occur; the codes compare code unit by code unit.
const Lookup kLookups[] = {
    {L"T135a", L"Кабели связи"},
    {L"T135а", nullptr},
    {L"T115а", L"Кабели силовые"},
    {L"T115a", nullptr},
    {L"Tk_19a", L"Теплосети в канале"},
    {L"Tk_19а", nullptr},
    {L"T117_2б", L"Колодцы  на канализации"},
    {L"6411", L"Свечи  газовые"},
    {L"tk_4", nullptr},
    {L"Tk_4 ", nullptr},
    {L"", nullptr},
};

class IntersectLookup : public testing::TestWithParam<Lookup> {};

TEST_P(IntersectLookup, MatchesWholeCodesExactly) {
    TopoClassifier classifier;
    wl::plan::FillIntersectClassifier(classifier);
    // A marker that no table supplies: if it survives a refused lookup, the output argument was
    // left alone.
    CString found = L"kept";
    const bool known = wl::plan::FindTopoClass(classifier, GetParam().code, found);
    EXPECT_EQ(known, GetParam().topoClass != nullptr);
    EXPECT_EQ(found, CString(known ? GetParam().topoClass : L"kept"));
}

INSTANTIATE_TEST_SUITE_P(Codes, IntersectLookup, testing::ValuesIn(kLookups));

// Three comparisons cover the three pairs: network with building, network with road, and building
// with road. A code can thus belong to at most one of these tables.
TEST(CollisionTables, ShareNoCodeAndNameTheHeatNetworks) {
    TopoClassifier network, building, road;
    wl::plan::FillNetworkCollisionClassifier(network);
    wl::plan::FillBuildingCollisionClassifier(building);
    wl::plan::FillRoadCollisionClassifier(road);
    for (const auto& [code, topoClass] : network) {
        EXPECT_EQ(building.count(code), 0u) << Utf8(code);
        EXPECT_EQ(road.count(code), 0u) << Utf8(code);
    }
    for (const auto& [code, topoClass] : building) EXPECT_EQ(road.count(code), 0u) << Utf8(code);
    // The header's constants must be spelled exactly like the classes in the table, or rules keyed
    // by them would not meet the classified objects. A code absent from the table makes at()
    // throw, which fails the test.
    EXPECT_EQ(network.at(L"Tk_16"), CString(wl::plan::kHeatNetworkClass));
    EXPECT_EQ(network.at(L"Tk_19a"), CString(wl::plan::kHeatNetworkInChannelClass));
}

}  // namespace
