/*
 * Tests how entities are picked by the cellar key marked on them. SelectDezudiObjectIds filters a
 * given id list by key and optionally by an application's mark, AppendCachedIds copies the ids of
 * one kind out of a cache, and CCellarMarks reads the marks of a cached range of kinds once and
 * then answers many selections. The longest test holds the third against the first two together,
 * for each pairing of its kinds and keys.
 */
#include <gtest/gtest.h>

#include "dezudi/ObjectSelection.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// Order, repeats and null ids are kept as given, which the tests on order and on unopenable ids
// rely on.
AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    return array;
}

class ObjectSelection : public dbtest::DrawingTest {
protected:
    // A line carrying the cellar mark, and the given application's mark when one is named.
    AcDbObjectId Marked(const CString& key, const CString& application = CString()) {
        const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
        // An empty key leaves the line without a cellar mark; that is how the tests get an entity
        // which no selection may take.
        if (!key.IsEmpty()) {
            EXPECT_TRUE(utlXData::markEntity(id, L"PROF_HANDLE", key));
        }
        if (!application.IsEmpty()) {
            EXPECT_TRUE(utlXData::markEntity(id, application, 7));
        }
        return id;
    }
};

TEST_F(ObjectSelection, AnUpperCaseKeyMatchesALowerCaseMark) {
    const AcDbObjectId lower = Marked(L"2a3f");
    const AcDbObjectId other = Marked(L"2a40");
    AcDbObjectIdArray out;
    // Letter case is ignored but the whole key has to agree: 2A3F takes 2a3f and leaves 2a40.
    ASSERT_TRUE(SelectDezudiObjectIds(Ids({lower, other}), L"2A3F", CString(), out));
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0], lower);
}

TEST_F(ObjectSelection, AnEmptyKeyTakesEveryMarkedEntityInOrder) {
    const AcDbObjectId first = Marked(L"A1");
    const AcDbObjectId unmarked = Marked(CString());
    const AcDbObjectId second = Marked(L"B2");
    AcDbObjectIdArray out;
    // The ids are passed in another order than they were created, so the result shows that the
    // input order counts.
    ASSERT_TRUE(SelectDezudiObjectIds(Ids({second, unmarked, first}), CString(), CString(), out));
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[0], second);
    EXPECT_EQ(out[1], first);
}

TEST_F(ObjectSelection, AnApplicationNameAsksForThatApplicationsDataToo) {
    const AcDbObjectId working = Marked(L"A1", L"WORKING_CELL");
    const AcDbObjectId plain = Marked(L"A1");
    AcDbObjectIdArray out;
    // Both conditions must hold. The two lines share the key A1, and only the one that also
    // carries WORKING_CELL is taken.
    ASSERT_TRUE(SelectDezudiObjectIds(Ids({plain, working}), L"a1", L"WORKING_CELL", out));
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0], working);
}

TEST_F(ObjectSelection, AnUnopenableIdIsSkippedWithoutFailingTheCall) {
    const AcDbObjectId erased = Marked(L"A1");
    {
        AcDbObjectPointer<AcDbLine> line(erased, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    const AcDbObjectId kept = Marked(L"A1");
    AcDbObjectIdArray out;
    ASSERT_TRUE(SelectDezudiObjectIds(Ids({AcDbObjectId(), erased, kept}), L"A1", CString(), out));
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0], kept);
}

TEST_F(ObjectSelection, AnEmptyInputIsRefusedAndTheOutputLeftAlone) {
    const AcDbObjectId before = Marked(L"A1");
    // The output starts with one id, which shows that a refused call does not clear it.
    AcDbObjectIdArray out = Ids({before});
    EXPECT_FALSE(SelectDezudiObjectIds(AcDbObjectIdArray(), CString(), CString(), out));
    EXPECT_EQ(out.length(), 1);
}

// Each cellar's own out of one reading of the cache, as the selection over the kind's ids.
TEST_F(ObjectSelection, TheCellarMarksSelectAsTheSelectionOverTheCachedIds) {
    std::map<int, AcDbObjectIdArray> cache;
    // Kind 45 mixes both spellings of a key, an unmarked line, a foreign key and a null id. Kind
    // 48 is present but empty, and 46 is left out altogether.
    cache[45] = Ids({Marked(L"2a3f"), Marked(CString()), Marked(L"2A3F"), Marked(L"77"),
                     AcDbObjectId(), Marked(L"2a3f")});
    cache[47] = Ids({Marked(L"77")});
    cache[48] = AcDbObjectIdArray();
    const AcDbObjectId goes = cache[45][5];
    // The marks are read before the line is erased, so Select has to drop an id that died since
    // the reading.
    const CCellarMarks marks(cache, 45, 48);
    {
        AcDbObjectPointer<AcDbLine> line(goes, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    for (const int kind : {45, 46, 47, 48}) {
        for (const wchar_t* key : {L"2A3F", L"2a3f", L"77", L"", L"none"}) {
            SCOPED_TRACE(testing::Message() << kind << " " << platform::WideToUtf8(key));
            AcDbObjectIdArray cached;
            AcDbObjectIdArray selected;
            const bool held = AppendCachedIds(cache, kind, cached);
            // For a kind the cache lacks, the selection is skipped and stays empty; Select must
            // then return false and add nothing. A key without a match still returns true when the
            // kind is held.
            if (held) SelectDezudiObjectIds(cached, key, CString(), selected);
            AcDbObjectIdArray fromMarks;
            EXPECT_EQ(marks.Select(kind, key, fromMarks), held);
            ASSERT_EQ(fromMarks.length(), selected.length());
            for (int i = 0; i < selected.length(); ++i) EXPECT_EQ(fromMarks[i], selected[i]);
        }
    }
    AcDbObjectIdArray own;
    marks.Select(45, L"2A3F", own);
    // Three lines of kind 45 carry this key in one case or the other; the erased one drops out and
    // two remain.
    EXPECT_EQ(own.length(), 2);
}

TEST(CachedIds, AKindTheCacheLacksLeavesTheOutputAsItWas) {
    // A null id serves as filler, so these tests need no drawing.
    const AcDbObjectIdArray kept = Ids({AcDbObjectId()});
    std::map<int, AcDbObjectIdArray> cache;
    AcDbObjectIdArray out = kept;
    EXPECT_FALSE(AppendCachedIds(cache, 45, out));
    cache[46] = AcDbObjectIdArray();
    EXPECT_FALSE(AppendCachedIds(cache, 45, out));
    EXPECT_EQ(out.length(), 1);
}

TEST(CachedIds, TheKindsIdsAreAppendedAfterWhatTheOutputHeld) {
    AcDbObjectIdArray out = Ids({AcDbObjectId()});
    std::map<int, AcDbObjectIdArray> cache;
    cache[45] = Ids({AcDbObjectId(), AcDbObjectId()});
    EXPECT_TRUE(AppendCachedIds(cache, 45, out));
    // One id held before plus the two cached ones: the call appends and does not replace.
    EXPECT_EQ(out.length(), 3);
}

}  // namespace
