/*
 * Saves climate documents to disk and loads them back, then checks the result for equality,
 * against a separate Python script in both directions, and for what a failed or broken load leaves
 * in the caller's list. The fixture gives a test its own temporary folder and helpers that write
 * markup to one fixed file name there, which the loader then reads. Broken input has three
 * outcomes: a file without a usable root leaves the list untouched, a nameless document or country
 * fails the load, and faults deeper down only shorten what is read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/climate/ClimatFile.h"
#include "warmline/climate/ClimatXml.h"
#include "warmline/climate/tests/SampleClimat.h"

using namespace wl;
using kest::testing::RunProgram;
using kest::testing::TempFolder;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees a file that another one wrote,
// and Path() names a missing file until the test writes it.
class ClimatFile : public ::testing::Test {
protected:
    // The wide form goes to the code under test; DiskPath() is the same file for streams and child
    // processes. The two names must stay equal, or a test would write one file and load another.
    CString Path() const { return folder.Wide("Климатические условия.xml"); }
    std::string DiskPath() const { return (folder / "Климатические условия.xml").string(); }
    // The stream is a temporary: it truncates the earlier content when opened and is flushed and
    // closed at the end of the statement, so a load on the next line sees the whole text.
    void Write(const std::string& text) const { std::ofstream(DiskPath()) << text; }
    // A file of one document holding the given countries' markup.
    void WriteDocument(const std::string& countries) const {
        // One root and one named document surround the markup, so a test using this can only fail
        // at country level or below.
        Write("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<root><n-doc name=\"Д\">" + countries +
              "</n-doc></root>");
    }
    // Makes a complete place by writing the sample under the name "x" and exchanging the opening
    // tag: the 15 characters of the tag are cut off and a tag with the wanted name is put in
    // front. This needs the city text to begin with that very tag, and a name that needs no
    // escaping.
    static std::string Place(const char* name) {
        return std::string("<city name=\"") + name + "\">" +
               platform::WideToUtf8(
                   ClimatInfoToXml(CClimatInfo(L"x", climattest::Moscow())).GetString())
                   .substr(std::string("<city name=\"x\">").size());
    }

    TempFolder folder;
};

}  // namespace

TEST_F(ClimatFile, TheSavedFileIsWhatAnotherWriterMakesAndLints) {
    ASSERT_TRUE(SaveClimatFile({climattest::SampleDocument()}, Path()));
    const auto lint = RunProgram({"xmllint", "--noout", DiskPath()});
    EXPECT_TRUE(lint.ran && lint.exitCode == 0) << lint.errors;
    // The script reads the saved file on its own, so a mistake shared by this writer and this
    // reader would still show.
    const auto check =
        RunProgram({"/usr/bin/python3", KEST_CLIMATE_TESTS "/climate_expected.py", DiskPath()});
    EXPECT_TRUE(check.ran && check.exitCode == 0) << check.output << check.errors;
    // The exact output is demanded besides the exit code, so a script that ended early without
    // reporting does not pass.
    EXPECT_EQ(check.output, "ok\n");
}

TEST_F(ClimatFile, ASavedListLoadsBackEqual) {
    std::vector<CClimatDocument> list = {climattest::SampleDocument(),
                                         climattest::SampleDocument()};
    // The second document gains another country and a second place in a region that already has
    // one. Both places are new records, so empty lists go through the round trip too.
    list[1].countries[L"Беларусь"][L"Минская область"][L"Минск"] = CClimatData();
    list[1].countries[L"Россия"][L"Московская область"][L"Апрелевка"] = CClimatData();
    ASSERT_TRUE(SaveClimatFile(list, Path()));
    std::vector<CClimatDocument> read;
    ASSERT_TRUE(LoadClimatFile(read, Path()));
    EXPECT_EQ(read, list);
    // Saving over an existing file.
    list.pop_back();
    // The shorter list must replace the longer file completely. The variable read still holds two
    // documents here, so the load also has to replace its content, not add to it.
    ASSERT_TRUE(SaveClimatFile(list, Path()));
    ASSERT_TRUE(LoadClimatFile(read, Path()));
    EXPECT_EQ(read, list);
}

TEST_F(ClimatFile, AFileMadeByAnotherWriterLoads) {
    // The opposite direction: the script writes the file and the loader must arrive at the sample
    // document.
    const auto write = RunProgram({"/usr/bin/python3", KEST_CLIMATE_TESTS "/climate_expected.py",
                                   "--write", (folder / "expected.xml").string()});
    ASSERT_TRUE(write.ran && write.exitCode == 0) << write.errors;
    std::vector<CClimatDocument> read;
    ASSERT_TRUE(LoadClimatFile(read, folder.Wide("expected.xml")));
    EXPECT_EQ(read, std::vector<CClimatDocument>{climattest::SampleDocument()});
}

TEST_F(ClimatFile, TheDataFolderHoldsOneDocument) {
    std::vector<CClimatDocument> read;
    ASSERT_TRUE(LoadClimatFile(
        read, CString(platform::Utf8ToWide(KEST_PLAN_DATA "/Климатические условия.xml").c_str())));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_FALSE(read[0].countries.empty());
}

TEST_F(ClimatFile, WhatCannotBeReadLeavesTheListAsItWas) {
    const std::vector<CClimatDocument> before = {climattest::SampleDocument()};
    std::vector<CClimatDocument> list = before;
    // Cleared first, so that the text compared below is only what this load printed.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(LoadClimatFile(list, Path()));
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНе найден файл с климатическими условиями: " + std::wstring(Path()));
    EXPECT_EQ(list, before);
    EXPECT_FALSE(LoadClimatFile(list, folder.Wide("")));  // a folder is no file
    // Empty text, an unclosed root, no markup at all and a root of another name. The list must
    // keep its earlier content in each case, which is why it starts out filled.
    for (const char* text : {"", "<root>", "not xml", "<other><n-doc name=\"Д\"/></other>"}) {
        Write(text);
        EXPECT_FALSE(LoadClimatFile(list, Path())) << text;
        EXPECT_EQ(list, before) << text;
    }
}

TEST_F(ClimatFile, MalformedLevelsEndTheirReading) {
    // Expected counts follow the first country and its first region. In the second case Р1 counts,
    // the nameless region stops the search before Р2, and Б is still read: two countries, one
    // region. In the fourth, П0 with its empty climate stays and П1 follows: two places. In the
    // last, only Р3 of the later country is left.
    const struct {
        const char* name;
        std::string countries;
        bool loads;
        std::size_t countryCount;
        std::size_t regionCount;  // of the first country
        std::size_t placeCount;   // of its first region
    } cases[] = {
        {"a country without name fails the document", "<country name=\"А\"/><country name=\"\"/>",
         false, 0, 0, 0},
        {"a region without name ends its country's regions",
         "<country name=\"А\"><region name=\"Р1\"/><region name=\"\"/><region name=\"Р2\"/>"
         "</country><country name=\"Б\"/>",
         true, 2, 1, 0},
        {"a place without name ends its region's places",
         "<country name=\"А\"><region name=\"Р1\">" + Place("П1") + "<city name=\"\"/>" +
             Place("П2") + "</region></country>",
         true, 1, 1, 1},
        {"an incomplete place keeps what it held and the next is read",
         "<country name=\"А\"><region name=\"Р1\"><city name=\"П0\"><climat/></city>" +
             Place("П1") + "</region></country>",
         true, 1, 1, 2},
        {"a repeated country replaces the earlier",
         "<country name=\"А\"><region name=\"Р1\"/><region name=\"Р2\"/></country>"
         "<country name=\"А\"><region name=\"Р3\"/></country>",
         true, 1, 1, 0},
    };
    for (const auto& c : cases) {
        WriteDocument(c.countries);
        std::vector<CClimatDocument> list;
        EXPECT_EQ(LoadClimatFile(list, Path()), c.loads) << c.name;
        if (!c.loads) {
            // The failed document is not added, not even with the country read before the nameless
            // one.
            EXPECT_TRUE(list.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(list.size(), 1u) << c.name;
        const CClimatCountries& countries = list[0].countries;
        ASSERT_EQ(countries.size(), c.countryCount) << c.name;
        const CClimatRegions& regions = countries.begin()->second;
        ASSERT_EQ(regions.size(), c.regionCount) << c.name;
        // With no regions there is no first one to look into, and begin() must not be
        // dereferenced.
        if (c.regionCount > 0) {
            EXPECT_EQ(regions.begin()->second.size(), c.placeCount) << c.name;
        }
    }
}

// The climate ends after its first list, so the reader stops at the next field it needs. The load
// still succeeds, and the place holds what came before the gap.
TEST_F(ClimatFile, APlaceReadToItsGapKeepsTheFieldsBeforeIt) {
    WriteDocument(
        "<country name=\"А\"><region name=\"Р\"><city name=\"П\"><climat>"
        "<max-cold-day-t><mcd-item prov=\"0,98\">-35</mcd-item></max-cold-day-t>"
        "</climat></city></region></country>");
    std::vector<CClimatDocument> list;
    ASSERT_TRUE(LoadClimatFile(list, Path()));
    const CClimatData& place = list[0].countries.at(L"А").at(L"Р").at(L"П");
    EXPECT_DOUBLE_EQ(FindProvValue(place.maxColdDayT, 0.98), -35);
    // The months were never reached; these twelve are the ones a new record starts with.
    EXPECT_EQ(place.mouthClimat.size(), 12u);
}

// Reading stops at the nameless document, so the third is never reached. The call reports failure
// although the list now holds the first.
TEST_F(ClimatFile, DocumentsBeforeANamelessOneStay) {
    Write("<root><n-doc name=\"Первый\"/><n-doc name=\"\"/><n-doc name=\"Третий\"/></root>");
    std::vector<CClimatDocument> list;
    EXPECT_FALSE(LoadClimatFile(list, Path()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, L"Первый");
    // The list still holds one document from the load above and must come out empty: once the root
    // is accepted, the old content is gone even if the load fails.
    Write("<root><n-doc name=\"\"/></root>");
    EXPECT_FALSE(LoadClimatFile(list, Path()));
    EXPECT_TRUE(list.empty());
    // A valid root without documents counts as a failure too.
    Write("<root/>");
    EXPECT_FALSE(LoadClimatFile(list, Path()));
}

// Documents form a plain list, whereas a repeated country replaces the earlier one.
TEST_F(ClimatFile, DocumentsOfOneNameAreBothKept) {
    Write("<root><n-doc name=\"Д\"/><n-doc name=\"Д\"/></root>");
    std::vector<CClimatDocument> list;
    ASSERT_TRUE(LoadClimatFile(list, Path()));
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(ClimatFile, SavingIntoAMissingFolderFailsAndWritesNothing) {
    EXPECT_FALSE(SaveClimatFile({climattest::SampleDocument()}, folder.Wide("нет/файл.xml")));
    // The folder must not have been created on the way, and without it there can be no file
    // either.
    EXPECT_FALSE(std::filesystem::exists(folder / "нет"));
}
