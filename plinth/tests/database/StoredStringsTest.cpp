#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Xrecord.h"
#include "plinth/database/NamedObjectDictionary.h"

namespace {

using namespace cmnAcadDB;

CString textOf(int length) {
    CString text;
    for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(L'а' + i % 32);
    return text;
}

class StoredStrings : public testing::Test {
protected:
    StoredStrings() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~StoredStrings() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    AcDbObjectId subDictionary(const wchar_t* key) {
        AcDbObjectId id;
        EXPECT_EQ(createNOD(key, id), Acad::eOk);
        return id;
    }

    // The groups and the lengths of the texts of the xrecord under the two keys.
    std::vector<std::pair<int, int>> elements(const wchar_t* key, const wchar_t* entry) {
        AcDbObjectPointer<AcDbObject> object;
        EXPECT_EQ(getObjectFromNOD(key, entry, object, AcDb::kForRead), Acad::eOk);
        std::vector<std::pair<int, int>> found;
        auto* record = AcDbXrecord::cast(object.object());
        if (record == nullptr) return found;
        resbuf* chain = nullptr;
        record->rbChain(&chain);
        for (const resbuf* node = chain; node != nullptr; node = node->rbnext)
            found.emplace_back(node->restype, CString(node->resval.rstring).GetLength());
        acutRelRb(chain);
        return found;
    }

    std::unique_ptr<AcDbDatabase> db;
};

TEST_F(StoredStrings, TextsAreCutInto1000CharacterPiecesAndReadBackWhole) {
    struct Case {
        int length;
        std::vector<int> pieces;
    };
    const Case cases[] = {
        {0, {0}}, {999, {999}}, {1000, {1000, 0}}, {1001, {1000, 1}}, {2500, {1000, 1000, 500}}};
    for (const Case& c : cases) {
        const CString text = textOf(c.length);
        ASSERT_EQ(storeStringInNOD(L"KEST_TEXTS", L"note", text), Acad::eOk) << c.length;
        std::vector<std::pair<int, int>> expected;
        for (int length : c.pieces) expected.emplace_back(1, length);
        EXPECT_EQ(elements(L"KEST_TEXTS", L"note"), expected) << c.length;
        CString back = L"old";
        ASSERT_EQ(getStringFromNOD(L"KEST_TEXTS", L"note", back, db.get()), Acad::eOk);
        EXPECT_STREQ(back.GetString(), text.GetString()) << c.length;
    }
}

TEST_F(StoredStrings, ReadingFromTheDictionaryAppendsToTheCallersText) {
    ASSERT_EQ(storeStringInNOD(L"KEST_TEXTS", L"note", L"stored", db.get()), Acad::eOk);
    CString text = L"before ";
    ASSERT_EQ(getStringFromDic(subDictionary(L"KEST_TEXTS"), L"note", text), Acad::eOk);
    EXPECT_STREQ(text.GetString(), L"before stored");
}

TEST_F(StoredStrings, StoringIsNotRecordedForUndo) {
    for (const bool recording : {true, false}) {
        db->disableUndoRecording(!recording);
        ASSERT_EQ(storeStringInNOD(recording ? L"A" : L"B", L"note", L"text"), Acad::eOk);
        ASSERT_EQ(storeStringInDic(subDictionary(L"A"), L"other", L"text"), Acad::eOk);
        EXPECT_EQ(db->undoRecording(), recording);
    }
}

TEST_F(StoredStrings, AnEntryOfAnotherKindIsRefusedAndKept) {
    const AcDbObjectId sub = subDictionary(L"KEST_TEXTS");
    AcDbObjectId inner;
    ASSERT_EQ(createNOD(L"KEST_TEXTS", inner), Acad::eOk);
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(sub, AcDb::kForWrite);
        AcDbObjectPointer<AcDbDictionary> child;
        child.create();
        AcDbObjectId childId;
        ASSERT_EQ(dictionary->setAt(L"note", child, childId), Acad::eOk);
    }
    EXPECT_EQ(storeStringInDic(sub, L"note", L"text"), Acad::eNotThatKindOfClass);
    AcDbObjectPointer<AcDbObject> object;
    ASSERT_EQ(getObjectFromNOD(L"KEST_TEXTS", L"note", object, AcDb::kForRead), Acad::eOk);
    EXPECT_NE(AcDbDictionary::cast(object.object()), nullptr);
    CString text = L"kept";
    EXPECT_EQ(getStringFromDic(sub, L"note", text), Acad::eNotThatKindOfClass);
    EXPECT_STREQ(text.GetString(), L"kept");
}

TEST_F(StoredStrings, AnXrecordOfOtherDataIsNotReadAsText) {
    const AcDbObjectId sub = subDictionary(L"KEST_TEXTS");
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(sub, AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        resbuf* chain = acutBuildList(1, L"text", 70, 5, 0);
        ASSERT_EQ(record->setFromRbChain(*chain), Acad::eOk);
        acutRelRb(chain);
        AcDbObjectId id;
        ASSERT_EQ(dictionary->setAt(L"mixed", record, id), Acad::eOk);
    }
    CString text = L"kept";
    EXPECT_EQ(getStringFromDic(sub, L"mixed", text), Acad::eInvalidResBuf);
    EXPECT_STREQ(text.GetString(), L"kept");
}

TEST_F(StoredStrings, MissingKeysAreReported) {
    CString text = L"old";
    EXPECT_EQ(getStringFromNOD(L"KEST_NONE", L"note", text), Acad::eKeyNotFound);
    EXPECT_TRUE(text.IsEmpty());
    const AcDbObjectId sub = subDictionary(L"KEST_TEXTS");
    text = L"old";
    EXPECT_EQ(getStringFromDic(sub, L"note", text), Acad::eKeyNotFound);
    EXPECT_STREQ(text.GetString(), L"old");
    EXPECT_EQ(storeStringInDic(AcDbObjectId::kNull, L"note", L"x"), Acad::eNullObjectId);
}

TEST_F(StoredStrings, ASecondStoreReplacesTheWholeText) {
    ASSERT_EQ(storeStringInNOD(L"KEST_TEXTS", L"note", textOf(2500)), Acad::eOk);
    ASSERT_EQ(storeStringInNOD(L"KEST_TEXTS", L"note", L"short"), Acad::eOk);
    CString text;
    ASSERT_EQ(getStringFromNOD(L"KEST_TEXTS", L"note", text), Acad::eOk);
    EXPECT_STREQ(text.GetString(), L"short");
}

}  // namespace
