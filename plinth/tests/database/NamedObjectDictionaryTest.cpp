/*
 * Tests the helpers that keep data in sub-dictionaries of a drawing's named-object dictionary:
 * finding or creating them, listing keys, and storing, fetching and erasing entries. The fixture
 * makes its own database the working one, which the helpers use when none is passed, and looks at
 * the root dictionary directly to confirm their effects. Many checks concern what is left behind:
 * whether an object was closed again, whether a replaced one was erased, and whether a failed call
 * changed anything. An object must be closed before another open for write, so pointer scopes
 * matter here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/NamedObjectDictionary.h"

namespace {

using namespace cmnAcadDB;

class NamedObjectDictionary : public testing::Test {
protected:
    // The command line is shared between tests, so text left by an earlier one is cleared before
    // it can be compared.
    NamedObjectDictionary() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        platform::ed::clearCommandLine();
    }
    // The body runs before the members are destroyed, so the host lets go of the database while it
    // still exists.
    ~NamedObjectDictionary() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    // Asks the root dictionary directly, because getNOD would create the entry it was asked about.
    bool inNamedObjects(const wchar_t* key) {
        AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
        return named->has(key);
    }

    // A new xrecord under the key of the named-object dictionary itself.
    AcDbObjectId addRootXrecord(const wchar_t* key) {
        // The record is new and becomes the dictionary's on setAt; both pointers close their
        // objects on return, so a test can open the record again at once.
        AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        AcDbObjectId id;
        EXPECT_EQ(named->setAt(key, record, id), Acad::eOk);
        return id;
    }

    // The third argument lets erased objects be opened; without it the open would fail and the
    // flag could not be read.
    static bool isErased(AcDbObjectId id) {
        const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
        return object.openStatus() == Acad::eOk && object->isErased();
    }

    std::unique_ptr<AcDbDatabase> db;
};

TEST_F(NamedObjectDictionary, CreateFindsOrAddsTheSubDictionary) {
    AcDbObjectId first, again, other;
    EXPECT_EQ(createNOD(L"KEST_DATA", first), Acad::eOk);
    EXPECT_EQ(createNODNoPrompt(L"KEST_DATA", again), Acad::eOk);
    EXPECT_EQ(createNOD(L"KEST_OTHER", other), Acad::eOk);
    // The variant without a prompt finds the dictionary made by the first call instead of adding a
    // second under the same key.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    AcDbObjectPointer<AcDbDictionary> sub(first, AcDb::kForRead);
    ASSERT_EQ(sub.openStatus(), Acad::eOk);
    EXPECT_EQ(sub->numEntries(), 0u);
    EXPECT_EQ(sub->ownerId(), db->namedObjectsDictionaryId());
}

TEST_F(NamedObjectDictionary, GetByKeyForReadCreatesTheSubDictionaryAndHandsItOutOpen) {
    AcDbDictionary* sub = nullptr;
    ASSERT_EQ(getNOD(L"KEST_DOCUMENT_PARAMS", sub, AcDb::kForRead), Acad::eOk);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isReadEnabled());
    EXPECT_FALSE(sub->isWriteEnabled());
    EXPECT_EQ(sub->numEntries(), 0u);
    AcDbObjectPointer<AcDbDictionary> handedOut;
    // getNOD returns a raw pointer to an open object, and closing it is the caller's duty. The
    // smart pointer takes it over for that; left open for read, it would make the later open for
    // write fail.
    handedOut.acquire(sub);
    handedOut.close();
    EXPECT_TRUE(inNamedObjects(L"KEST_DOCUMENT_PARAMS"));

    ASSERT_EQ(getNODNoPrompt(L"KEST_DOCUMENT_PARAMS", sub, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(sub->isWriteEnabled());
    handedOut.acquire(sub);
    handedOut.close();
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

TEST_F(NamedObjectDictionary, AnEntryThatIsNoDictionaryIsRefusedAndLeftClosed) {
    const AcDbObjectId record = addRootXrecord(L"KEST_TEXT");
    AcDbObjectId found;
    // createNOD goes by the key alone and returns the id of whatever is stored there. The type is
    // checked by getNOD, which has to hand out a dictionary.
    EXPECT_EQ(createNOD(L"KEST_TEXT", found), Acad::eOk);
    EXPECT_EQ(found, record);
    AcDbDictionary* sub = nullptr;
    EXPECT_EQ(getNOD(L"KEST_TEXT", sub, AcDb::kForRead), Acad::eWrongObjectType);
    // Opening for write succeeds only if getNOD closed the record after finding it to be of the
    // wrong type.
    AcDbObjectPointer<AcDbXrecord> reopened(record, AcDb::kForWrite);
    EXPECT_EQ(reopened.openStatus(), Acad::eOk);
}

TEST_F(NamedObjectDictionary, AFailedOpenIsReportedOnTheCommandLine) {
    AcDbObjectId id;
    ASSERT_EQ(createNOD(L"KEST_DATA", id), Acad::eOk);
    // Holds the dictionary open for write, which makes the open inside getNOD fail.
    AcDbObjectPointer<AcDbDictionary> busy(id, AcDb::kForWrite);
    AcDbDictionary* sub = nullptr;
    EXPECT_EQ(getNOD(id, sub, AcDb::kForRead), Acad::eWasOpenForWrite);
    EXPECT_EQ(platform::ed::commandLineText(), L"\nОшибка доступа к словарю!!!");
}

TEST_F(NamedObjectDictionary, KeysAreListedInOrderWithoutCreatingAnything) {
    // The old element shows that the list is cleared even when the call returns false.
    std::vector<CString> keys{L"stale"};
    EXPECT_FALSE(getNODKeys(L"KEST_DATA", keys));
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(inNamedObjects(L"KEST_DATA"));

    AcDbObjectId id;
    ASSERT_EQ(createNOD(L"KEST_DATA", id), Acad::eOk);
    keys = {L"stale"};
    // An existing but empty dictionary gives false, just as a missing one does, so the result
    // alone does not tell them apart.
    EXPECT_FALSE(getNODKeys(L"KEST_DATA", keys));
    EXPECT_TRUE(keys.empty());

    for (const wchar_t* key : {L"b", L"a", L"Ключ"})
        ASSERT_EQ(storeObjectInNOD(L"KEST_DATA", key, new AcDbXrecord), Acad::eOk);
    EXPECT_TRUE(getNODKeys(L"KEST_DATA", keys));
    // The keys come in the order they were stored: b stays before a.
    EXPECT_EQ(keys, (std::vector<CString>{L"b", L"a", L"Ключ"}));
}

TEST_F(NamedObjectDictionary, StoringUnderAnExistingKeyReplacesTheObject) {
    auto* first = new AcDbXrecord;
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"template", first), Acad::eOk);
    AcDbObjectId firstId;
    ASSERT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"template", firstId), Acad::eOk);

    auto* second = new AcDbXrecord;
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"template", second, db.get()), Acad::eOk);
    // The id is read through the raw pointer after storing, when the object already belongs to the
    // database and must no longer be deleted by the caller.
    const AcDbObjectId secondId = second->objectId();
    AcDbObjectId found;
    ASSERT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"template", found), Acad::eOk);
    EXPECT_EQ(found, secondId);
    // The replaced object is erased, not merely dropped from the dictionary, so it does not linger
    // in the drawing without an owner.
    EXPECT_TRUE(isErased(firstId));

    AcDbObjectPointer<AcDbObject> object;
    // That this open for write works also shows that the store left the new object closed.
    ASSERT_EQ(getObjectFromNOD(L"KEST_NODE", L"template", object, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(object->objectId(), secondId);
    EXPECT_TRUE(object->isWriteEnabled());
}

TEST_F(NamedObjectDictionary, MissingKeysAreReportedAsSuch) {
    AcDbObjectId id;
    AcDbObjectPointer<AcDbObject> object;
    // A missing sub-dictionary and a missing key inside an existing one give the same status.
    EXPECT_EQ(getObjectIdFromNOD(L"KEST_NONE", L"x", id), Acad::eKeyNotFound);
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", new AcDbXrecord), Acad::eOk);
    EXPECT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"b", id), Acad::eKeyNotFound);
    EXPECT_EQ(getObjectFromNOD(L"KEST_NODE", L"b", object, AcDb::kForRead), Acad::eKeyNotFound);
    EXPECT_EQ(eraseKeyFromNOD(L"KEST_NODE", L"b"), Acad::eKeyNotFound);
    EXPECT_EQ(eraseKeyFromNOD(L"KEST_NONE", L"a"), Acad::eKeyNotFound);
    EXPECT_EQ(eraseRootKeyFromNOD(L"KEST_NONE"), Acad::eKeyNotFound);
}

TEST_F(NamedObjectDictionary, ARefusedObjectIsDeletedAndTheOldOneKept) {
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", new AcDbXrecord), Acad::eOk);
    AcDbObjectId kept;
    ASSERT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"a", kept), Acad::eOk);
    // Declared before the pointers to its objects, which are therefore closed before this database
    // is destroyed.
    AcDbDatabase other;
    AcDbObjectPointer<AcDbXrecord> foreign;
    foreign.create();
    AcDbObjectPointer<AcDbDictionary> otherNamed(other.namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectId foreignId;
    // Makes the record resident in the other drawing, which is the reason for the refusal below.
    ASSERT_EQ(otherNamed->setAt(L"x", foreign, foreignId), Acad::eOk);
    // An object of another drawing is refused and, being resident there, not deleted.
    EXPECT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", foreign), Acad::eWrongDatabase);
    // The refused record is still held by this pointer, so it is closed here.
    foreign.close();
    EXPECT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", nullptr), Acad::eNullObjectPointer);
    AcDbObjectId found;
    ASSERT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"a", found), Acad::eOk);
    // A refusal must come before the old entry is touched: the key still leads to the same object,
    // and that object is not erased.
    EXPECT_EQ(found, kept);
    EXPECT_FALSE(isErased(kept));
}

TEST_F(NamedObjectDictionary, ErasingAnEntryErasesItsObject) {
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", new AcDbXrecord), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"a", id), Acad::eOk);
    EXPECT_EQ(eraseKeyFromNOD(L"KEST_NODE", L"a", db.get()), Acad::eOk);
    EXPECT_TRUE(isErased(id));
    std::vector<CString> keys;
    // The erased entry was the last one, so the dictionary is empty and no keys are reported.
    EXPECT_FALSE(getNODKeys(L"KEST_NODE", keys));
}

TEST_F(NamedObjectDictionary, ErasingARootKeyErasesWhateverItHolds) {
    AcDbObjectId sub;
    ASSERT_EQ(createNOD(L"KEST_DATA", sub), Acad::eOk);
    EXPECT_EQ(eraseRootKeyFromNOD(L"KEST_DATA"), Acad::eOk);
    EXPECT_FALSE(inNamedObjects(L"KEST_DATA"));
    // Checks the dictionary object as well, since removing just the key would leave it in the
    // drawing.
    EXPECT_TRUE(isErased(sub));

    // Not a dictionary: erased all the same, never left in the drawing without an owner.
    const AcDbObjectId record = addRootXrecord(L"KEST_TEXT");
    EXPECT_EQ(eraseRootKeyFromNOD(L"KEST_TEXT", db.get()), Acad::eOk);
    EXPECT_FALSE(inNamedObjects(L"KEST_TEXT"));
    EXPECT_TRUE(isErased(record));
}

TEST_F(NamedObjectDictionary, AnEntryThatCannotBeErasedStaysInItsDictionary) {
    const AcDbObjectId record = addRootXrecord(L"KEST_TEXT");
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", new AcDbXrecord), Acad::eOk);
    AcDbObjectId entry;
    ASSERT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"a", entry), Acad::eOk);
    {
        // Both objects are held open for write, so the helpers cannot open them to erase them. The
        // scope ends before the entries are looked up again.
        AcDbObjectPointer<AcDbXrecord> busyRoot(record, AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> busyEntry(entry, AcDb::kForWrite);
        EXPECT_EQ(eraseRootKeyFromNOD(L"KEST_TEXT"), Acad::eWasOpenForWrite);
        EXPECT_EQ(eraseKeyFromNOD(L"KEST_NODE", L"a"), Acad::eWasOpenForWrite);
    }
    // The key may go only together with its object. Removing it first would lose the way to an
    // object that is still alive.
    EXPECT_TRUE(inNamedObjects(L"KEST_TEXT"));
    AcDbObjectId found;
    EXPECT_EQ(getObjectIdFromNOD(L"KEST_NODE", L"a", found), Acad::eOk);
    EXPECT_EQ(found, entry);
}

// An object that refuses to be erased.
class Permanent : public AcDbXrecord {
protected:
    // erase() asks this hook, and any status other than eOk stops the erasing and is returned to
    // the caller.
    Acad::ErrorStatus subErase(Adesk::Boolean) override { return Acad::eNotApplicable; }
};

TEST_F(NamedObjectDictionary, AnObjectThatRefusesToGoKeepsItsEntry) {
    ASSERT_EQ(storeObjectInNOD(L"KEST_NODE", L"a", new Permanent), Acad::eOk);
    // Unlike the busy objects above, this one can be opened and then refuses; its own status is
    // passed on and the entry still leads to it.
    EXPECT_EQ(eraseKeyFromNOD(L"KEST_NODE", L"a"), Acad::eNotApplicable);
    AcDbObjectPointer<AcDbObject> object;
    ASSERT_EQ(getObjectFromNOD(L"KEST_NODE", L"a", object, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(object->isErased());
}

TEST_F(NamedObjectDictionary, WithoutAnyDatabaseEachFunctionSaysSo) {
    // The fixture's database still exists, but the helpers find it only through the host, so
    // resetting this is enough to leave them without one.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectId id;
    AcDbDictionary* dictionary = nullptr;
    AcDbObjectPointer<AcDbObject> object;
    std::vector<CString> keys;
    CString text;
    auto* record = new AcDbXrecord;
    EXPECT_EQ(createNOD(L"k", id), Acad::eNoDatabase);
    EXPECT_EQ(createNODNoPrompt(L"k", id), Acad::eNoDatabase);
    EXPECT_EQ(getNOD(L"k", dictionary, AcDb::kForRead), Acad::eNoDatabase);
    EXPECT_EQ(getNODNoPrompt(L"k", dictionary, AcDb::kForRead), Acad::eNoDatabase);
    // Returns a bool, so a missing database looks the same as a dictionary without keys.
    EXPECT_FALSE(getNODKeys(L"k", keys));
    EXPECT_EQ(eraseKeyFromNOD(L"k", L"e"), Acad::eNoDatabase);
    // This call and storeObjectInNOD answer with eFileAccessErr where the other status-returning
    // helpers here give eNoDatabase, so callers cannot test for a single code.
    EXPECT_EQ(eraseRootKeyFromNOD(L"k"), Acad::eFileAccessErr);
    EXPECT_EQ(getObjectIdFromNOD(L"k", L"e", id), Acad::eNoDatabase);
    EXPECT_EQ(getObjectFromNOD(L"k", L"e", object, AcDb::kForRead), Acad::eNoDatabase);
    // Without a database nothing takes the record over, so the test has to delete it at the end.
    EXPECT_EQ(storeObjectInNOD(L"k", L"e", record), Acad::eFileAccessErr);
    EXPECT_EQ(getStringFromNOD(L"k", L"e", text), Acad::eNoDatabase);
    EXPECT_EQ(storeStringInNOD(L"k", L"e", L"t"), Acad::eNoDatabase);
    // Pins the numbers as well: a renumbered enum would still satisfy the comparisons by name
    // above.
    EXPECT_EQ(static_cast<int>(Acad::eNoDatabase), 124);
    EXPECT_EQ(static_cast<int>(Acad::eFileAccessErr), 72);
    // Left untouched: still the caller's.
    delete record;
}

}  // namespace
