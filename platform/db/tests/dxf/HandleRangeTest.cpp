// Handles a file spoils: an object under the last handle of the range, and a pointer that
// names no object. The drawing read and saved twice comes back the same, and new objects
// still get handles of their own.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/tables/Dictionary.h"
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

TEST_F(HandleRange, APointerThatNamesNoObjectIsSavedAsNoPointer) {
    DxfPairs pairs = PairsOf(Saved(*db, folder, "sample.dxf"));
    // The model layout's last active viewport: a handle no object has.
    bool inLayout = false;
    for (auto at = pairs.begin(); at != pairs.end(); ++at) {
        if (at->code == 0) inLayout = at->text == "LAYOUT";
        if (inLayout && at->code == 100 && at->text == "AcDbLayout") {
            while (at->code != 330) ++at;
            pairs.insert(at + 1, {331, "ABCDE"});
            break;
        }
    }
    const DxfPairs saved = PairsOf(SavedTwice(platform::db::WriteDxfPairs(pairs)));
    EXPECT_FALSE(Holds(saved, 331, "ABCDE"));
    EXPECT_FALSE(Holds(saved, 331, "0"));
}

}  // namespace
