// Handles a file spoils: an object under the last handle of the range, a pointer that names
// no object, handles the reader gave afresh before the file named them, and a layout and block
// record that name objects the save leaves out. The drawing read and saved twice comes back the
// same, and new objects still get handles of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/Open.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

using platform::db::DxfPairs;

constexpr const char* kLastHandle = "FFFFFFFFFFFFFFFF";

std::string Saved(AcDbDatabase& database, const dbtest::TempFolder& folder, const char* name) {
    const auto file = folder / name;
    EXPECT_EQ(database.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    return kest::testing::ReadBytes(file);
}

DxfPairs PairsOf(const std::string& text) {
    DxfPairs pairs;
    std::wstring error;
    EXPECT_TRUE(platform::db::ReadDxfPairs(text, pairs, error)) << error;
    return pairs;
}

// Whether any group of `code` holds `value`.
bool Holds(const DxfPairs& pairs, int code, const std::string& value) {
    for (const auto& pair : pairs)
        if (pair.code == code && pair.text == value) return true;
    return false;
}

class HandleRange : public dbtest::DrawingTest {
protected:
    // Reads `text`, saves it, reads that and saves again: both saves must be alike.
    std::string SavedTwice(const std::string& text) {
        AcDbDatabase first(false);
        EXPECT_EQ(platform::db::ReadDxfText(first, text), Acad::eOk) << first.lastFileError();
        const std::string once = Saved(first, folder, "once.dxf");
        AcDbDatabase second(false);
        EXPECT_EQ(platform::db::ReadDxfText(second, once), Acad::eOk) << second.lastFileError();
        EXPECT_EQ(Saved(second, folder, "twice.dxf"), once);
        return once;
    }

    dbtest::TempFolder folder;
};

TEST_F(HandleRange, AnObjectUnderTheLastHandleLeavesNewObjectsHandlesOfTheirOwn) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    AcDbObjectId recordId;
    ASSERT_EQ(named->setAt(L"KEST_LAST", record, recordId), Acad::eOk);
    record->close();
    named->close();
    // The record and every pointer to it renumbered to the last handle.
    const std::string old = platform::WideToUtf8(platform::db::HandleText(recordId.handle()));
    DxfPairs pairs = PairsOf(Saved(*db, folder, "sample.dxf"));
    for (auto& pair : pairs)
        if ((pair.code == 5 || pair.code == 350 || pair.code == 360) && pair.text == old)
            pair.text = kLastHandle;
    const std::string text = platform::db::WriteDxfPairs(pairs);

    const DxfPairs saved = PairsOf(SavedTwice(text));
    EXPECT_TRUE(Holds(saved, 5, kLastHandle));
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, text), Acad::eOk);
    for (int i = 0; i < 3; ++i) {
        auto* added = new AcDbXrecord;
        AcDbObjectId id;
        ASSERT_EQ(read.addAcDbObject(id, added), Acad::eOk);
        added->close();
        EXPECT_FALSE(id.handle().isNull());
        AcDbObjectId found;
        ASSERT_EQ(read.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
        EXPECT_EQ(found, id) << "handle "
                             << platform::WideToUtf8(platform::db::HandleText(id.handle()));
    }
}

// The drawing with its model layout's last active viewport at `handle`, which no object has.
std::string WithViewportPointer(DxfPairs pairs, const char* handle) {
    bool inLayout = false;
    for (auto at = pairs.begin(); at != pairs.end(); ++at) {
        if (at->code == 0) inLayout = at->text == "LAYOUT";
        if (inLayout && at->code == 100 && at->text == "AcDbLayout") {
            while (at->code != 330) ++at;
            pairs.insert(at + 1, {331, handle});
            break;
        }
    }
    return platform::db::WriteDxfPairs(pairs);
}

// The value of the header's handle seed.
std::string HandleSeed(const DxfPairs& pairs) {
    const auto name = std::find_if(pairs.begin(), pairs.end(), [](const auto& pair) {
        return pair.code == 9 && pair.text == "$HANDSEED";
    });
    return name != pairs.end() && name + 1 != pairs.end() ? name[1].text : "";
}

TEST_F(HandleRange, APointerThatNamesNoObjectIsSavedAsNoPointer) {
    const DxfPairs saved = PairsOf(
        SavedTwice(WithViewportPointer(PairsOf(Saved(*db, folder, "sample.dxf")), "ABCDE")));
    EXPECT_FALSE(Holds(saved, 331, "ABCDE"));
    EXPECT_FALSE(Holds(saved, 331, "0"));
}

// Only the dangling pointer took the last handle: the saved seed tells other readers that the
// handles above the objects' are free, as the next read of that save does.
TEST_F(HandleRange, APointerToTheLastHandleThatNamesNoObjectLeavesTheSeedFree) {
    const DxfPairs sample = PairsOf(Saved(*db, folder, "sample.dxf"));
    const DxfPairs saved = PairsOf(SavedTwice(WithViewportPointer(sample, kLastHandle)));
    EXPECT_FALSE(Holds(saved, 331, kLastHandle));
    EXPECT_EQ(HandleSeed(saved), HandleSeed(sample));
}

// The groups of the object of `type` that holds the pair (`code`, `value`), up to the next.
DxfPairs ObjectHolding(const DxfPairs& pairs, const std::string& type, int code,
                       const std::string& value) {
    for (auto start = pairs.begin(); start != pairs.end(); ++start) {
        if (start->code != 0 || start->text != type) continue;
        auto end = std::find_if(start + 1, pairs.end(), [](const auto& p) { return p.code == 0; });
        if (std::any_of(start, end,
                        [&](const auto& p) { return p.code == code && p.text == value; }))
            return DxfPairs(start, end);
    }
    return {};
}

// The text of the last group of `code`.
std::string Last(const DxfPairs& pairs, int code) {
    for (auto at = pairs.rbegin(); at != pairs.rend(); ++at)
        if (at->code == code) return at->text;
    return {};
}

// Paper space names its layout and that layout names it, in the first save already, where
// the layout the file gave it stands among the blocks, without a name: it joins the layouts
// under a free one.
TEST_F(HandleRange, PaperSpaceAndItsLayoutNameEachOtherWhereTheFileLinkedALayoutNotSaved) {
    const DxfPairs file = {
        {0, "SECTION"},      {2, "TABLES"}, {0, "TABLE"},  {2, "BLOCK_RECORD"}, {0, "BLOCK_RECORD"},
        {2, "*Paper_Space"}, {340, "1E"},   {0, "ENDTAB"}, {0, "ENDSEC"},       {0, "SECTION"},
        {2, "BLOCKS"},       {0, "LAYOUT"}, {5, "1E"},     {0, "ENDSEC"},       {0, "EOF"}};
    const DxfPairs saved = PairsOf(SavedTwice(platform::db::WriteDxfPairs(file)));
    const DxfPairs paper = ObjectHolding(saved, "BLOCK_RECORD", 2, "*Paper_Space");
    ASSERT_FALSE(paper.empty());
    const DxfPairs layout = ObjectHolding(saved, "LAYOUT", 5, Last(paper, 340));
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(Last(layout, 330), Last(paper, 5));
    const auto entry = std::find_if(saved.begin(), saved.end(), [](const auto& p) {
        return p.code == 3 && p.text == "Layout1";
    });
    ASSERT_NE(entry, saved.end());
    EXPECT_EQ((entry + 1)->text, Last(paper, 340)) << "the layout dictionary's entry";
}

// A file without tables: model space and its table are made as the entities are read, under
// handles the file goes on to give its own entities.
TEST_F(HandleRange, AnObjectMadeWhileReadingYieldsItsHandleToTheFilesObject) {
    const std::string text = platform::db::WriteDxfPairs({{0, "SECTION"},
                                                          {2, "ENTITIES"},
                                                          {0, "LINE"},
                                                          {5, "1"},
                                                          {8, "0"},
                                                          {0, "CIRCLE"},
                                                          {5, "2"},
                                                          {8, "0"},
                                                          {40, "1"},
                                                          {0, "ENDSEC"},
                                                          {0, "EOF"}});
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, text), Acad::eOk) << read.lastFileError();
    for (const auto& [handle, kind] :
         {std::pair{L"1", AcDbLine::desc()}, {L"2", AcDbCircle::desc()}}) {
        AcDbObjectId id;
        ASSERT_EQ(read.getAcDbObjectId(id, false, AcDbHandle(handle)), Acad::eOk);
        EXPECT_EQ(id.objectClass(), kind);
    }
    SavedTwice(text);
}

// The block table record made for a block read before any table takes a handle the material
// dictionary goes on to name, for an object the file lacks: the entry names no object, so the
// drawing gets its default material, not the block's record.
TEST_F(HandleRange, AnEntryNamingAHandleGivenAfreshNamesNoObjectOfTheReaders) {
    const std::string text =
        platform::db::WriteDxfPairs({{0, "SECTION"},       {2, "BLOCKS"},
                                     {0, "BLOCK"},         {2, "*Model_Space"},
                                     {0, "ENDBLK"},        {0, "ENDSEC"},
                                     {0, "SECTION"},       {2, "OBJECTS"},
                                     {0, "DICTIONARY"},    {5, "A"},
                                     {330, "0"},           {100, "AcDbDictionary"},
                                     {3, "ACAD_MATERIAL"}, {350, "E"},
                                     {0, "DICTIONARY"},    {5, "E"},
                                     {330, "A"},           {100, "AcDbDictionary"},
                                     {3, "Global"},        {350, "2"},
                                     {0, "ENDSEC"},        {0, "EOF"}});
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, text), Acad::eOk) << read.lastFileError();
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(read.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId materialsId;
    EXPECT_EQ(named->getAt(platform::db::kMaterialDictionary, materialsId), Acad::eOk);
    named->close();
    AcDbDictionary* materials = nullptr;
    ASSERT_EQ(acdbOpenObject(materials, materialsId, AcDb::kForRead), Acad::eOk);
    AcDbObjectId global;
    EXPECT_EQ(materials->getAt(L"Global", global), Acad::eOk);
    materials->close();
    EXPECT_EQ(global.objectClass(), AcDbMaterial::desc());
    AcDbObjectId named2;
    EXPECT_EQ(read.getAcDbObjectId(named2, false, AcDbHandle(L"2")), Acad::eUnknownHandle);
    SavedTwice(text);
}

// An entry whose object the file lacks is told apart by its look-up, so that its reader learns it
// points to nothing; it is no entry to anything else, and the save leaves it out.
TEST_F(HandleRange, AnEntryNamingNoObjectIsFoundButOpensNothing) {
    const std::string text = platform::db::WriteDxfPairs({{0, "SECTION"},
                                                          {2, "BLOCKS"},
                                                          {0, "BLOCK"},
                                                          {2, "*Model_Space"},
                                                          {0, "ENDBLK"},
                                                          {0, "ENDSEC"},
                                                          {0, "SECTION"},
                                                          {2, "OBJECTS"},
                                                          {0, "DICTIONARY"},
                                                          {5, "A"},
                                                          {330, "0"},
                                                          {100, "AcDbDictionary"},
                                                          {3, "APP_DATA"},
                                                          {350, "FFFF1"},
                                                          {0, "ENDSEC"},
                                                          {0, "EOF"}});
    AcDbDatabase read(false);
    ASSERT_EQ(platform::db::ReadDxfText(read, text), Acad::eOk) << read.lastFileError();
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(read.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId entry;
    EXPECT_EQ(named->getAt(L"APP_DATA", entry), Acad::eUnknownHandle);
    EXPECT_FALSE(entry.isNull());
    EXPECT_FALSE(named->has(L"APP_DATA"));
    named->close();
    AcDbObject* object = nullptr;
    EXPECT_NE(acdbOpenObject(object, entry, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(Holds(PairsOf(SavedTwice(text)), 3, "APP_DATA"));
}

}  // namespace
