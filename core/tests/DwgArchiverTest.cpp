/*
 * Exercises the archiver as one stream of bytes with a single position: values go in through << or
 * Write and come back through >> or Read, and changing from one to the other starts again at the
 * first byte. Tests that need an archiver put it in the drawing's named objects dictionary and
 * keep it open for write while they stream. Expected layouts come from hex strings in the tests or
 * from a Python script, so the archiver is not checked only against itself. The later tests save
 * the drawing as DXF, read it into a second database and look the object up by its handle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/archive/DwgArchiver.h"
#include "core/tests/PythonOracle.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/ForeignObject.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

using kest::core::CDwgArchiver;

// The cause of the archive failure `action` raised, or -1 when it raised none.
template <class Action>
int ArchiveFailure(Action action) {
    try {
        action();
    } catch (CArchiveException* failure) {
        // The cause is copied first because Delete() frees the exception, which the class library
        // throws by pointer.
        const int cause = failure->m_cause;
        failure->Delete();
        return cause;
    }
    return -1;
}

// Two lower-case digits a byte, high half first, so 0xFE gives "fe"; the expected strings in the
// tests are written the same way.
std::string Hex(const std::vector<BYTE>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (BYTE b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::vector<BYTE> FromHex(const std::string& text) {
    std::vector<BYTE> bytes;
    // Stops while a whole pair is left, so an odd last character, such as the newline a script
    // prints, is dropped; stoi throws on a pair that does not start with a hex digit.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

class DwgArchiverTest : public dbtest::DrawingTest {
protected:
    // Runs again for every test in the process, so rxInit has to bear being called repeatedly; the
    // last test checks that it does.
    DwgArchiverTest() { CDwgArchiver::rxInit(); }

    // A new archiver kept in the named objects dictionary, held open for write.
    void added(AcDbObjectPointer<CDwgArchiver>& archiver, const wchar_t* key = L"KEST_ARCHIVE") {
        archiver.create();
        // The dictionary is closed again when this function returns, while the archiver stays open
        // for the caller. A second archiver in the same drawing needs a key of its own.
        const AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(),
                                                      AcDb::kForWrite);
        EXPECT_EQ(named.openStatus(), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(named->setAt(key, archiver, id), Acad::eOk);
    }

    // All the data bytes, read from the start.
    static std::vector<BYTE> Bytes(CDwgArchiver& archiver) {
        // The 16 spare bytes let a Read that returns more than getLength() announced show up in
        // the size of the result instead of being cut off.
        std::vector<BYTE> bytes(archiver.getLength() + 16);
        BYTE probe = 0;
        // The stream must have been written last or not used since the object was opened; one
        // already being read would go on from where it stood. Empty data has no byte for the probe
        // and ends in an archive exception.
        archiver >> probe;  // turns the stream to reading, from the first byte
        bytes[0] = probe;
        const UINT rest = archiver.Read(bytes.data() + 1, static_cast<UINT>(bytes.size() - 1));
        bytes.resize(rest + 1);
        return bytes;
    }

    AcDbObjectId lineId() { return add(new AcDbLine({0, 0, 0}, {1, 1, 0})); }

    // Both the layout test and the reading test depend on this exact order, since the readers take
    // the values by position. Changing the sequence means changing the extraction below and the
    // script's expectations with it.
    void writeSequence(CDwgArchiver& a, const AcDbObjectId& id) {
        a << static_cast<unsigned char>(0xAB) << static_cast<unsigned short>(0xBEEF) << -2
          << 0xDEADBEEFu << -5L << 7UL << -9LL << 0x0123456789ABCDEFULL << 1.5f << -2.25;
        // The lengths sit on both sides of each change in how a length is stored: 254 is the last
        // to fit the single byte, 255 the first to need a 16-bit count, 65533 the last to fit that
        // and 65534 the first to need 32 bits.
        for (const CString& text : {CString(), CString(L'a', 254), CString(L'b', 255),
                                    CString(L'c', 65533), CString(L'd', 65534), CString(L"Привет")})
            a << text;
        AcDbObjectIdArray ids;
        ids.append(id);
        ids.append(AcDbObjectId::kNull);
        a << id << ids << AcGePoint2d(1, 2) << AcGePoint3d(3, 4, 5)
          << COleDateTime(2024, 5, 17, 13, 45, 30) << COleDateTime(-1.25);
    }

    kest::testing::TempFolder temp;
};

TEST_F(DwgArchiverTest, ValuesAreLaidOutAsTheClassLibraryArchivesThem) {
    const AcDbObjectId line = lineId();
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    writeSequence(*a, line);
    const std::vector<BYTE> bytes = Bytes(*a);
    const auto file = temp.Path() / "archive.bin";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // An object id has no fixed value outside the session, so the script is told the line's handle
    // to compare with.
    const AcDbHandle handle = line.handle();
    EXPECT_EQ(coretest::RunPython("archive_oracle.py",
                                  {"layout", file.string(),
                                   platform::WideToUtf8(platform::db::HandleText(handle))}),
              "ok\n");
    a.close();
}

TEST_F(DwgArchiverTest, ValuesComeBackInTheOrderWritten) {
    const AcDbObjectId line = lineId();
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    writeSequence(*a, line);
    unsigned char u8 = 0;
    unsigned short u16 = 0;
    int i32 = 0;
    unsigned int u32 = 0;
    long l32 = 0;
    unsigned long ul32 = 0;
    long long i64 = 0;
    unsigned long long u64 = 0;
    float f = 0;
    double d = 0;
    *a >> u8 >> u16 >> i32 >> u32 >> l32 >> ul32 >> i64 >> u64 >> f >> d;
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(l32, -5L);
    EXPECT_EQ(ul32, 7UL);
    EXPECT_EQ(i64, -9LL);
    EXPECT_EQ(u64, 0x0123456789ABCDEFULL);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    // The same lengths as in writeSequence; only the length is compared here, the contents are
    // covered by the Cyrillic string and the layout test.
    for (int length : {0, 254, 255, 65533, 65534}) {
        CString text;
        *a >> text;
        EXPECT_EQ(text.GetLength(), length);
    }
    CString cyrillic;
    *a >> cyrillic;
    EXPECT_EQ(cyrillic, CString(L"Привет"));
    AcDbObjectId id;
    AcDbObjectIdArray ids;
    AcGePoint2d p2;
    AcGePoint3d p3;
    COleDateTime date;
    COleDateTime early;
    *a >> id >> ids >> p2 >> p3 >> date >> early;
    EXPECT_EQ(id, line);
    // Stops the test here on a wrong count, because the indexing below would run outside the
    // array.
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], line);
    EXPECT_TRUE(ids[1].isNull());
    EXPECT_EQ(p2, AcGePoint2d(1, 2));
    EXPECT_EQ(p3, AcGePoint3d(3, 4, 5));
    EXPECT_EQ(date.GetYear(), 2024);
    EXPECT_EQ(date.GetMonth(), 5);
    EXPECT_EQ(date.GetDay(), 17);
    EXPECT_EQ(date.GetHour(), 13);
    EXPECT_EQ(date.GetMinute(), 45);
    EXPECT_EQ(date.GetSecond(), 30);
    // In an OLE date the fraction counts forward from midnight even when the day is negative. So
    // -1.25 is one day before 30 December 1899 and a quarter of a day into it: the 29th at 06:00,
    // not the 28th at 18:00.
    EXPECT_EQ(early.GetDay(), 29);
    EXPECT_EQ(early.GetHour(), 6);
    a.close();
}

TEST_F(DwgArchiverTest, StringFormsOfTheShortestLengths) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    *a << CString();
    // The three bytes ff fe ff mark a wide string and the 00 is its length; an empty string has
    // nothing after that.
    EXPECT_EQ(Hex(Bytes(*a)), "fffeff00");
    *a << CString(L'x', 255);
    const std::vector<BYTE> bytes = Bytes(*a);
    // After the mark, ff says that a 16-bit length follows, and ff 00 is 255 with the low byte
    // first. The 255 characters then take two bytes each, 510 in all.
    EXPECT_EQ(Hex({bytes.begin(), bytes.begin() + 6}), "fffeffffff00");
    EXPECT_EQ(bytes.size(), 6u + 510u);
    a.close();
}

TEST_F(DwgArchiverTest, EightBitStringsAreReadInTheAnsiCodePage) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    const std::vector<BYTE> form =
        FromHex(coretest::RunPython("archive_oracle.py", {"ansi", "Выноска"}));
    // Written as raw bytes, because << would store the text in the wide form and the 8-bit branch
    // of the reader would not be reached.
    a->Write(form.data(), static_cast<UINT>(form.size()));
    CString text;
    *a >> text;
    EXPECT_EQ(text, CString(L"Выноска"));
    a.close();
}

TEST_F(DwgArchiverTest, ChangingDirectionRestartsAtTheFirstByte) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    std::vector<BYTE> hundred(100, 0x11);
    a->Write(hundred.data(), 100);
    BYTE first = 0;
    *a >> first;
    std::vector<BYTE> ten(10, 0x22);
    a->Write(ten.data(), 10);
    // The ten bytes land on the front of the hundred and do not cut the rest off: the length stays
    // 100, bytes 0 to 9 become 0x22 and byte 10 is still 0x11.
    EXPECT_EQ(a->getLength(), 100u);
    const std::vector<BYTE> bytes = Bytes(*a);
    EXPECT_EQ(bytes[9], 0x22);
    EXPECT_EQ(bytes[10], 0x11);
    a.close();
}

TEST_F(DwgArchiverTest, ReadingPastTheEnd) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    *a << 1 << 2;
    BYTE buffer[16] = {};
    // Two integers make 8 bytes, so reads of 6 give 6, then the remaining 2, then 0. Read reports
    // a short count, whereas >> raises an exception when the value is not complete.
    EXPECT_EQ(a->Read(buffer, 6), 6u);
    EXPECT_EQ(a->Read(buffer, 6), 2u);
    EXPECT_EQ(a->Read(buffer, 6), 0u);
    int value = 0;
    EXPECT_EQ(ArchiveFailure([&] { *a >> value; }), CArchiveException::endOfFile);
    // A string that promises more characters than the data holds.
    const BYTE promise[] = {0xFF, 0xFE, 0xFF, 0x05, 'a', 0};
    // The write starts at the first byte and leaves the last two of the old 8 in place. The string
    // claims 5 characters, 10 bytes, but only 4 follow its header.
    a->Write(promise, sizeof promise);
    CString text;
    EXPECT_EQ(ArchiveFailure([&] { *a >> text; }), CArchiveException::endOfFile);
    a.close();
}

TEST_F(DwgArchiverTest, PositionAndSeek) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    *a << 1 << 2 << 3;
    EXPECT_EQ(a->getPosition(), 12u);
    int value = 0;
    *a >> value;
    EXPECT_EQ(a->getPosition(), 4u);
    // The offset counts from the current position: 4 bytes were read, 4 more are skipped, and the
    // third integer at byte 8 comes next.
    EXPECT_EQ(a->seek(4), 8);
    *a >> value;
    EXPECT_EQ(value, 3);
    a.close();
}

TEST_F(DwgArchiverTest, TakingAnotherArchiversBytesEmptiesIt) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a, L"A");
    AcDbObjectPointer<CDwgArchiver> b;
    added(b, L"B");
    *b << 7 << 8;
    *a << 1 << *b;
    EXPECT_EQ(b->getLength(), 0u);
    // The other archiver's bytes are appended bare, with no length in front: 1, then 7 and 8, each
    // as four bytes with the low one first.
    EXPECT_EQ(Hex(Bytes(*a)), "010000000700000008000000");
    *b << 9;
    // Unlike <<, this replaces what the archiver held, so only the 9 is left, and the next write
    // starts at the first byte.
    EXPECT_EQ(a->setUData(*b), Acad::eOk);
    EXPECT_EQ(b->getLength(), 0u);
    EXPECT_EQ(Hex(Bytes(*a)), "09000000");
    // The taken data still grows.
    std::vector<BYTE> more(5000, 1);
    *a << 5;
    a->Write(more.data(), 5000);
    // The 5 overwrites the 9 in the first 4 bytes and the 5000 follow it, giving 5004.
    EXPECT_EQ(a->getLength(), 5004u);
    a.close();
    b.close();
}

TEST_F(DwgArchiverTest, DrawingFileKeepsTheBytesAndTheDataStillGrows) {
    const AcDbObjectId line = lineId();
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    writeSequence(*a, line);
    const std::vector<BYTE> written = Bytes(*a);
    const AcDbObjectId id = a->objectId();
    const AcDbHandle handle = id.handle();
    // Closed before saving, so that the object is no longer open for write when the drawing is
    // filed out.
    a.close();
    const std::wstring path = dbtest::Wide(temp.Path() / "archive.dxf");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);

    const std::string chunks = coretest::RunPython(
        "archive_oracle.py", {"dxf", (temp.Path() / "archive.dxf").string(),
                              platform::WideToUtf8(platform::db::HandleText(handle))});
    const std::string tail = Hex(written);
    // The script's output ends in a newline, hence the 1. Without this check a shorter output
    // would make the unsigned subtraction below wrap round.
    ASSERT_GE(chunks.size(), tail.size() + 1);
    EXPECT_EQ(chunks.substr(chunks.size() - 1 - tail.size(), tail.size()), tail);

    AcDbDatabase reread(false, true);
    ASSERT_EQ(reread.readDwgFile(path.c_str()), Acad::eOk);
    // The second database is made current while its object is used, and the fixture's own is put
    // back at the end, before this local one is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(&reread);
    AcDbObjectId again;
    ASSERT_EQ(reread.getAcDbObjectId(again, false, handle), Acad::eOk);
    AcDbObjectPointer<CDwgArchiver> back(again, AcDb::kForWrite);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    EXPECT_EQ(Bytes(*back.object()), written);
    std::vector<BYTE> more(3000, 2);
    back->Write(more.data(), 3000);
    back->seek(0);
    // The sequence is far longer than 3000 bytes, its two longest strings alone taking 262134, so
    // the write covers only the front and the length must not drop.
    EXPECT_GE(back->getLength(), static_cast<Adesk::UInt32>(written.size()));
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(DwgArchiverTest, LaterVersionIsKeptAsAProxyAndWrittenBack) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    *a << 42;
    const AcDbHandle handle = a->objectId().handle();
    a.close();
    const auto first = temp.Path() / "first.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(first).c_str()), Acad::eOk);
    const std::string saved = kest::testing::ReadBytes(first);
    // The same object as a later version of the class writes it: its version group, or
    // the version in its binary data (then its length and the 42).
    const struct {
        // In the binary form 0100 is version 1, 04000000 the length 4 and 2A000000 the 42, low
        // byte first; the edit raises only the version, to 0200.
        std::string written, later;
    } edits[] = {
        {"100\r\nCDwgArchiver\r\n 70\r\n1\r\n", "100\r\nCDwgArchiver\r\n 70\r\n2\r\n"},
        {"0100040000002A000000\r\n", "0200040000002A000000\r\n"},
    };
    for (const auto& edit : edits) {
        // Each edit starts from the file as saved, so the two ways of marking a later version are
        // tried separately.
        std::string text = saved;
        const size_t at = text.find(edit.written);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, edit.written.size(), edit.later);
        const auto later = temp.Path() / "later.dxf";
        std::ofstream(later, std::ios::binary) << text;

        AcDbDatabase reread(false, true);
        ASSERT_EQ(reread.readDwgFile(dbtest::Wide(later).c_str()), Acad::eOk);
        AcDbObjectId id;
        ASSERT_EQ(reread.getAcDbObjectId(id, false, handle), Acad::eOk);
        AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
        ASSERT_EQ(object.openStatus(), Acad::eOk);
        // The class is registered, yet data of a later version must not be read as this class; the
        // object is held as a foreign one so that its content can be written back unchanged.
        EXPECT_EQ(CDwgArchiver::cast(object.object()), nullptr);
        EXPECT_NE(platform::db::ForeignObject::cast(object.object()), nullptr);
        object.close();
        const auto again = temp.Path() / "again.dxf";
        ASSERT_EQ(reread.saveAs(dbtest::Wide(again).c_str()), Acad::eOk);
        EXPECT_NE(kest::testing::ReadBytes(again).find(edit.later), std::string::npos);
    }
}

TEST_F(DwgArchiverTest, UndoSnapshotLeavesTheOpenStreamAlone) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    *a << 1;
    // A copy files the object out while its stream is open.
    AcDbObject* copy = a->clone();
    ASSERT_NE(copy, nullptr);
    *a << 2;
    // The second integer has to follow the first: had cloning moved or restarted the stream, it
    // would have overwritten the 1. The copy was taken before it and so holds 4 bytes.
    EXPECT_EQ(Hex(Bytes(*a)), "0100000002000000");
    EXPECT_EQ(static_cast<CDwgArchiver*>(copy)->getLength(), 4u);
    // The clone was not added to a database, so the test owns it.
    delete copy;
    a.close();
}

TEST_F(DwgArchiverTest, ReadingNeedsTheObjectOpen) {
    AcDbObjectPointer<CDwgArchiver> a;
    added(a);
    *a << 1;
    // Taken before close(), after which the smart pointer no longer gives access to the object;
    // the object itself lives on in the drawing.
    CDwgArchiver& closed = *a;
    a.close();
    int value = 0;
    // The cause names what the stream refuses: reading a closed object reports writeOnly, writing
    // to it readOnly.
    EXPECT_EQ(ArchiveFailure([&] { closed >> value; }), CArchiveException::writeOnly);
    EXPECT_EQ(ArchiveFailure([&] { closed << value; }), CArchiveException::readOnly);
}

TEST_F(DwgArchiverTest, ClassIsRegisteredOnceUnderItsName) {
    AcRxClass* cls = CDwgArchiver::desc();
    ASSERT_NE(cls, nullptr);
    CDwgArchiver::rxInit();
    EXPECT_EQ(CDwgArchiver::desc(), cls);
    EXPECT_STREQ(cls->name(), L"CDwgArchiver");
    EXPECT_STREQ(cls->dxfName(), L"CDwgArchiver");
    EXPECT_STREQ(cls->appName(), L"\"RILL2015\"");
    EXPECT_EQ(cls->proxyFlags(), 1);
    EXPECT_EQ(cls->dwgVersion(), 29);
    EXPECT_EQ(cls->maintenanceVersion(), 6);
    EXPECT_EQ(cls->myParent(), AcDbObject::desc());
}

}  // namespace
