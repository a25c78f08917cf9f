// Another program's subclass inside an object (before, between or after the CAD program's
// own) is passed over: the object's groups are read as if it were not there, and the save
// writes it back where it stood. A version without markers gets none of it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/Line.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

// Each pair becomes two lines, the code and then the value, as DXF text lays out its groups: {0,
// "EOF"} gives "0\nEOF\n".
std::string Text(const Pairs& pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

Pairs Join(std::initializer_list<Pairs> parts) {
    Pairs joined;
    for (const Pairs& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The saved groups are compared with these as text, so the values have to be spelled the way the
// save writes them: "1.0", not "1".
const Pairs kEntity = {{100, "AcDbEntity"}, {8, "0"}, {62, "2"}};
const Pairs kLine = {{100, "AcDbLine"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"},
                     {11, "3.0"},       {21, "4.0"}, {31, "0.0"}};
// Its groups 10, 20 and 30 carry the same codes as the line's start point. If the reader took them
// for the line's own, the start would come out as (9, 9, 9) instead of (1, 2, 0).
const Pairs kForeign = {
    {100, "KestForeignData"}, {1, "hello"}, {40, "2.5"}, {10, "9.0"}, {20, "9.0"}, {30, "9.0"}};
const Pairs kOther = {{100, "OtherApp"}, {90, "7"}};
const Pairs kXData = {{1001, "KEST"}, {1000, "x"}};

// A drawing of one line whose groups after its handle are `groups`.
std::string LineDrawing(const Pairs& groups) {
    // The handle 2A is the one OnlyLine looks up, so the two must change together.
    return Text({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {5, "2A"}}) + Text(groups) +
           Text({{0, "ENDSEC"}, {0, "EOF"}});
}

// The saved line's groups after its handle and owner.
Pairs SavedLine(AcDbDatabase& database, const dbtest::TempFolder& folder,
                AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT) {
    const auto file = folder / "saved.dxf";
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str(), false, version), Acad::eOk);
    platform::db::DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(kest::testing::ReadBytes(file), pairs, error));
    Pairs line;
    bool mine = false;
    for (const platform::db::DxfPair& pair : pairs) {
        // Each group 0 starts a new object, so this both enters the line and leaves it at whatever
        // follows.
        if (pair.code == 0) mine = pair.text == "LINE";
        // The handle and owner are dropped because the groups passed to LineDrawing hold neither;
        // what remains can be compared with them directly.
        if (mine && pair.code != 0 && pair.code != 5 && pair.code != 330)
            line.emplace_back(pair.code, pair.text);
    }
    return line;
}

// The line is returned open for read and the caller must close it. The result is null when the
// handle leads to no object or to one that is not a line.
AcDbLine* OnlyLine(AcDbDatabase& database) {
    AcDbObjectId id;
    database.getAcDbObjectId(id, false, AcDbHandle(0x2A));
    AcDbLine* line = nullptr;
    return acdbOpenObject(line, id, AcDb::kForRead) == Acad::eOk ? line : nullptr;
}

struct ForeignCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores
    // only.
    const char* where;
    Pairs groups;
};

class ForeignSubclass : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignSubclass, IsPassedOverOnReadingAndWrittenBackWhereItStood) {
    AcDbDatabase database(false);
    ASSERT_EQ(platform::db::ReadDxfText(database, LineDrawing(GetParam().groups)), Acad::eOk)
        << database.lastFileError();
    EXPECT_TRUE(database.readWarnings().empty());
    AcDbLine* line = OnlyLine(database);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
    EXPECT_EQ(line->colorIndex(), 2);
    // OnlyLine left the line open, so it is closed before the drawing is saved.
    line->close();

    dbtest::TempFolder folder;
    // The lists are compared whole and in order, so a foreign subclass that is kept but moved to
    // another place fails here too.
    EXPECT_EQ(SavedLine(database, folder), GetParam().groups);
    // The second drawing is read from the first one's save, which shows that the written form can
    // be read back with the same result. SavedLine then writes over that file, which has been read
    // by this time.
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(dbtest::Wide(folder / "saved.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(SavedLine(again, folder), GetParam().groups) << "a second save changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ForeignSubclass,
    ::testing::Values(ForeignCase{"BeforeTheEntity", Join({kForeign, kEntity, kLine})},
                      ForeignCase{"BetweenEntityAndLine", Join({kEntity, kForeign, kLine})},
                      ForeignCase{"TwoInARow", Join({kEntity, kForeign, kOther, kLine})},
                      ForeignCase{"AfterTheLast", Join({kEntity, kLine, kForeign})},
                      ForeignCase{"EverywhereWithXData",
                                  Join({kOther, kEntity, kForeign, kLine, kOther, kXData})}),
    [](const auto& info) { return std::string(info.param.where); });

// Without the 100 markers nothing would tell where a foreign subclass begins, and its 10, 20 and
// 30 would read as a second start point. The expected list therefore has one set of point groups,
// no 100, and none of the foreign 1, 40 and 90.
TEST(ForeignSubclass, StaysOutOfAVersionWithoutMarkers) {
    AcDbDatabase database(false);
    ASSERT_EQ(
        platform::db::ReadDxfText(database, LineDrawing(Join({kEntity, kForeign, kLine, kOther}))),
        Acad::eOk);
    dbtest::TempFolder folder;
    EXPECT_EQ(SavedLine(database, folder, AcDb::kDHL_1009), (Pairs{{8, "0"},
                                                                   {62, "2"},
                                                                   {10, "1.0"},
                                                                   {20, "2.0"},
                                                                   {30, "0.0"},
                                                                   {11, "3.0"},
                                                                   {21, "4.0"},
                                                                   {31, "0.0"}}));
}

}  // namespace
