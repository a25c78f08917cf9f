// The laying rules file as another program writes it, read into the rules and looked up by
// pipe diameter.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/network/records/CameraInfo.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-trace/LayingRules.h"

namespace {

using wl::CLayingRules;
using wl::RuleTable;

// Checks the path from a rules file on disk to the value a well gets for a pipe diameter. A Python
// script writes the file from short text items, the loader reads it into the rule tables, and the
// tests compare those tables or look values up in them. The tests of failed loads also compare the
// rules with their earlier state, and two of them check the message on the command line. The last
// test loads the file from the data folder instead of a written one.
class LayingRules : public ::testing::Test {
protected:
    // Writes the file from the items of laying_rules.py and gives its path.
    CString Write(const std::vector<std::string>& items) const {
        // The script gets the target path first and then the items in their order, which matters
        // because a pipe or incline item belongs to the well and form named before it.
        std::vector<std::string> arguments = {
            "/usr/bin/python3", std::string(KEST_PROFILE_TRACE_TESTS) + "/laying_rules.py",
            file().string()};
        arguments.insert(arguments.end(), items.begin(), items.end());
        const auto written = kest::testing::RunProgram(arguments);
        // An ASSERT cannot stand in a function that returns a value, so a failed script is
        // reported with its error text and the test goes on.
        EXPECT_EQ(written.exitCode, 0) << written.errors;
        return Path();
    }
    CString Path() const { return platform::Utf8ToWide(file().string()).c_str(); }
    // The Cyrillic name makes the loader open a path outside ASCII, which is why Path() converts
    // from UTF-8.
    std::filesystem::path file() const { return folder.Path() / "Правила прокладки.xml"; }

    static wl::CameraInfo Well(wl::CameraType::Type type, wl::CameraType::Form form) {
        wl::CameraInfo well;
        well.SetType(type);
        well.SetForma(form);
        return well;
    }

    kest::testing::TempFolder folder;
};

TEST_F(LayingRules, AMissingFileFailsWithItsPathAndLeavesTheRules) {
    CLayingRules rules;
    // A rule set beforehand shows that a failed load neither clears nor changes what the caller
    // holds.
    rules.pipes[L"Камера"] = {{0, 0.5}};
    const CLayingRules kept = rules;
    // The whole command line text is compared below, so output left by an earlier test has to go
    // first.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(wl::LoadLayingRules(rules, Path()));
    EXPECT_EQ(platform::ed::commandLineText(),
              std::wstring(L"\nНе найден файл с правилами прокладки сетей на профиле: ") +
                  Path().GetString());
    EXPECT_EQ(rules, kept);
}

// A file that is there but cannot be read is not said to be missing: the message tells what is
// wrong in it.
TEST_F(LayingRules, AFileCutShortIsToldWithWhatIsWrongInIt) {
    Write({"form:Круглый", "well:Камера", "pipe:0=0.5"});
    const std::string whole = kest::testing::ReadBytes(file());
    // Half of a valid file leaves its elements unclosed, so the file opens but its XML does not
    // parse.
    kest::testing::WriteBytes(file(), whole.substr(0, whole.size() / 2));
    CLayingRules rules;
    platform::ed::clearCommandLine();
    EXPECT_FALSE(wl::LoadLayingRules(rules, Path()));
    const std::wstring told = platform::ed::commandLineText();
    // rfind with position 0 gives 0 only if the text begins with this prefix; the path and the
    // parser's words come after it.
    EXPECT_EQ(
        told.rfind(L"\nНе удалось прочитать файл с правилами прокладки сетей на профиле: ", 0), 0u);
    EXPECT_NE(told.find(L"is not well-formed: "), std::wstring::npos);
    EXPECT_EQ(rules, CLayingRules());
}

TEST_F(LayingRules, AFileWithoutItsRootHoldsNoRules) {
    CLayingRules rules;
    EXPECT_FALSE(wl::LoadLayingRules(
        rules, Write({"root:rules", "form:Круглый", "well:Камера", "pipe:0=0.5"})));
    EXPECT_EQ(rules, CLayingRules());
}

// One load case: the items to write and the tables they must give. The expected value lists the
// pipe tables of the forms other than rectangular, then the rectangular pipe tables, then slopes;
// members left out stay empty.
struct FileCase {
    const char* name;
    std::vector<std::string> items;
    CLayingRules expected;
};

TEST_F(LayingRules, TheFileFillsTheTablesOfEachFormKindAndWellType) {
    // Order decides several cases. A second well of the same type with pipes replaces the whole
    // table, so 0=0.5 is gone once 50=0.6 comes, while one with slopes only leaves the pipes
    // alone. The slope 0=0.02 is lost because pipe 100 follows it. Text such as 12мм reads as 12,
    // and an empty or non-numeric text as 0.
    const FileCase cases[] = {
        {"a well of slopes only leaves the pipe table of its type",
         {"form:Круглый", "well:Камера", "pipe:0=0.5", "form:Круглый", "well:Камера",
          "incline:0=0.01"},
         {{{L"Камера", {{0, 0.5}}}}, {}, {{L"Камера", {{0, 0.01}}}}}},
        {"a repeated diameter keeps the later value",
         {"form:Круглый", "well:Камера", "pipe:100=0.7", "pipe:100=0.9"},
         {{{L"Камера", {{100, 0.9}}}}, {}, {}}},
        {"only the exact rectangular form text selects its tables",
         {"form:прямоугольный", "well:Камера", "pipe:0=0.5", "form:Прямоугольный", "well:Павильон",
          "pipe:0=0.3"},
         {{{L"Камера", {{0, 0.5}}}}, {{L"Павильон", {{0, 0.3}}}}, {}}},
        {"slopes before the last pipe are passed over",
         {"form:Круглый", "well:Камера", "pipe:0=0.5", "incline:0=0.02", "pipe:100=0.7",
          "incline:100=0.03"},
         {{{L"Камера", {{0, 0.5}, {100, 0.7}}}}, {}, {{L"Камера", {{100, 0.03}}}}}},
        {"two forms of one kind share their tables, the later well replacing",
         {"form:Круглый", "well:Камера", "pipe:0=0.5", "form:Овальный", "well:Камера",
          "pipe:50=0.6"},
         {{{L"Камера", {{50, 0.6}}}}, {}, {}}},
        {"numbers are the leading part of their texts, else 0",
         {"form:Круглый", "well:Камера", "pipe:12мм=0.4м", "pipe:=x"},
         {{{L"Камера", {{0, 0}, {12, 0.4}}}}, {}, {}}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty rules, as the file is written to the same path again and
        // nothing may carry over.
        CLayingRules rules;
        EXPECT_TRUE(wl::LoadLayingRules(rules, Write(c.items)));
        EXPECT_EQ(rules, c.expected);
    }
}

TEST_F(LayingRules, AWellTakesTheValueOfTheGreatestDiameterBelowTheKey) {
    CLayingRules rules;
    ASSERT_TRUE(wl::LoadLayingRules(rules, Write({"form:Круглый", "well:Камера", "pipe:0=0.5",
                                                  "pipe:100=0.7", "pipe:300=0.9"})));
    const wl::CameraInfo chamber = Well(wl::CameraType::kCavity, wl::CameraType::kRound);
    const struct {
        double key;
        double value;
    } cases[] = {{100, 0.5}, {50, 0.5}, {150, 0.7}, {0, 0}, {300, 0.7}, {301, 0.9}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(wl::GetWellPipeRule(rules, chamber, c.key), c.value) << c.key;
    // Neither the other type nor the rectangular form has a table.
    EXPECT_EQ(
        wl::GetWellPipeRule(rules, Well(wl::CameraType::kPavilion, wl::CameraType::kRound), 100),
        0);
    EXPECT_EQ(wl::GetWellPipeRule(rules, Well(wl::CameraType::kCavity, wl::CameraType::kRect), 100),
              0);
}

TEST_F(LayingRules, TheDataFoldersFileGivesEveryWellARule) {
    CLayingRules rules;
    const std::filesystem::path shipped =
        std::filesystem::path(KEST_PLAN_DATA) / "Правила прокладки.xml";
    ASSERT_TRUE(wl::LoadLayingRules(rules, platform::Utf8ToWide(shipped.string()).c_str()));
    // A missing table gives 0, so a value above 0 shows that both types have a usable rule in both
    // forms for key 100.
    for (const auto type : {wl::CameraType::kPavilion, wl::CameraType::kCavity})
        for (const auto form : {wl::CameraType::kRound, wl::CameraType::kRect})
            EXPECT_GT(wl::GetWellPipeRule(rules, Well(type, form), 100), 0) << type << form;
}

}  // namespace
