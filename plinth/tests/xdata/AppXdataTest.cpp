/*
 * Checks how tagged values are kept as extended data of a line under an application name. In the
 * stored chain the name comes first, then for each item an integer tag followed by its value, or
 * by a list in braces. Some tests stay in memory and look at the chain from allocResbufChain;
 * others go through setXdata and getXdata on an opened line and watch registration, notices and
 * undo. Chains got from allocResbufChain, orphanResbufChain and xData belong to the test, which
 * releases them with acutRelRb.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/objects/XDataApps.h"
#include "plinth/tests/XdataTestDrawing.h"
#include "plinth/xdata/AppXdata.h"

namespace {

std::vector<int> codesOf(const resbuf* chain) {
    std::vector<int> codes;
    for (; chain != nullptr; chain = chain->rbnext) codes.push_back(chain->restype);
    return codes;
}

// Skips the name at the head of the chain, then steps two nodes at a time, over a tag and its
// value. It therefore fits only data whose values take one node each: a list would put the walk
// out of step, and a tag without a value would have it read through null.
std::vector<int> tagsOf(const ArxDbgAppXdata& data) {
    resbuf* chain = data.allocResbufChain();
    std::vector<int> tags;
    for (const resbuf* node = chain->rbnext; node != nullptr; node = node->rbnext->rbnext)
        tags.push_back(node->resval.rint);
    acutRelRb(chain);
    return tags;
}

// Counts the drawing's notices of changed objects.
class ModifiedCount : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject*) override { ++count; }
    int count = 0;
};

// Over a line holding "one": writing "one" again is neither told nor kept for undo; writing
// "two" is stored, told once, kept as one undo group and undone back to "one".
template <class Write, class Stored>
void ExpectOnlyAChangeToldAndUndone(AcDbDatabase& db, Write write, Stored stored) {
    ModifiedCount notices;
    db.addReactor(&notices);
    platform::db::UndoLog& undo = db.undoLog();
    // The counts below are compared with this start, since earlier writes may already have left
    // groups.
    const size_t groups = undo.undoCount();
    undo.beginGroup();
    EXPECT_EQ(write(L"one"), Acad::eOk);
    // A group in which nothing was recorded is not kept, so the count stays the same.
    undo.endGroup();
    EXPECT_EQ(notices.count, 0);
    EXPECT_EQ(undo.undoCount(), groups);
    undo.beginGroup();
    EXPECT_EQ(write(L"two"), Acad::eOk);
    undo.endGroup();
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(undo.undoCount(), groups + 1);
    EXPECT_TRUE(stored() == L"two");
    // Taken off before the undo, so that the undo's own notices are not counted, and before an
    // assertion that may return early and leave the drawing pointing to a local that is gone.
    db.removeReactor(&notices);
    ASSERT_EQ(undo.undo(), Acad::eOk);
    EXPECT_TRUE(stored() == L"one");
}

using AppXdata = XdataDrawing;

TEST_F(AppXdata, EveryKindRoundTripsThroughTheObject) {
    {
        ArxDbgAppXdata data(L"KEST_APP", db.get());
        data.setInteger(1, 40000);
        data.setLong(2, 70000);
        data.setReal(3, 1.5);
        data.setDistance(4, 2.5);
        data.setScale(5, 3.5);
        data.setString(6, L"text");
        data.setHandle(7, AcDbHandle(0x2Fu));
        data.setPoint(8, AcGePoint3d(1, 2, 3));
        data.setPosition(9, AcGePoint3d(4, 5, 6));
        data.setDisplacement(10, AcGePoint3d(7, 8, 9));
        data.setDirection(11, AcGeVector3d(0, 0, 1));
        // The inner scope closes the line after the write, so that it can be opened for read
        // below.
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ASSERT_EQ(data.setXdata(entity.object()), Acad::eOk);
    }
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    ASSERT_TRUE(data.getXdata(entity.object()));
    int integer = 0;
    long longValue = 0;
    double real = 0, distance = 0, scale = 0;
    CString text;
    AcDbHandle handle;
    AcGePoint3d point, position, displacement;
    AcGeVector3d direction;
    EXPECT_TRUE(data.getInteger(1, integer));
    // 40000 is above the 32767 that a signed sixteen-bit value can hold, so it reads back as 40000
    // - 65536 = -25536. setLong keeps 70000 whole.
    EXPECT_EQ(integer, -25536);
    EXPECT_TRUE(data.getLong(2, longValue));
    EXPECT_EQ(longValue, 70000);
    EXPECT_TRUE(data.getReal(3, real));
    EXPECT_TRUE(data.getDistance(4, distance));
    EXPECT_TRUE(data.getScale(5, scale));
    EXPECT_EQ((std::vector<double>{real, distance, scale}), (std::vector<double>{1.5, 2.5, 3.5}));
    EXPECT_TRUE(data.getString(6, text));
    EXPECT_STREQ(text.GetString(), L"text");
    EXPECT_TRUE(data.getHandle(7, handle));
    EXPECT_EQ(handle, AcDbHandle(0x2Fu));
    EXPECT_TRUE(data.getPoint(8, point));
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    EXPECT_TRUE(data.getPosition(9, position));
    EXPECT_EQ(position, AcGePoint3d(4, 5, 6));
    EXPECT_TRUE(data.getDisplacement(10, displacement));
    EXPECT_EQ(displacement, AcGePoint3d(7, 8, 9));
    EXPECT_TRUE(data.getDirection(11, direction));
    EXPECT_EQ(direction, AcGeVector3d(0, 0, 1));
}

TEST_F(AppXdata, StoredLayoutIsTagThenValueAndListsInBraces) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    data.setInteger(1, 7);
    ArxDbgXdataList list;
    list.appendInteger(3);
    list.appendString(L"s");
    data.setList(2, list);
    resbuf* chain = data.allocResbufChain();
    // In order: the name; tag 1 and its 7; tag 2, the opening brace, the members 3 and s, and the
    // closing brace.
    EXPECT_EQ(codesOf(chain), (std::vector<int>{1001, 1070, 1070, 1070, 1002, 1070, 1000, 1002}));
    acutRelRb(chain);
}

TEST_F(AppXdata, SettingAgainKeepsOrderAndMovesListsToTheEnd) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    data.setInteger(1, 1);
    data.setInteger(2, 2);
    data.setInteger(3, 3);
    // A simple value set again is changed in place, so tag 2 stays between 1 and 3.
    data.setInteger(2, 20);
    EXPECT_EQ(tagsOf(data), (std::vector<int>{1, 2, 3}));
    ArxDbgXdataList list;
    list.appendInteger(1);
    ArxDbgAppXdata lists(L"KEST_APP", db.get());
    lists.setList(1, list);
    lists.setInteger(2, 2);
    // The second list takes the place of the first instead of joining it: once tag 2 is removed,
    // the chain holds a single tag with one pair of braces.
    lists.setList(1, list);
    ArxDbgXdataList out;
    EXPECT_TRUE(lists.getList(1, out));
    EXPECT_TRUE(lists.remove(2));
    resbuf* chain = lists.allocResbufChain();
    EXPECT_EQ(codesOf(chain), (std::vector<int>{1001, 1070, 1002, 1070, 1002}));
    acutRelRb(chain);
}

TEST_F(AppXdata, ValuesAndListMembersAreNeverTakenForTags) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    // This value equals the tag of the string set below. A search that looked at every integer
    // node would stop here, meet tag 6 where it expects a text, and miss the string.
    data.setInteger(5, 7);
    ArxDbgXdataList list;
    list.appendInteger(9);
    data.setList(6, list);
    data.setString(7, L"B");
    CString text;
    EXPECT_TRUE(data.getString(7, text));
    EXPECT_STREQ(text.GetString(), L"B");
    int value = -1;
    // 9 occurs only as a member of the list under tag 6, so no such tag is found and the output
    // keeps its -1.
    EXPECT_FALSE(data.getInteger(9, value));
    EXPECT_EQ(value, -1);
}

TEST_F(AppXdata, AnItemOfAnotherKindIsNeitherReadNorChanged) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    data.setInteger(1, 4);
    CString text(L"untouched");
    EXPECT_FALSE(data.getString(1, text));
    EXPECT_STREQ(text.GetString(), L"untouched");
    // setString does not replace an integer already held under the tag: the 4 is still there
    // afterwards.
    data.setString(1, L"x");
    int value = 0;
    EXPECT_TRUE(data.getInteger(1, value));
    EXPECT_EQ(value, 4);
}

// Pieces joined in tag order, whatever order they were set in; a tag holding no string, or
// another kind, adds nothing; no count, nothing.
TEST_F(AppXdata, StringsOfARunOfTagsAreJoinedInTagOrder) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    data.setString(12, L"ре");
    data.setString(10, L"Пе");
    data.setInteger(13, 7);
    data.setString(14, L"дача");
    data.setString(15, L"не из ряда");
    struct Run {
        int first;
        // The number of tags covered, not of strings found.
        int count;
        const wchar_t* joined;
    };
    // Tags 10 to 14 hold a string, nothing, a string, an integer and a string, so the first run
    // joins three pieces. The run of three from 12 passes over the integer at 13. Tag 15 lies just
    // past both runs and must not be taken in.
    const Run runs[] = {{10, 5, L"Передача"}, {10, 3, L"Пере"}, {10, 2, L"Пе"},
                        {12, 3, L"редача"},   {10, 0, L""},     {10, -2, L""}};
    for (const Run& run : runs)
        EXPECT_STREQ(data.joinStrings(run.first, run.count).GetString(), run.joined)
            << run.first << " " << run.count;
}

TEST_F(AppXdata, TagsOutsideSixteenBitsAreRefused) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    // Cut to sixteen bits, 70000 would become 4464, which is a valid tag for some other item, so
    // the value is refused instead. Setting it three times shows that no copies pile up either.
    for (int i = 0; i < 3; ++i) data.setInteger(70000, i);
    EXPECT_TRUE(data.isEmpty());
    int value = 0;
    EXPECT_FALSE(data.getInteger(70000, value));
}

TEST_F(AppXdata, ListsAreReadCopiedAndDetached) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    ArxDbgXdataList list;
    list.appendInteger(1);
    list.appendReal(2.0);
    data.setList(3, list);
    data.setInteger(4, 4);
    ArxDbgXdataList out;
    // Put in beforehand to show that a failed getList empties the caller's list and leaves no old
    // members in it.
    out.appendString(L"old");
    EXPECT_FALSE(data.getList(9, out));
    EXPECT_EQ(out.orphanResbufChain(), nullptr);
    // Tag 4 exists but holds an integer, which is not read as a list of one.
    EXPECT_FALSE(data.getList(4, out));
    EXPECT_TRUE(data.getList(3, out));
    // Orphaning takes the members out of the list and makes the caller their owner, so out can be
    // filled again below.
    resbuf* members = out.orphanResbufChain();
    EXPECT_EQ(codesOf(members), (std::vector<int>{1070, 1040}));
    acutRelRb(members);
    // That the list is still here shows getList had only copied it. detachList takes its tag out
    // of the data as well, which leaves tag 4 alone.
    EXPECT_TRUE(data.detachList(3, out));
    members = out.orphanResbufChain();
    EXPECT_EQ(codesOf(members), (std::vector<int>{1070, 1040}));
    acutRelRb(members);
    EXPECT_EQ(tagsOf(data), (std::vector<int>{4}));
}

TEST_F(AppXdata, DetachListOnASimpleValueKeepsTheItem) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    data.setInteger(1, 5);
    ArxDbgXdataList out;
    // Tag 1 holds an integer and tag 2 nothing; the call fails for both and the data stays as it
    // was.
    EXPECT_FALSE(data.detachList(1, out));
    EXPECT_FALSE(data.detachList(2, out));
    int value = 0;
    EXPECT_TRUE(data.getInteger(1, value));
    EXPECT_EQ(value, 5);
}

TEST_F(AppXdata, RemoveTakesOutOneItem) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    data.setInteger(1, 1);
    data.setInteger(2, 2);
    EXPECT_TRUE(data.remove(1));
    EXPECT_FALSE(data.remove(1));
    EXPECT_EQ(tagsOf(data), (std::vector<int>{2}));
}

TEST_F(AppXdata, ReadingRegistersNothingAndWritingRegistersTheName) {
    ArxDbgAppXdata data(L"KEST_NEW", db.get());
    {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        EXPECT_FALSE(data.getXdata(entity.object()));
        // A line open for read refuses the write, and a refused write must not leave the name
        // registered.
        EXPECT_NE(data.setXdata(entity.object()), Acad::eOk);
    }
    EXPECT_FALSE(registered(L"KEST_NEW"));
    data.setInteger(1, 1);
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
    EXPECT_EQ(data.setXdata(entity.object()), Acad::eOk);
    EXPECT_TRUE(registered(L"KEST_NEW"));
}

// A write of what the line already holds is neither told nor kept for undo; a write that
// changes it is stored, told once and undone.
TEST_F(AppXdata, OnlyAWriteThatChangesTheDataIsToldAndUndone) {
    const auto write = [&](const wchar_t* text) {
        // Built afresh for each write, so a change can only be judged against what the line holds,
        // not against an earlier object.
        ArxDbgAppXdata data(L"KEST_APP", db.get());
        data.setInteger(1, 1);
        data.setString(2, text);
        // The line closes as the lambda returns, so the caller counts notices and groups with the
        // write complete.
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        return data.setXdata(entity.object());
    };
    const auto stored = [&] {
        ArxDbgAppXdata data(L"KEST_APP", db.get());
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        CString text;
        return data.getXdata(entity.object()) && data.getString(2, text) ? text : CString();
    };
    // Done before the helper starts counting, as this first write does change the line.
    ASSERT_EQ(write(L"one"), Acad::eOk);
    ExpectOnlyAChangeToldAndUndone(*db, write, stored);
}

// The name is found registered once per drawing, yet a record erased, or a drawing deleted and
// another made, has the next write register it again.
TEST_F(AppXdata, ANameIsRegisteredAgainAfterItsRecordIsErasedOrItsDrawingDeleted) {
    const auto write = [&](int value) {
        ArxDbgAppXdata data(L"KEST_APP", db.get());
        data.setInteger(1, value);
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        return data.setXdata(entity.object());
    };
    const auto held = [&] {
        ArxDbgAppXdata data(L"KEST_APP", db.get());
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        int value = 0;
        return data.getXdata(entity.object()) && data.getInteger(1, value) ? value : 0;
    };
    ASSERT_EQ(write(1), Acad::eOk);
    // The second write meets a name that is already registered, after which a remembered answer
    // could go stale.
    ASSERT_EQ(write(2), Acad::eOk);
    {
        // The record is erased through the table itself, without the data class taking part. The
        // scope closes both table and record before the next write.
        AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForRead);
        AcDbObjectId record;
        ASSERT_EQ(apps->getAt(L"KEST_APP", record), Acad::eOk);
        AcDbObjectPointer<AcDbRegAppTableRecord> erased(record, AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    ASSERT_FALSE(registered(L"KEST_APP"));
    EXPECT_EQ(write(3), Acad::eOk);
    EXPECT_TRUE(registered(L"KEST_APP"));
    EXPECT_EQ(held(), 3);
    // A new drawing may be given the address of the one just deleted, so a name remembered by
    // address alone would pass for registered. Several rounds make such a reuse likelier to occur.
    for (int round = 0; round < 3; ++round) {
        // Cleared first, so that the host does not go on pointing to a deleted drawing.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        // The new line's id has to replace the old one in line, which write and held read by
        // reference.
        platform::db::AppendNewEntity(
            *space, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), line);
        space.close();
        ASSERT_FALSE(registered(L"KEST_APP"));
        EXPECT_EQ(write(4 + round), Acad::eOk);
        EXPECT_TRUE(registered(L"KEST_APP"));
        EXPECT_EQ(held(), 4 + round);
    }
}

// Items built apart fare as the chain of the same items: a new name is registered, held data
// is neither told nor kept for undo, a change is told once and undone, a read open refused.
TEST_F(AppXdata, ItemsBuiltApartAreWrittenAsTheirChainWould) {
    // Tag 1 with the integer 1, then tag 2 with the text. The application name is not among the
    // items: it is passed separately and appears as the 1001 group in front of the stored chain.
    const auto items = [](const wchar_t* text) {
        return std::vector<platform::db::GroupValue>{{1070, Adesk::Int16{1}},
                                                     {1070, Adesk::Int16{1}},
                                                     {1070, Adesk::Int16{2}},
                                                     {1000, std::wstring(text)}};
    };
    const auto write = [&](const wchar_t* text) {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        return ArxDbgAppXdata::setXdataItems(entity.object(), L"KEST_ITEMS", db.get(), items(text));
    };
    const auto chain = [&] {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        resbuf* data = entity->xData(L"KEST_ITEMS");
        std::vector<int> codes = codesOf(data);
        std::wstring text;
        // The text is copied into a string of its own here, since the node's pointer is dead once
        // the chain is released.
        for (const resbuf* node = data; node != nullptr; node = node->rbnext)
            if (node->restype == 1000) text = node->resval.rstring;
        acutRelRb(data);
        return std::make_pair(codes, text);
    };
    ASSERT_FALSE(registered(L"KEST_ITEMS"));
    ASSERT_EQ(write(L"one"), Acad::eOk);
    EXPECT_TRUE(registered(L"KEST_ITEMS"));
    {
        ArxDbgAppXdata data(L"KEST_ITEMS", db.get());
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        ASSERT_TRUE(data.getXdata(entity.object()));
        int count = 0;
        CString text;
        EXPECT_TRUE(data.getInteger(1, count) && data.getString(2, text));
        EXPECT_EQ(count, 1);
        EXPECT_EQ(text, CString(L"one"));
    }
    EXPECT_EQ(chain(),
              std::make_pair(std::vector<int>{1001, 1070, 1070, 1070, 1000}, std::wstring(L"one")));
    ExpectOnlyAChangeToldAndUndone(*db, write, [&] { return chain().second; });
    // The helper ended by undoing its write of the second text, so that is the step redone here.
    ASSERT_EQ(db->undoLog().redo(), Acad::eOk);
    EXPECT_EQ(chain().second, L"two");
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    EXPECT_EQ(
        ArxDbgAppXdata::setXdataItems(entity.object(), L"KEST_ITEMS", db.get(), items(L"three")),
        Acad::eNotOpenForWrite);
    // An entity outside any drawing has the name registered in the one given.
    AcDbLine loose(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0));
    ASSERT_FALSE(registered(L"KEST_LOOSE"));
    EXPECT_EQ(ArxDbgAppXdata::setXdataItems(&loose, L"KEST_LOOSE", db.get(), items(L"four")),
              Acad::eOk);
    EXPECT_TRUE(registered(L"KEST_LOOSE"));
    // Asked of the entity itself, as a line outside any drawing has no id to be opened by.
    EXPECT_TRUE(platform::db::HasXData(loose, L"KEST_LOOSE"));
}

TEST_F(AppXdata, AdoptDropsTheStartAndNameGroups) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    // This chain has the -3 start and the 1001 name in front, as extended data does when read from
    // an object. Kept, the two would stand where the first tag and its value belong.
    data.adoptResbufChain(acutBuildList(-3, 1001, L"KEST_APP", 1070, 1, 1000, L"v", 0));
    EXPECT_EQ(tagsOf(data), (std::vector<int>{1}));
    EXPECT_STREQ(data.getAppName(), L"KEST_APP");
}

// Read data may be odd: a tag held twice, a last tag without its value, a list left open or
// closed twice. An item appended then is found only where a walk of the whole list finds it.
TEST_F(AppXdata, AnItemAppendedToOddDataIsFoundWhereTheWalkFindsIt) {
    struct Case {
        const char* what;
        // A function, so that each case builds its chain only when the data is there to take it
        // over.
        resbuf* (*chain)();
        const wchar_t* first;  // the text of tag 1, null when no item is found under it
        bool appendedFound;    // tag 9 set to 42 reads back
    };
    const Case cases[] = {
        {"a tag held twice",
         [] { return acutBuildList(1070, 1, 1000, L"a", 1070, 1, 1000, L"b", 0); }, L"a", true},
        {"a last tag without its value",
         [] { return acutBuildList(1070, 1, 1000, L"a", 1070, 5, 0); }, L"a", false},
        {"a list left open",
         [] {
             // There is no closing brace, so everything after the opening one, an item appended
             // later included, counts as part of the list under tag 2.
             return acutBuildList(1070, 1, 1000, L"a", 1070, 2, 1002, L"{", 1070, 3, 1000, L"x", 0);
         },
         L"a", false},
        {"a list closed twice", [] { return acutBuildList(1002, L"}", 1070, 1, 1000, L"a", 0); },
         nullptr, false},
    };
    for (const Case& c : cases) {
        ArxDbgAppXdata data(L"KEST_APP", db.get());
        data.adoptResbufChain(c.chain());
        CString text;
        EXPECT_EQ(data.getString(1, text), c.first != nullptr) << c.what;
        if (c.first != nullptr) {
            EXPECT_STREQ(text.GetString(), c.first) << c.what;
        }
        // After a last tag 5 without a value, the appended 9 is taken for the value of 5 and the
        // 42 for the next tag, so tag 9 is not found. After a tag held twice the pairs are still
        // in step and it is.
        data.setInteger(9, 42);
        int value = 0;
        EXPECT_EQ(data.getInteger(9, value), c.appendedFound) << c.what;
        if (c.appendedFound) {
            EXPECT_EQ(value, 42) << c.what;
        }
    }
}

// Thousands of pieces under consecutive tags, as a long text is kept: each reads back, and
// one changed in the middle leaves the others alone.
TEST_F(AppXdata, ThousandsOfItemsReadBackAfterChangesInTheMiddle) {
    ArxDbgAppXdata data(L"KEST_APP", db.get());
    constexpr int kCount = 5000;
    // Each piece holds its own number as text, so a lookup that lands on the wrong item shows at
    // once.
    for (int i = 0; i < kCount; ++i) data.setString(i, CString(std::to_wstring(i).c_str()));
    // The items behind the removed one each move up a place, so any position remembered for a tag
    // has to follow.
    EXPECT_TRUE(data.remove(2500));
    ArxDbgXdataList list;
    list.appendInteger(7);
    // Unlike setString over an integer, setList does replace a simple value of another kind: the
    // string under 100 is gone afterwards and the list is found there.
    data.setList(100, list);
    data.setString(2500, L"again");
    for (int i = 0; i < kCount; ++i) {
        CString text;
        ASSERT_EQ(data.getString(i, text), i != 100) << i;
        if (i == 100) continue;
        EXPECT_STREQ(text.GetString(), i == 2500 ? L"again" : std::to_wstring(i).c_str()) << i;
    }
    EXPECT_TRUE(data.getList(100, list));
}

}  // namespace
