/*
 * Checks how a dictionary stores, finds, replaces, removes, renames and walks its entries. The
 * tests mostly work on the named objects dictionary of a new drawing, opened by raw pointer and
 * closed by hand, and fill it with empty records. Keys are compared without regard to case but
 * keep the spelling they were given. Lookups are checked together with the state of the objects
 * themselves, whose owner and erased flag show what became of them.
 */
#include "platform/db/tests/SampleDrawing.h"

namespace {

class Dictionaries : public dbtest::DrawingTest {
protected:
    AcDbObjectId NewXrecord(AcDbDictionary& dictionary, const ACHAR* key) {
        auto* record = new AcDbXrecord;
        AcDbObjectId id;
        // The dictionary must be open for write. The record stays open after setAt and is closed
        // here, so that a test can open it again by its id.
        EXPECT_EQ(dictionary.setAt(key, record, id), Acad::eOk);
        record->close();
        return id;
    }
};

TEST_F(Dictionaries, EntriesAreFoundWithoutRegardToCaseAndReplacedWhole) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    const AcDbObjectId first = NewXrecord(*named, L"Ключ");
    AcDbObjectId found;
    EXPECT_EQ(named->getAt(L"КЛЮЧ", found), Acad::eOk);
    EXPECT_EQ(found, first);
    EXPECT_EQ(first.stub()->object()->ownerId(), named->objectId());
    // The key differs from the first only in case, so this replaces the entry rather than adding
    // one. The old record is erased, and the key takes the new spelling.
    const AcDbObjectId second = NewXrecord(*named, L"ключ");
    EXPECT_TRUE(first.isErased());
    EXPECT_EQ(named->getAt(L"Ключ", found), Acad::eOk);
    EXPECT_EQ(found, second);
    AcString key;
    EXPECT_EQ(named->nameAt(second, key), Acad::eOk);
    EXPECT_STREQ(key.kwszPtr(), L"ключ");
    named->close();
}

TEST_F(Dictionaries, RemoveLeavesTheObjectWithoutOwnerAndErasedEntriesAreNotFound) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    const AcDbObjectId kept = NewXrecord(*named, L"KEPT");
    const AcDbObjectId gone = NewXrecord(*named, L"GONE");
    const Adesk::UInt32 before = named->numEntries();
    AcDbObjectId removed;
    EXPECT_EQ(named->remove(L"kept", removed), Acad::eOk);
    EXPECT_EQ(removed, kept);
    // Removing only detaches: the object has no owner any more, but it is not erased.
    EXPECT_TRUE(kept.stub()->object()->ownerId().isNull());
    EXPECT_FALSE(kept.isErased());
    EXPECT_EQ(named->remove(L"kept"), Acad::eKeyNotFound);
    {
        AcDbObjectPointer<AcDbXrecord> record(gone, AcDb::kForWrite);
        record->erase();
    }
    EXPECT_FALSE(named->has(L"GONE"));
    // One entry was removed and the other's object erased; neither is counted.
    EXPECT_EQ(named->numEntries(), before - 2);
    named->close();
}

TEST_F(Dictionaries, AnonymousKeysAreMadeAndRenamingRefusesTakenKeys) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    const AcDbObjectId a = NewXrecord(*named, L"*");
    const AcDbObjectId b = NewXrecord(*named, L"*");
    AcString keyA;
    AcString keyB;
    named->nameAt(a, keyA);
    named->nameAt(b, keyB);
    // The key "*" asks for a generated one, and the number goes up with each request.
    EXPECT_STREQ(keyA.kwszPtr(), L"*A1");
    EXPECT_STREQ(keyB.kwszPtr(), L"*A2");
    // Refused because *A2 is taken, though it is written here with a small letter.
    EXPECT_EQ(named->setName(L"*A1", L"*a2"), Acad::eDuplicateKey);
    EXPECT_EQ(named->setName(L"*A1", L"First"), Acad::eOk);
    EXPECT_TRUE(named->has(L"FIRST"));
    named->close();
}

TEST_F(Dictionaries, TheIteratorWalksEntriesInTheOrderTheyCame) {
    AcDbObjectPointer<AcDbDictionary> settings;
    settings.create();
    AcDbObjectId settingsId;
    {
        AcDbDictionary* named = nullptr;
        db->getNamedObjectsDictionary(named, AcDb::kForWrite);
        AcDbDictionary* fresh = nullptr;
        // The pointer gives up the open dictionary, which is then closed by hand below once it has
        // an owner and its entries.
        settings.release(fresh);
        ASSERT_EQ(named->setAt(L"SETTINGS", fresh, settingsId), Acad::eOk);
        // The keys are not in alphabetical order, so a dictionary that sorted them would fail the
        // comparison.
        for (const ACHAR* key : {L"c", L"a", L"b"}) NewXrecord(*fresh, key);
        fresh->close();
        named->close();
    }
    AcDbObjectPointer<AcDbDictionary> opened(settingsId);
    std::vector<std::wstring> keys;
    AcDbDictionaryIterator* iterator = opened->newIterator();
    for (; !iterator->done(); iterator->next()) keys.push_back(iterator->name());
    delete iterator;
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"c", L"a", L"b"}));
}

TEST_F(Dictionaries, SetAtRefusesWhatItMayNotTake) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    // Lives on the stack, so no dictionary may become its owner. The calls below that are given it
    // must be refused.
    AcDbXrecord record;
    AcDbObjectId id;
    EXPECT_EQ(named->setAt(L"X", &record, id), Acad::eNotOpenForWrite);
    // From here on the dictionary is writable, so the next refusals come from the empty key and
    // from the object's own database.
    named->upgradeOpen();
    EXPECT_EQ(named->setAt(L"", &record, id), Acad::eInvalidKey);
    AcDbDatabase other;
    AcDbDictionary* foreign = nullptr;
    other.getNamedObjectsDictionary(foreign, AcDb::kForRead);
    EXPECT_EQ(named->setAt(L"X", foreign, id), Acad::eWrongDatabase);
    foreign->close();
    named->close();
}

}  // namespace
