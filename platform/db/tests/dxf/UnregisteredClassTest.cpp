// An object of an application's class that its module never registered is saved under the
// name of its type, with its binary data, and its class reads it back once registered.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace unlisted {

// A note whose module forgot its class: `desc` finds nothing until `rxInit` is called.
class KestUnlistedNote : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(KestUnlistedNote);

    // Filed only by the two methods below; no DXF fields are overridden, so in a DXF file the text
    // travels inside the binary data.
    AcString text;

    // The base part goes first and the text after it. dwgInFields must read in the same order, or
    // the text would be taken from the wrong place.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        AcDbObject::dwgOutFields(filer);
        filer->writeString(text.kwszPtr());
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        AcDbObject::dwgInFields(filer);
        filer->readString(text);
        return filer->filerStatus();
    }
};

// Defines desc and rxInit but does not call rxInit, so the class stays unregistered until a test
// does so.
ACRX_DXF_DEFINE_MEMBERS(KestUnlistedNote, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTUNLISTEDNOTE, KestTests)

// A mark on the drawing whose module forgot its class as well.
class KestUnlistedMark : public AcDbEntity {
public:
    // It has no data of its own: the tests ask only whether its class and its being an entity
    // survive.
    ACRX_DECLARE_MEMBERS(KestUnlistedMark);
};

ACRX_DXF_DEFINE_MEMBERS(KestUnlistedMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTUNLISTEDMARK, KestTests)

}  // namespace unlisted

namespace {

using unlisted::KestUnlistedMark;
using unlisted::KestUnlistedNote;

class UnregisteredClass : public dbtest::DrawingTest {
protected:
    // Registration lasts for the whole process, so a class registered by one test would spoil the
    // next, which relies on finding it unregistered. A test may register one class, both or
    // neither, hence the null check.
    ~UnregisteredClass() override {
        for (AcRxClass* cls : {KestUnlistedNote::desc(), KestUnlistedMark::desc()})
            if (cls != nullptr) deleteAcRxClass(cls);
    }

    AcDbObjectId addNote(const std::wstring& text) {
        auto* note = new KestUnlistedNote;
        note->text = text.c_str();
        return addNamed(L"NOTE", note);
    }

    // The note's text as read from the file with its class registered.
    static std::wstring ReadBack(const std::wstring& file, const AcDbHandle& handle) {
        // Registration has to come before the read, so that the object is made as a note. It also
        // has to come after the save under test, so callers call this last.
        KestUnlistedNote::rxInit();
        AcDbDatabase back(false);
        EXPECT_EQ(back.readDwgFile(file.c_str()), Acad::eOk)
            << platform::WideToUtf8(back.lastFileError());
        AcDbObjectId id;
        EXPECT_EQ(back.getAcDbObjectId(id, false, handle), Acad::eOk);
        AcDbObjectPointer<KestUnlistedNote> note(id);
        // A failed open gives a text no test writes, so the comparison fails with a readable
        // message instead of dereferencing a null pointer.
        return note.openStatus() == Acad::eOk ? note->text.str() : L"(not a note)";
    }

    dbtest::TempFolder folder;
};

TEST_F(UnregisteredClass, AnObjectIsSavedUnderItsTypeAndReadBackByItsClass) {
    // Guards the premise of the test: with the class already registered, the save would take the
    // ordinary path.
    ASSERT_EQ(KestUnlistedNote::desc(), nullptr);
    const AcDbObjectId id = addNote(L"Заметка 1");
    const std::wstring file = dbtest::Wide(folder / "notes.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    const std::string text = kest::testing::ReadBytes(folder / "notes.dxf");
    // The class record gives the DXF name in group 1 and the C++ class name in group 2.
    EXPECT_NE(text.find("CLASS\r\n  1\r\nKESTUNLISTEDNOTE\r\n  2\r\nKestUnlistedNote\r\n"),
              std::string::npos);
    // The object's own record starts with group 0, so the class record, where the name follows
    // group 1, cannot satisfy this search.
    EXPECT_NE(text.find("  0\r\nKESTUNLISTEDNOTE\r\n"), std::string::npos);
    EXPECT_EQ(ReadBack(file, id.handle()), L"Заметка 1");
}

TEST_F(UnregisteredClass, AReaderWithoutTheClassKeepsTheObjectForOneWithIt) {
    const AcDbObjectId id = addNote(L"kept");
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    // The class is still unregistered for this read and save; only ReadBack registers it, so the
    // text must pass through a database that does not know the class.
    AcDbDatabase without(false);
    ASSERT_EQ(without.readDwgFile(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(without.saveAs(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(ReadBack(dbtest::Wide(folder / "b.dxf"), id.handle()), L"kept");
}

TEST_F(UnregisteredClass, WithoutItsClassAnObjectReadDoesNotOpenAsThatClass) {
    const AcDbObjectId note = addNote(L"чужая");
    const AcDbObjectId mark = add(new KestUnlistedMark);
    const std::wstring file = dbtest::Wide(folder / "foreign.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase without(false);
    ASSERT_EQ(without.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId readNote;
    AcDbObjectId readMark;
    ASSERT_EQ(without.getAcDbObjectId(readNote, false, note.handle()), Acad::eOk);
    ASSERT_EQ(without.getAcDbObjectId(readMark, false, mark.handle()), Acad::eOk);
    // The handle resolves and the object is there, as the opens by base class below show; only the
    // request for the specific class is refused.
    EXPECT_EQ(AcDbObjectPointer<KestUnlistedNote>(readNote).openStatus(),
              Acad::eNotThatKindOfClass);
    EXPECT_EQ(AcDbObjectPointer<KestUnlistedMark>(readMark).openStatus(),
              Acad::eNotThatKindOfClass);
    EXPECT_EQ(AcDbObjectPointer<AcDbObject>(readNote).openStatus(), Acad::eOk);
    EXPECT_EQ(AcDbEntityPointer(readMark).openStatus(), Acad::eOk);
    // What was made of the class in this session is of it, registered or not.
    EXPECT_EQ(AcDbObjectPointer<KestUnlistedNote>(note).openStatus(), Acad::eOk);
}

TEST_F(UnregisteredClass, AnEntityIsSavedOnceAmongTheEntities) {
    const AcDbObjectId id = add(new KestUnlistedMark);
    const std::wstring file = dbtest::Wide(folder / "marks.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    const std::string text = kest::testing::ReadBytes(folder / "marks.dxf");
    const std::string mark = "  0\r\nKESTUNLISTEDMARK\r\n";
    const size_t at = text.find(mark);
    ASSERT_NE(at, std::string::npos);
    // The search resumes one character past the first match, so a second record anywhere later
    // would be found.
    EXPECT_EQ(text.find(mark, at + 1), std::string::npos) << "written twice";
    // Together the two comparisons place the record after the first mention of ENTITIES and before
    // the first of OBJECTS.
    EXPECT_LT(text.find("ENTITIES"), at);
    EXPECT_GT(text.find("OBJECTS"), at);
    // The application name in group 3 is empty although the macro names KestTests, since the class
    // was not registered at the save. Group 91 counts one instance, and 281 set to 1 marks the
    // class as an entity.
    EXPECT_NE(text.find("KESTUNLISTEDMARK\r\n  2\r\nKestUnlistedMark\r\n  3\r\n\r\n 90\r\n0\r\n "
                        "91\r\n1\r\n280\r\n0\r\n281\r\n1"),
              std::string::npos);
    // Registered only now, so the file above was written without the class, and the typed open
    // below succeeds where it is refused without registration.
    KestUnlistedMark::rxInit();
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestUnlistedMark> read(backId);
    EXPECT_EQ(read.openStatus(), Acad::eOk);
}

}  // namespace
