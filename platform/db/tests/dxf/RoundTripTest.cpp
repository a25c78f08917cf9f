/*
 * Saves a drawing to DXF in a temporary folder and checks what comes back, either by reading it
 * into a fresh database or by scanning its raw pairs. Handles tie the two sides together: an
 * object read back is looked up by the handle it was saved with. The foreign-entity test edits the
 * saved text before reading it, and another test feeds in input that has to be refused. Saving and
 * reading use ASSERT where later steps depend on them, so a failed step ends the test before its
 * missing results are used.
 */
#include <fstream>
#include <set>

#include "platform/db/filing/DxfPair.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tests/RecordingFiler.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

using platform::db::DatabaseAccess;

// The objects a save writes: everything that is there and not erased, by handle.
std::map<AcDbHandle, const AcDbObject*> SavedObjects(const AcDbDatabase& db) {
    // The map borrows its pointers from the database, so it must not outlive `db`.
    std::map<AcDbHandle, const AcDbObject*> objects;
    for (const auto& [handle, stub] : DatabaseAccess::stubs(db))
        if (stub.hasObject() && !stub.isErased()) objects[handle] = stub.object();
    return objects;
}

class RoundTrip : public dbtest::DrawingTest {};

TEST_F(RoundTrip, ADrawingReadBackEqualsTheSavedOneObjectByObject) {
    dbtest::BuildSample(*db);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "sample.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);

    // `false` leaves out the default drawing: readDwgFile needs a database without contents of its
    // own.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk)
        << platform::WideToUtf8(back.lastFileError());
    const auto saved = SavedObjects(*db);
    const auto read = SavedObjects(back);
    // Equal counts, with each saved handle found below, also rule out extra objects in the copy.
    ASSERT_EQ(saved.size(), read.size());
    for (const auto& [handle, object] : saved) {
        SCOPED_TRACE(platform::WideToUtf8(platform::db::HandleText(handle)) + " " +
                     platform::WideToUtf8(object->isA()->name()));
        // An ASSERT, because `at` on the next line would throw for a missing handle.
        ASSERT_EQ(read.count(handle), 1u);
        const AcDbObject* copy = read.at(handle);
        EXPECT_EQ(copy->isA(), object->isA());
        EXPECT_EQ(dbtest::Difference(dbtest::Record(*object), dbtest::Record(*copy)), "");
    }
    EXPECT_EQ(platform::db::DatabaseAccess::header(back).pdmode, 35);
    // Compared by handle, since object ids belong to one database and differ between the two.
    EXPECT_EQ(back.clayer().handle(), db->clayer().handle());
    EXPECT_TRUE(platform::db::DatabaseAccess::summary(back) ==
                platform::db::DatabaseAccess::summary(*db));
    // The seed may grow on reading but not shrink, or a new object could be given a handle already
    // in use.
    EXPECT_GE(back.handseed(), db->handseed());
}

TEST_F(RoundTrip, ASecondSaveWritesTheSameFile) {
    dbtest::BuildSample(*db);
    dbtest::TempFolder folder;
    const std::wstring first = dbtest::Wide(folder / "first.dxf");
    const std::wstring second = dbtest::Wide(folder / "second.dxf");
    ASSERT_EQ(db->saveAs(first.c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(first.c_str()), Acad::eOk);
    ASSERT_EQ(back.saveAs(second.c_str()), Acad::eOk);
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(second.c_str()), Acad::eOk);
    const std::wstring third = dbtest::Wide(folder / "third.dxf");
    ASSERT_EQ(again.saveAs(third.c_str()), Acad::eOk);
    // The second and third files are compared, not the first: what is tested is that a drawing
    // once read and saved no longer changes.
    EXPECT_TRUE(kest::testing::ReadBytes(folder / "second.dxf") ==
                kest::testing::ReadBytes(folder / "third.dxf"));
}

TEST_F(RoundTrip, HandlesAreUniqueAndTheSeedLiesAboveTheLargest) {
    dbtest::BuildSample(*db);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "handles.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    platform::db::DxfPairs pairs;
    std::wstring error;
    ASSERT_TRUE(
        platform::db::ReadDxfPairs(kest::testing::ReadBytes(folder / "handles.dxf"), pairs, error));
    std::set<std::string> handles;
    AcDbHandle largest;
    AcDbHandle seed;
    // Stopping one short keeps `pairs[i + 1]` in range; written as `i + 1 < size`, it also holds
    // for an empty list, where `size - 1` would wrap around.
    for (size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (pairs[i].code == 9 && pairs[i].text == "$HANDSEED")
            platform::db::ParseHandle(platform::Utf8ToWide(pairs[i + 1].text), seed);
        // A handle stands in group 5, or 105 for a dimension style. A pair right after a group 9
        // is a header variable's value: in 9 `$HANDSEED`, 5 `2F`, the `2F` is the seed and must
        // not count as an object's handle. The index test keeps `i - 1` from wrapping at the first
        // pair.
        if ((pairs[i].code == 5 || pairs[i].code == 105) && pairs[i > 0 ? i - 1 : 0].code != 9) {
            EXPECT_TRUE(handles.insert(pairs[i].text).second)
                << "handle " << pairs[i].text << " twice";
            AcDbHandle handle;
            platform::db::ParseHandle(platform::Utf8ToWide(pairs[i].text), handle);
            largest = std::max(largest, handle);
        }
    }
    // Strictly greater, as the seed is the next handle to be given out.
    EXPECT_GT(seed, largest);
    // Keeps the test from passing on a scan that found few handles or none.
    EXPECT_GT(handles.size(), 40u);
}

TEST_F(RoundTrip, ReadingRefusesWhatIsNoDrawingAndADatabaseInUse) {
    dbtest::TempFolder folder;
    kest::testing::WriteBytes(folder / "not.dxf", "hello\nworld\n");
    AcDbDatabase empty(false);
    EXPECT_EQ(empty.readDwgFile(dbtest::Wide(folder / "missing.dxf").c_str()), Acad::eFileNotFound);
    EXPECT_EQ(empty.readDwgFile(dbtest::Wide(folder / "not.dxf").c_str()),
              Acad::eDwgNotRecoverable);
    EXPECT_FALSE(empty.lastFileError().empty());
    // The same file gave eDwgNotRecoverable above, so this code shows that the database is
    // refused, not the contents.
    EXPECT_EQ(db->readDwgFile(dbtest::Wide(folder / "not.dxf").c_str()), Acad::eInvalidInput);
}

TEST_F(RoundTrip, KindsOfOtherProgramsAreKeptAsTheyCame) {
    dbtest::TempFolder folder;
    const std::wstring first = dbtest::Wide(folder / "first.dxf");
    ASSERT_EQ(db->saveAs(first.c_str()), Acad::eOk);
    std::string text = kest::testing::ReadBytes(folder / "first.dxf");
    // The end of the section just before OBJECTS, so the insertion becomes that section's last
    // entity. The match depends on the writer's CRLF line ends and padded group codes.
    const std::string marker = "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nOBJECTS";
    const size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos);
    text.insert(
        at,
        "  0\r\nMTEXT\r\n  5\r\nFF00\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n"
        "100\r\nAcDbMText\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n  1\r\nмноготекст\r\n"
        "1001\r\nOTHER_APP\r\n1000\r\nx\r\n");
    kest::testing::WriteBytes(folder / "foreign.dxf", text);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "foreign.dxf").c_str()), Acad::eOk)
        << platform::WideToUtf8(back.lastFileError());
    // The inserted text names OTHER_APP only in its extended data, so reading has to register the
    // application itself.
    EXPECT_FALSE(
        platform::db::FindRecord(&back, platform::db::TableKind::kRegApp, L"OTHER_APP").isNull());
    ASSERT_EQ(back.saveAs(dbtest::Wide(folder / "again.dxf").c_str()), Acad::eOk);
    const std::string again = kest::testing::ReadBytes(folder / "again.dxf");
    // Type and handle are matched as one run, so an MTEXT saved under a new handle would fail.
    EXPECT_NE(again.find("MTEXT\r\n  5\r\nFF00"), std::string::npos);
    EXPECT_NE(again.find("многотекст"), std::string::npos);
}

}  // namespace
