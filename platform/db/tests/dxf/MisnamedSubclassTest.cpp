// A subclass marker of a name that is none of the CAD program's, standing where one of the
// layer's subclasses belongs, is read as that subclass, as readers that take subclasses by
// their place do; the save writes the right name. Where the subclass's own marker follows,
// the other one is not taken for it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/Line.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

// Runs a one-line DXF drawing through the reader and checks its warnings and, in the parameterized
// test, the groups that a save writes back. Text puts each group code and its value on lines of
// their own, and LineDrawing sets the test's groups inside an ENTITIES section. SavedLine goes the
// other way, from the database through a saved file to pairs again, so that what went in and what
// came out compare as lists of the same type.
std::string Text(const Pairs& pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// A drawing of one line whose groups after its handle are `groups`.
std::string LineDrawing(const Pairs& groups) {
    return Text({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {5, "2A"}}) + Text(groups) +
           Text({{0, "ENDSEC"}, {0, "EOF"}});
}

// The saved line's groups after its handle.
Pairs SavedLine(AcDbDatabase& database, const dbtest::TempFolder& folder) {
    const auto file = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error));
    Pairs line;
    bool mine = false;
    for (const platform::db::DxfPair& pair : pairs) {
        // Each group 0 starts a new object and decides the flag afresh: LINE turns it on, and the
        // next group 0, such as ENDSEC, turns it off.
        if (pair.code == 0) mine = pair.text == "LINE";
        // The handle (5) and the owner (330) are left out, which leaves the groups that the test
        // itself supplied to compare.
        if (mine && pair.code != 0 && pair.code != 5 && pair.code != 330)
            line.emplace_back(pair.code, pair.text);
    }
    return line;
}

class MisnamedSubclass : public ::testing::TestWithParam<std::string> {};

TEST_P(MisnamedSubclass, StandingForTheEntitysIsReadAsItAndSavedUnderItsName) {
    AcDbDatabase database(false);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    // The parameter stands first, where AcDbEntity belongs, while AcDbLine keeps its name; so one
    // marker is replaced and one warning is due.
    const std::string file = LineDrawing({{100, GetParam()},
                                          {8, "0"},
                                          {62, "2"},
                                          {100, "AcDbLine"},
                                          {10, "1.0"},
                                          {20, "2.0"},
                                          {30, "0.0"},
                                          {11, "3.0"},
                                          {21, "4.0"},
                                          {31, "0.0"}});
    ASSERT_EQ(platform::db::ReadDxfText(database, file), Acad::eOk) << database.lastFileError();
    // Fatal on a mismatch, because the next line indexes the first warning.
    ASSERT_EQ(database.readWarnings().size(), 1u);
    EXPECT_NE(database.readWarnings()[0].find(L"read as AcDbEntity"), std::wstring::npos);
    dbtest::TempFolder folder;
    const Pairs saved = SavedLine(database, folder);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Values compare as text and in order, so a real saved as "1" instead of "1.0" would fail here
    // too.
    EXPECT_EQ(saved, (Pairs{{100, "AcDbEntity"},
                            {8, "0"},
                            {62, "2"},
                            {100, "AcDbLine"},
                            {10, "1.0"},
                            {20, "2.0"},
                            {30, "0.0"},
                            {11, "3.0"},
                            {21, "4.0"},
                            {31, "0.0"}}));
}

// Tests are named by index, since GoogleTest allows no spaces or control characters in a test
// name: the second value, a single space, runs as Name1.
INSTANTIATE_TEST_SUITE_P(Names, MisnamedSubclass,
                         ::testing::Values("", " ", std::string(300, 'x'), "%%c%%d%%p", "\x01\x7f",
                                           "AcDbEnt\x01ity"),
                         [](const auto& info) { return "Name" + std::to_string(info.index); });

// AcDbEntity comes after KestExtra and its group 90, so nothing needs to be stood in for and the
// read gives no warning.
TEST(MisnamedSubclass, FollowedByTheOwnMarkerIsNotTakenForIt) {
    AcDbDatabase database(false);
    const Pairs groups = {{100, "KestExtra"}, {90, "7"},         {100, "AcDbEntity"}, {8, "0"},
                          {62, "2"},          {100, "AcDbLine"}, {10, "1.0"},         {20, "2.0"},
                          {30, "0.0"},        {11, "3.0"},       {21, "4.0"},         {31, "0.0"}};
    ASSERT_EQ(platform::db::ReadDxfText(database, LineDrawing(groups)), Acad::eOk)
        << database.lastFileError();
    EXPECT_TRUE(database.readWarnings().empty());
}

}  // namespace
