/*
 * Exercises the utlXData functions that put a short typed mark into an entity's extended data
 * under an application name, test for it and read it back, and those that turn handles into text.
 * The tests mark the fixture's line and then compare either the raw group chain or the value that
 * a check returns. Marks by id open the line themselves, so a test that holds it open works
 * through the object pointer or closes its scope first. Later tests cover notices, undo, lists of
 * marks and a second drawing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/testing/TableRow.h"
#include "platform/testing/TempFolder.h"
#include "plinth/tests/XdataTestDrawing.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/HandleText.h"

namespace {

const CString kApp = L"KEST_MARK";

struct Group {
    int code;
    CString text;  // the value as text: integers in decimal
    bool operator==(const Group&) const = default;
};

// The drawing `db`, its entity `line` and the `registered` query come from the base fixture. This
// class adds a raw view of the data, so that the layout is checked without the functions under
// test.
class EntityMarks : public XdataDrawing {
protected:
    // The application's data on the line, group by group.
    std::vector<Group> groupsOnLine(const CString& app = kApp) {
        // Opens the line for read, so a caller must have closed any write opening of its own
        // first.
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        resbuf* chain = entity->xData(app);
        std::vector<Group> groups;
        for (const resbuf* node = chain; node != nullptr; node = node->rbnext) {
            CString text;
            // The value sits in a union, so the group code decides which member may be read. All
            // groups but 1070 are taken as text, which fits 1001, 1000 and 1005; a real or a point
            // would be misread here.
            if (node->restype == 1070)
                text.Format(L"%d", node->resval.rint);
            else
                text = node->resval.rstring;
            groups.push_back({node->restype, text});
        }
        // The chain returned by xData belongs to the caller. The texts are already copied into
        // `groups`, so it can be released before returning.
        acutRelRb(chain);
        return groups;
    }
};

TEST_F(EntityMarks, EachMarkIsTheApplicationTheTagAndOneValue) {
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing. It lets one
        // table drive overloads that take different value types.
        bool (*mark)(const AcDbObjectId&, const CString&);
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {[](const AcDbObjectId& id, const CString& app) {
             return utlXData::markEntity(id, app, CString(L"труба"));
         },
         {{1001, kApp}, {1070, L"20001"}, {1000, L"труба"}}},
        {[](const AcDbObjectId& id, const CString& app) {
             return utlXData::markEntity(id, app, 70000);
         },
         {{1001, kApp}, {1070, L"20001"}, {1070, L"4464"}}},
        {[](const AcDbObjectId& id, const CString& app) {
             return utlXData::markEntity(id, app, AcDbHandle(0x2Fu));
         },
         {{1001, kApp}, {1070, L"20001"}, {1005, L"2F"}}},
        {[](const AcDbObjectId& id, const CString& app) {
             // The Ex form differs from the handle mark above in its tag alone: 1005 in place of
             // 20001.
             return utlXData::markEntityEx(id, app, AcDbHandle(0x1Au));
         },
         {{1001, kApp}, {1070, L"1005"}, {1005, L"1A"}}},
    };
    // The cases share one line, so from the second on each mark also has to displace the one
    // before it. Comparing the whole chain would reveal a leftover group.
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_TRUE(c.mark(line, kApp));
        EXPECT_EQ(groupsOnLine(), c.groups);
    }
    EXPECT_TRUE(registered(kApp));
}

TEST_F(EntityMarks, AMarkReplacesTheApplicationsOtherItemsOnly) {
    {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        // Both applications get the same two items, so that the mark below has something to
        // replace under one name and something to spare under the other.
        for (const wchar_t* app : {L"KEST_MARK", L"KEST_OTHER"}) {
            ArxDbgAppXdata data(app, db.get());
            data.setInteger(1, 1);
            data.setString(2, L"two");
            ASSERT_EQ(data.setXdata(entity.object()), Acad::eOk);
        }
        // Marks through the open object. The overload taking an id would fail here, as the line is
        // already open for write.
        EXPECT_TRUE(utlXData::markEntity(entity.object(), kApp, 5));
    }
    EXPECT_EQ(groupsOnLine(), (std::vector<Group>{{1001, kApp}, {1070, L"20001"}, {1070, L"5"}}));
    // Five groups means untouched: the 1001 name, then tag 1 with its integer and tag 2 with its
    // text.
    EXPECT_EQ(groupsOnLine(L"KEST_OTHER").size(), 5u);
}

// Only the very items a handle mark would write count as held: another handle, the Ex tag, a
// further item or no data at all do not.
TEST_F(EntityMarks, AHandleMarkIsHeldOnlyAsItWouldBeWritten) {
    const AcDbHandle handle(0x2Fu);
    // Nothing has been written to the line yet, which is the case of no data at all.
    EXPECT_FALSE(utlXData::holdsMark(line, kApp, handle));
    ASSERT_TRUE(utlXData::markEntity(line, kApp, handle));
    EXPECT_TRUE(utlXData::holdsMark(line, kApp, handle));
    EXPECT_FALSE(utlXData::holdsMark(line, kApp, AcDbHandle(0x30u)));
    EXPECT_FALSE(utlXData::holdsMark(line, L"KEST_OTHER", handle));
    // The Ex mark carries the same handle and replaces the plain one, so the tag alone makes the
    // next answer false.
    ASSERT_TRUE(utlXData::markEntityEx(line, kApp, handle));
    EXPECT_FALSE(utlXData::holdsMark(line, kApp, handle));
    {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata data(kApp, db.get());
        // Writes the exact tag and handle of a mark and then one more item. A test that stopped at
        // the first match would wrongly report the mark as held.
        data.setHandle(20001, handle);
        data.setInteger(1, 1);
        ASSERT_EQ(data.setXdata(entity.object()), Acad::eOk);
    }
    EXPECT_FALSE(utlXData::holdsMark(line, kApp, handle));
    // Marking again drops the extra item, after which the data is once more exactly what a mark
    // writes.
    ASSERT_TRUE(utlXData::markEntity(line, kApp, handle));
    EXPECT_TRUE(utlXData::holdsMark(line, kApp, handle));
}

// A mark written again with the value it holds leaves the saved drawing byte for byte: a caller
// that leaves such a write out saves the same drawing.
TEST_F(EntityMarks, AMarkWrittenAgainWithTheValueItHoldsLeavesTheSavedDrawing) {
    const kest::testing::TempFolder folder;
    // Saves under the given name and returns the file's raw bytes. Binary mode keeps line-end
    // translation from altering them.
    const auto saved = [&](const char* name) {
        EXPECT_EQ(db->saveAs(folder.Wide(name).c_str()), Acad::eOk);
        std::ifstream file(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    ASSERT_TRUE(utlXData::markEntity(line, kApp, AcDbHandle(0x2Fu)));
    const std::string first = saved("first.dwg");
    // Two failed reads would give two empty strings that compare equal, so the first result must
    // hold something before the comparison means anything.
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(utlXData::holdsMark(line, kApp, AcDbHandle(0x2Fu)));
    ASSERT_TRUE(utlXData::markEntity(line, kApp, AcDbHandle(0x2Fu)));
    EXPECT_EQ(saved("again.dwg"), first);
}

TEST_F(EntityMarks, ChecksReadTheValueOfTheirKindOnly) {
    // The value -1 differs from the initial 0 below, so reading it back proves that the output was
    // really set.
    ASSERT_TRUE(utlXData::markEntity(line, kApp, -1));
    int integer = 0;
    CString text = L"untouched";
    // The handle 7 and the text "untouched" are sentinels: a check that returns false must leave
    // its output argument as it was.
    AcDbHandle handle(7u);
    EXPECT_TRUE(utlXData::checkEntity(line, kApp));
    EXPECT_TRUE(utlXData::checkEntity(line, kApp, integer));
    EXPECT_EQ(integer, -1);
    EXPECT_FALSE(utlXData::checkEntity(line, kApp, text));
    EXPECT_STREQ(text.GetString(), L"untouched");
    EXPECT_FALSE(utlXData::checkEntity(line, kApp, handle));
    EXPECT_FALSE(utlXData::checkEntityEx(line, kApp, handle));
    EXPECT_EQ(handle, AcDbHandle(7u));

    ASSERT_TRUE(utlXData::markEntity(line, kApp, CString(L"труба")));
    // Opened after the mark, since an object held for read cannot be opened for write. From here
    // the overloads taking an object are used in place of those taking an id.
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    EXPECT_TRUE(utlXData::checkEntity(entity.object(), kApp, text));
    EXPECT_STREQ(text.GetString(), L"труба");
    integer = 3;
    EXPECT_FALSE(utlXData::checkEntity(entity.object(), kApp, integer));
    EXPECT_EQ(integer, 3);
}

TEST_F(EntityMarks, IntegerMarksKeepSixteenBits) {
    struct Case {
        int marked;
        int read;
    };
    // Values from -32768 to 32767 come back unchanged. Outside that range the low sixteen bits are
    // read as signed: 32768 gives 32768 - 65536 = -32768.
    for (const Case c : {Case{70000, 4464}, Case{-1, -1}, Case{32767, 32767}, Case{32768, -32768},
                         Case{-32768, -32768}}) {
        ASSERT_TRUE(utlXData::markEntity(line, kApp, c.marked));
        // Reset on each pass, so that a value from the previous case cannot pass for this one.
        int value = 0;
        EXPECT_TRUE(utlXData::checkEntity(line, kApp, value));
        EXPECT_EQ(value, c.read) << c.marked;
    }
}

TEST_F(EntityMarks, HandleMarksAndExHandleMarksDoNotMix) {
    AcDbHandle found;
    ASSERT_TRUE(utlXData::markEntity(line, kApp, AcDbHandle(0xABCu)));
    EXPECT_TRUE(utlXData::checkEntity(line, kApp, found));
    EXPECT_EQ(found, AcDbHandle(0xABCu));
    EXPECT_FALSE(utlXData::checkEntityEx(line, kApp, found));

    // Uses a different handle from the plain mark, so `found`, which still holds 0xABC, cannot
    // satisfy the last comparison by accident.
    ASSERT_TRUE(utlXData::markEntityEx(line, kApp, AcDbHandle(0xDEFu)));
    EXPECT_FALSE(utlXData::checkEntity(line, kApp, found));
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    EXPECT_TRUE(utlXData::checkEntityEx(entity.object(), kApp, found));
    EXPECT_EQ(found, AcDbHandle(0xDEFu));
}

TEST_F(EntityMarks, ChecksNeverRegisterTheApplication) {
    int value = 0;
    CString text;
    AcDbHandle handle;
    // Goes through the id overloads for no value, integer, text, handle and Ex handle, then one
    // object overload. A single one that registered the name would make the final expectation
    // fail.
    EXPECT_FALSE(utlXData::checkEntity(line, L"KEST_NEVER"));
    EXPECT_FALSE(utlXData::checkEntity(line, L"KEST_NEVER", value));
    EXPECT_FALSE(utlXData::checkEntity(line, L"KEST_NEVER", text));
    EXPECT_FALSE(utlXData::checkEntity(line, L"KEST_NEVER", handle));
    EXPECT_FALSE(utlXData::checkEntityEx(line, L"KEST_NEVER", handle));
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    EXPECT_FALSE(utlXData::checkEntity(entity.object(), L"KEST_NEVER", value));
    EXPECT_FALSE(registered(L"KEST_NEVER"));
}

TEST_F(EntityMarks, ObjectsThatCannotBeReachedGiveFalse) {
    int value = 0;
    // The typed null pointer selects the overload that takes an object rather than an id.
    AcDbObject* none = nullptr;
    EXPECT_FALSE(utlXData::markEntity(none, kApp, 1));
    EXPECT_FALSE(utlXData::checkEntity(static_cast<const AcDbObject*>(nullptr), kApp, value));
    EXPECT_FALSE(utlXData::markEntity(AcDbObjectId::kNull, kApp, 1));
    EXPECT_FALSE(utlXData::checkEntity(AcDbObjectId::kNull, kApp));
    {
        // Open for write elsewhere: neither a mark nor a check can open it.
        AcDbObjectPointer<AcDbLine> busy(line, AcDb::kForWrite);
        EXPECT_FALSE(utlXData::markEntity(line, kApp, 1));
        EXPECT_FALSE(utlXData::checkEntity(line, kApp, value));
    }
    {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        // The mark is known to be there before the erase, so the later false comes from the erased
        // state and not from missing data.
        ASSERT_TRUE(utlXData::markEntity(entity.object(), kApp, 1));
        ASSERT_EQ(entity->erase(), Acad::eOk);
    }
    EXPECT_FALSE(utlXData::checkEntity(line, kApp));
    EXPECT_FALSE(utlXData::markEntity(line, kApp, 2));
}

// Counts the drawing's notices of changed objects.
class ModifiedCount : public AcDbDatabaseReactor {
public:
    // Ignores which object changed, so a notice for anything in the drawing counts, not just one
    // for the line.
    void objectModified(const AcDbDatabase*, const AcDbObject*) override { ++count; }
    int count = 0;
};

// A mark is written, told once and undone only where it changes the data: a held one leaves
// no notice and no undo group, and one the data cannot hold is refused and changes nothing.
TEST_F(EntityMarks, AMarkIsToldAndUndoneOnlyWhereItChangesTheData) {
    // The first mark is made before a reactor is attached, so registering the application name
    // stays outside the counts below.
    ASSERT_TRUE(utlXData::markEntity(line, kApp, CString(L"one")));
    // The steps build on each other: each one starts from the text that the step before left on
    // the line.
    const struct {
        const char* step;
        CString value;
        bool marked;
        int notices;
        const wchar_t* after;
    } steps[] = {
        {"held", L"one", true, 0, L"one"},
        {"another value", L"two", true, 1, L"two"},
        {"longer than an item holds", CString(L'x', 256), false, 0, L"two"},
        {"held after the change", L"two", true, 0, L"two"},
    };
    platform::db::UndoLog& undo = db->undoLog();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ModifiedCount notices;
        // The drawing keeps a plain pointer to this local object, so it must be removed before the
        // pass ends. The check in between is an EXPECT, which does not leave the function early.
        db->addReactor(&notices);
        const size_t groups = undo.undoCount();
        undo.beginGroup();
        EXPECT_EQ(utlXData::markEntity(line, kApp, step.value), step.marked);
        undo.endGroup();
        db->removeReactor(&notices);
        EXPECT_EQ(notices.count, step.notices);
        // A group that recorded no change is not kept, so the count rises by one just where a
        // notice was sent.
        EXPECT_EQ(undo.undoCount(), groups + (step.notices > 0 ? 1 : 0));
        EXPECT_EQ(groupsOnLine().back().text, CString(step.after));
    }
    // A single undo must lead back to "one". Had a held or refused step left a group of its own,
    // this undo would have consumed that group and the text would still be "two".
    ASSERT_EQ(undo.undo(), Acad::eOk);
    EXPECT_EQ(groupsOnLine().back().text, CString(L"one"));
}

// A list of handle marks leaves the object as the marks one by one would, but takes one open for
// write: one notice where any mark changes, none where every one is held.
TEST_F(EntityMarks, MarksOfOneObjectAreWrittenInOneOpen) {
    const utlXData::HandleMark marks[] = {{L"KEST_MARK", AcDbHandle(0x2Fu)},
                                          {L"KEST_NOTE", AcDbHandle(0x30u)}};
    const auto groupsOfBoth = [&] {
        std::vector<Group> both = groupsOnLine(L"KEST_MARK");
        const std::vector<Group> note = groupsOnLine(L"KEST_NOTE");
        both.insert(both.end(), note.begin(), note.end());
        return both;
    };
    ASSERT_TRUE(utlXData::markEntity(line, L"KEST_MARK", AcDbHandle(0x2Fu)));
    ASSERT_TRUE(utlXData::markEntity(line, L"KEST_NOTE", AcDbHandle(0x30u)));
    // The reference result, taken from single marks. The list of marks has to reproduce it group
    // for group.
    const std::vector<Group> oneByOne = groupsOfBoth();
    // Makes one of the two marks differ, so the first pass has a real change to write, while
    // KEST_MARK is already held.
    ASSERT_TRUE(utlXData::markEntity(line, L"KEST_NOTE", AcDbHandle(0x31u)));
    const struct {
        const char* step;
        int notices;
    } steps[] = {{"one of them changes", 1}, {"both held", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ModifiedCount notices;
        db->addReactor(&notices);
        EXPECT_TRUE(utlXData::markEntity(line, marks));
        db->removeReactor(&notices);
        // One notice though two marks were passed: the first pass changes KEST_NOTE alone, and the
        // second finds both held.
        EXPECT_EQ(notices.count, step.notices);
        EXPECT_EQ(groupsOfBoth(), oneByOne);
    }
    {
        // Open for write elsewhere: the marks cannot be checked or written.
        AcDbObjectPointer<AcDbLine> busy(line, AcDb::kForWrite);
        EXPECT_FALSE(utlXData::markEntity(line, marks));
    }
    EXPECT_FALSE(utlXData::markEntity(AcDbObjectId::kNull, marks));
}

// The name is registered in the drawing of the entity marked, also where the working drawing
// knows it already or never hears of it.
TEST_F(EntityMarks, AMarkOnAnEntityOfAnotherDrawingRegistersTheNameThere) {
    // The working drawing learns the name first, so registering it there cannot be mistaken for
    // registering it in the other drawing.
    ASSERT_TRUE(utlXData::markEntity(line, kApp, 1));
    AcDbDatabase other;
    AcDbObjectId otherLine;
    {
        // The scope closes the model space record before the new line is marked by its id.
        AcDbObjectPointer<AcDbBlockTableRecord> space(other.modelSpaceId(), AcDb::kForWrite);
        platform::db::AppendNewEntity(
            *space, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)), otherLine);
    }
    const auto otherHas = [&](const wchar_t* name) {
        AcDbObjectPointer<AcDbRegAppTable> apps(other.regAppTableId(), AcDb::kForRead);
        return apps->has(name);
    };
    EXPECT_FALSE(otherHas(kApp));
    EXPECT_TRUE(utlXData::markEntity(otherLine, kApp, 2));
    EXPECT_TRUE(otherHas(kApp));
    EXPECT_TRUE(utlXData::markEntity(otherLine, L"KEST_ELSEWHERE", AcDbHandle(0x2Fu)));
    EXPECT_TRUE(otherHas(L"KEST_ELSEWHERE"));
    // The reverse case: a name used just in the other drawing must not leak into the working one.
    EXPECT_FALSE(registered(L"KEST_ELSEWHERE"));
    int value = 0;
    EXPECT_TRUE(utlXData::checkEntity(otherLine, kApp, value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(utlXData::holdsMark(otherLine, L"KEST_ELSEWHERE", AcDbHandle(0x2Fu)));
}

TEST_F(EntityMarks, HandlesRoundTripThroughText) {
    // The values go past 32 bits and up to the largest 64-bit number, so a conversion through a
    // narrower integer would show.
    for (const Adesk::UInt64 value : {0x1ull, 0x2Full, 0xABCDEF0123ull, 0xFFFFFFFFFFFFFFFFull}) {
        const CString text = utlXData::handleToStr(AcDbHandle(value));
        EXPECT_EQ(utlXData::strToHandle(text), AcDbHandle(value)) << text;
    }
    // Text is written in upper-case hexadecimal without leading zeros, lower case is accepted when
    // reading, and text that is no number gives the null handle.
    EXPECT_STREQ(utlXData::handleToStr(AcDbHandle(0x1Fu)).GetString(), L"1F");
    EXPECT_EQ(utlXData::strToHandle(L"1f"), AcDbHandle(0x1Fu));
    EXPECT_TRUE(utlXData::strToHandle(L"not a handle").isNull());
}

}  // namespace
