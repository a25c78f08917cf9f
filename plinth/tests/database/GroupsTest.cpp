/*
 * Exercises named groups of entities in a drawing: adding and removing members, finding the groups
 * an entity belongs to, matching names by prefix, measuring extents, and keeping it all through a
 * save. The fixture draws lines in model space and turns group names into ids, and the tests then
 * open those groups to compare their state. Calls without a database argument work on the
 * session's drawing, while the last test passes a second database that was read back from the
 * saved file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/Json.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/Groups.h"
#include "plinth/database/Layers.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"

namespace {

using namespace cmnGroupFuncs;
using namespace dbtest::json;

class Groups : public DocumentSession {
protected:
    // The line runs from (x, 0, 0) to (x + 1, 2, 0), so x = 10 gives the far corner (11, 2, 0)
    // that the extents test counts on. The block table record is closed on return, which lets the
    // next call open it for write again.
    AcDbObjectId addLineAt(double x) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(
                      *space, new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 1, 2, 0)), id),
                  Acad::eOk);
        return id;
    }

    AcDbObjectId groupOf(const CString& name) {
        AcDbObjectId id;
        EXPECT_EQ(getGroupId(id, name), Acad::eOk);
        return id;
    }

    static std::string HandleOf(const AcDbObjectId& id) {
        return Text(platform::db::HandleText(id.handle()));
    }
};

TEST_F(Groups, ANewGroupIsASystemGroupWithTheSelectabilityAsked) {
    const AcDbObjectId a = addLineAt(0);
    const AcDbObjectId b = addLineAt(10);
    ASSERT_EQ(appendEntToGroup(a, L"Трасса_1", true), Acad::eOk);
    {
        // The inner scope closes the group before the next append, which has to change it.
        AcDbObjectPointer<AcDbGroup> group(groupOf(L"Трасса_1"), AcDb::kForRead);
        EXPECT_STREQ(group->description(), L"sys_group");
        EXPECT_TRUE(group->isSelectable());
        EXPECT_STREQ(group->name(), L"Трасса_1");
    }
    // The flag applies to the whole group and the latest call wins: passing false here turns off
    // the selectability set by the first append.
    ASSERT_EQ(appendEntToGroup(b, L"Трасса_1", false), Acad::eOk);
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(getGroupAllObjId(ids, L"Трасса_1"), Acad::eOk);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[1], b);
    {
        AcDbObjectPointer<AcDbGroup> group(groupOf(L"Трасса_1"), AcDb::kForRead);
        EXPECT_FALSE(group->isSelectable());
    }
    EXPECT_EQ(appendEntToGroup(a, L"Трасса_1", true), Acad::eDuplicateKey);
    EXPECT_EQ(appendEntToGroup(AcDbObjectId::kNull, L"Новая", true), Acad::eInvalidInput);
    ASSERT_EQ(removeEntFromGroup(a, L"Трасса_1"), Acad::eOk);
    // The same array still holds two ids from the earlier call; a length of 1 afterwards shows
    // that the result replaces the old contents instead of being added to them.
    ASSERT_EQ(getGroupAllObjId(ids, L"Трасса_1"), Acad::eOk);
    EXPECT_EQ(ids.length(), 1);
    EXPECT_EQ(removeEntFromGroup(a, L"Нет такой"), Acad::eKeyNotFound);
}

TEST_F(Groups, AnEntityKnowsItsGroupsThroughItsReactors) {
    const AcDbObjectId a = addLineAt(0);
    const AcDbObjectId lone = addLineAt(5);
    appendEntToGroup(a, L"Второй", true);
    appendEntToGroup(a, L"Первый", true);
    AcArray<AcDbObjectId> groupIds;
    std::vector<CString> names;
    ASSERT_EQ(getAllEntGroup(a, groupIds, names), Acad::eOk);
    ASSERT_EQ(groupIds.length(), 2);
    // Ids and names are parallel: index 0 is the same group in both.
    EXPECT_EQ(names, (std::vector<CString>{L"Второй", L"Первый"}));
    EXPECT_EQ(groupIds[0], groupOf(L"Второй"));
    // Copied out now because the next call empties groupIds.
    const AcDbObjectId first = groupIds[1];
    EXPECT_EQ(getAllEntGroup(lone, groupIds, names), 291);
    EXPECT_TRUE(groupIds.isEmpty());
    CString name;
    // getGroupName wants the id of a group; a line's id makes it fail.
    EXPECT_EQ(getGroupName(name, lone), 21);
    ASSERT_EQ(getGroupName(name, first), Acad::eOk);
    EXPECT_EQ(name, L"Первый");
}

TEST_F(Groups, PrefixesAreMatchedAtTheStartWithLetterCase) {
    for (const wchar_t* name : {L"NET_1", L"NET_2", L"net_3", L"MY_NET_4"})
        appendEntToGroup(addLineAt(0), name, true);
    AcArray<AcDbObjectId> groupIds;
    std::vector<CString> names;
    ASSERT_EQ(getGroupsByPrefix(groupIds, names, L"NET_"), Acad::eOk);
    // net_3 drops out because of its letter case, and MY_NET_4 because the prefix is not at its
    // start.
    EXPECT_EQ(names, (std::vector<CString>{L"NET_1", L"NET_2"}));
    EXPECT_EQ(getGroupsByPrefix(groupIds, names, L""), Acad::eInvalidInput);
    AcArray<AcDbObjectId> ids;
    // The null id is a marker showing that getEntitiesFromGroups appends: no match leaves 1
    // element, and the two NET_ groups with one line each then make 3.
    ids.append(AcDbObjectId::kNull);
    getEntitiesFromGroups(L"NOTHING", ids);
    EXPECT_EQ(ids.length(), 1);
    getEntitiesFromGroups(L"NET_", ids);
    EXPECT_EQ(ids.length(), 3);
    ASSERT_EQ(DeleteGroupsByPref(L"NET_"), Acad::eOk);
    // Emptied by hand, so the check below does not depend on what the function does with old
    // contents when nothing matches. The surviving names start with n and M, so the prefix N finds
    // none of them.
    groupIds.removeAll();
    names.clear();
    getGroupsByPrefix(groupIds, names, L"N");
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(DeleteGroupsByPref(L""), Acad::eInvalidInput);
    AcDbObjectId id;
    EXPECT_EQ(getGroupId(id, L""), Acad::eInvalidInput);
    EXPECT_EQ(getGroupId(id, L"NET_1"), Acad::eKeyNotFound);
}

TEST_F(Groups, ExtentsLeaveOutEntitiesThatDoNotOpenForWrite) {
    const AcDbObjectId a = addLineAt(0);
    const AcDbObjectId b = addLineAt(10);
    appendEntToGroup(a, L"Узел", true);
    appendEntToGroup(b, L"Узел", true);
    AcDbExtents box;
    ASSERT_EQ(getGroupExtents(L"Узел", box), Acad::eOk);
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(11, 2, 0));
    // The layer is made unlocked and locked only after the line has been moved to it. Both scopes
    // close their object before the extents are asked for again.
    AcDbObjectId locked;
    ASSERT_EQ(cmnAcadDB::createLayer(locked, L"Закрытый", L"CONTINUOUS", 7, AcDb::kLnWtByLayer,
                                     true, false, false, false, false, db()),
              Acad::eOk);
    {
        AcDbObjectPointer<AcDbLine> line(b, AcDb::kForWrite);
        line->setLayer(locked);
    }
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(locked, AcDb::kForWrite);
        layer->setIsLocked(true);
    }
    ASSERT_EQ(getGroupExtents(L"Узел", box), Acad::eOk);
    // Line b now sits on a locked layer and cannot be opened for write, so only a counts: (11, 2,
    // 0) shrinks to (1, 2, 0). As box came in with the larger extents, this also shows that it is
    // started afresh and not just extended.
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(1, 2, 0));
    AcDbObjectPointer<AcDbGroup> group(groupOf(L"Узел"), AcDb::kForRead);
    ASSERT_EQ(getGroupExtents(group.object(), box), Acad::eOk);
    EXPECT_EQ(getGroupExtents(L"Нет такой", box), Acad::eKeyNotFound);
}

TEST_F(Groups, GroupsAndTheirMembersReactorsAreKeptInTheSavedDrawing) {
    const AcDbObjectId a = addLineAt(0);
    const AcDbObjectId b = addLineAt(10);
    appendEntToGroup(a, L"Трасса_1", false);
    appendEntToGroup(b, L"Трасса_1", false);
    // Line b joins a second group, so two groups have to be found from it after the file is read.
    appendEntToGroup(b, L"Камеры", true);
    kest::testing::TempFolder folder;
    const std::string path = (folder / "groups.dxf").string();
    ASSERT_EQ(db()->saveAs(platform::Utf8ToWide(path).c_str()), Acad::eOk);
    // Handles and descriptions are passed as quoted text, while selectable is a bare JSON true or
    // false.
    plinthtest::ExpectScriptAgrees(
        "groups_oracle.py",
        Object({{"Трасса_1", Object({{"members", Array({HandleOf(a), HandleOf(b)})},
                                     {"description", Text(L"sys_group")},
                                     {"selectable", "false"}})},
                {"Камеры", Object({{"members", Array({HandleOf(b)})},
                                   {"description", Text(L"sys_group")},
                                   {"selectable", "true"}})}}),
        {path});
    // The argument false asks for a database without the default contents, as reading a file into
    // it requires.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(platform::Utf8ToWide(path).c_str()), Acad::eOk);
    AcArray<AcDbObjectId> ids;
    // The session's drawing is still open and has a group of the same name, so the database must
    // be given or the source would be checked against itself.
    ASSERT_EQ(getGroupAllObjId(ids, L"Трасса_1", &back), Acad::eOk);
    ASSERT_EQ(ids.length(), 2);
    // Object ids belong to one open database; the handle is what stays the same across saving and
    // reading.
    EXPECT_EQ(ids[1].handle(), b.handle());
    AcArray<AcDbObjectId> groupIds;
    std::vector<CString> names;
    ASSERT_EQ(getAllEntGroup(ids[1], groupIds, names), Acad::eOk);
    EXPECT_EQ(names.size(), 2u);
}

}  // namespace
