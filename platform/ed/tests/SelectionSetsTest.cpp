/*
 * Drives the selection-set calls against three lines in the model space of a test drawing and
 * judges them by return codes, lengths and members. The fixture locks the document and adds the
 * lines before each test; afterwards it clears the pickfirst selection and expects no set to be
 * left open, so a test has to free the sets it makes or is handed. Entities go in as ads_names and
 * are turned back into object ids for comparing. The later tests follow a set into the pickfirst
 * selection, on to the editor reactors and out again as a new set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

class SelectionSets : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        acDocManager->lockDocument(document);
        // The model space is opened anew for each line and closed by the smart pointer at the end
        // of the pass.
        for (AcDbObjectId& id : lines) {
            AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(),
                                                          AcDb::kForWrite);
            auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
            EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
            // Once appended, the line belongs to the database: it is closed here, not deleted.
            line->close();
        }
    }
    // The selection is cleared first so that nothing picked carries over to the next test. The
    // count then catches a set that the test body forgot to free.
    void TearDown() override {
        acedSSSetFirst(nullptr, nullptr);
        EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
        EdSessionTest::TearDown();
    }

    // ASSERT_EQ needs a function returning void, hence the out parameter. A failure leaves only
    // this helper: the test is marked failed but its body runs on.
    static void NameOf(const AcDbObjectId& id, ads_name name) {
        ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    }

    // In order of creation. All three have the same geometry, so the tests tell them apart by id
    // alone.
    AcDbObjectId lines[3];
};

TEST_F(SelectionSets, CollectEntitiesOnceInOrder) {
    ads_name set = {0, 0};
    // With neither an entity nor a set given, the call makes an empty set.
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    ads_name entity = {0, 0};
    // The second 2 is a duplicate: it is accepted with RTNORM but adds nothing, which leaves
    // lines[2], lines[0] and a length of 2.
    for (int i : {2, 0, 2}) {
        NameOf(lines[i], entity);
        ads_name result = {0, 0};
        ASSERT_EQ(acedSSAdd(entity, set, result), RTNORM);
        // Adding to an existing set hands back the name of that same set.
        EXPECT_EQ(result[0], set[0]);
    }
    Adesk::Int32 length = 0;
    ASSERT_EQ(acedSSLength(set, &length), RTNORM);
    EXPECT_EQ(length, 2);
    ads_name first = {0, 0};
    ASSERT_EQ(acedSSName(set, 0, first), RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, first), Acad::eOk);
    EXPECT_EQ(id, lines[2]);
    // Indexes start at 0, so with two members 2 is the first one past the end.
    EXPECT_EQ(acedSSName(set, 2, first), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    // The first free ended the set, so its name is no longer accepted.
    EXPECT_EQ(acedSSFree(set), RTERROR);
}

// A removal moves the later members up: they stay members, once each, in their order.
TEST_F(SelectionSets, RemovingAMemberKeepsTheOthersOnceInOrder) {
    ads_name set = {0, 0};
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    ads_name entity = {0, 0};
    ads_name result = {0, 0};
    for (const AcDbObjectId& id : lines) {
        NameOf(id, entity);
        ASSERT_EQ(acedSSAdd(entity, set, result), RTNORM);
    }
    NameOf(lines[0], entity);
    ASSERT_EQ(acedSSDel(entity, set), RTNORM);
    // After the removal the set holds 1, 2. Adding 2 changes nothing, 0 goes to the end and 1
    // changes nothing, which gives 1, 2, 0. A member whose recorded place went stale in the move
    // would show up twice here.
    for (int i : {2, 0, 1}) {
        NameOf(lines[i], entity);
        ASSERT_EQ(acedSSAdd(entity, set, result), RTNORM);
    }
    NameOf(lines[2], entity);
    EXPECT_EQ(acedSSMemb(entity, set), RTNORM);
    std::vector<AcDbObjectId> members;
    Adesk::Int32 length = 0;
    ASSERT_EQ(acedSSLength(set, &length), RTNORM);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ASSERT_EQ(acedSSName(set, i, entity), RTNORM);
        // emplace_back returns the new element, so the id is written straight into the vector.
        ASSERT_EQ(acdbGetObjectId(members.emplace_back(), entity), Acad::eOk);
    }
    EXPECT_EQ(members, (std::vector<AcDbObjectId>{lines[1], lines[2], lines[0]}));
    EXPECT_EQ(acedSSFree(set), RTNORM);
}

TEST_F(SelectionSets, RefuseNamesThatAreNoEntityOrNoSet) {
    ads_name set = {0, 0};
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    ads_name result = {0, 0};
    // A set's name is not an entity, even though both are ads_names.
    EXPECT_EQ(acedSSAdd(set, nullptr, result), RTERROR);
    ads_name erased = {0, 0};
    // The name is taken while the line still exists; the erase below then turns it into the name
    // of an erased entity.
    NameOf(lines[1], erased);
    {
        // The inner block closes the line before its name is used again.
        AcDbObjectPointer<AcDbLine> line(lines[1], AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    EXPECT_EQ(acedSSAdd(erased, set, result), RTERROR);
    ads_name entity = {0, 0};
    NameOf(lines[0], entity);
    // Shifted away from the one set open here, so it names no set.
    const ads_name stale = {set[0] + 100, set[1]};
    EXPECT_EQ(acedSSAdd(entity, stale, result), RTERROR);
    EXPECT_EQ(acedSSSetFirst(stale, nullptr), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
}

TEST_F(SelectionSets, TheSetFirstBecomesThePickfirstSelectionAndOutlivesTheSet) {
    ads_name entity = {0, 0};
    NameOf(lines[1], entity);
    ads_name set = {0, 0};
    // An entity without a set makes a new set that already holds the entity.
    ASSERT_EQ(acedSSAdd(entity, nullptr, set), RTNORM);
    AcDbObjectIdArray ids;
    ids.append(lines[0]);
    const AcDbFullSubentPath path(ids, AcDbSubentId(AcDb::kEdgeSubentType, 1));
    // The set is both source and result, so the edge of lines[0] joins it in place.
    ASSERT_EQ(acedSSSubentAdd(path, set, set), RTNORM);
    ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
    // Freed before the selection is read: the checks below pass only if the selection keeps its
    // own members.
    ASSERT_EQ(acedSSFree(set), RTNORM);
    const platform::ed::PickFirst& selected = platform::ed::pickFirstSelection();
    // lines[0] came in through a subentity path, so it is not among the whole entities.
    EXPECT_EQ(selected.entities, std::vector<AcDbObjectId>{lines[1]});
    ASSERT_EQ(selected.subentities.size(), 1u);
    EXPECT_EQ(selected.subentities[0].objectIds().last(), lines[0]);
    ASSERT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
    EXPECT_TRUE(platform::ed::pickFirstSelection().entities.empty());
}

struct PickfirstCounter : AcEditorReactor {
    void pickfirstModified() override { ++told; }
    int told = 0;
};

TEST_F(SelectionSets, ReactorsHearEachSettingOfThePickfirstSelection) {
    PickfirstCounter counter;
    // The editor is given the address of a local, so the reactor must be removed before the test
    // ends; TearDown sets the selection once more.
    acedEditor->addReactor(&counter);
    ads_name set = {0, 0};
    ads_name entity = {0, 0};
    NameOf(lines[0], entity);
    ASSERT_EQ(acedSSAdd(entity, nullptr, set), RTNORM);
    EXPECT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
    EXPECT_EQ(counter.told, 1);
    const ads_name stale = {set[0] + 100, set[1]};
    EXPECT_EQ(acedSSSetFirst(stale, nullptr), RTERROR);
    // A refused name neither notifies the reactors nor disturbs the selection made before it.
    EXPECT_EQ(counter.told, 1);
    EXPECT_EQ(platform::ed::pickFirstSelection().entities.size(), 1u);
    EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
    // Clearing the selection counts as a setting too.
    EXPECT_EQ(counter.told, 2);
    acedEditor->removeReactor(&counter);
    acedSSFree(set);
}

TEST_F(SelectionSets, ThePickfirstSelectionIsHandedOutAsANewSet) {
    resbuf* grips = nullptr;
    resbuf* picked = nullptr;
    ASSERT_EQ(acedSSGetFirst(&grips, &picked), RTNORM);
    // With nothing selected both results are still allocated, marked RTNONE, and have to be
    // released.
    EXPECT_EQ(picked->restype, RTNONE);
    EXPECT_EQ(grips->restype, RTNONE);
    acutRelRb(picked);
    acutRelRb(grips);

    ads_name set = {0, 0};
    ads_name entity = {0, 0};
    NameOf(lines[1], entity);
    ASSERT_EQ(acedSSAdd(entity, nullptr, set), RTNORM);
    ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
    acedSSFree(set);
    ASSERT_EQ(acedSSGetFirst(nullptr, &picked), RTNORM);
    ASSERT_EQ(picked->restype, RTPICKS);
    Adesk::Int32 length = 0;
    ASSERT_EQ(acedSSLength(picked->resval.rlname, &length), RTNORM);
    EXPECT_EQ(length, 1);
    // The set handed out belongs to the caller. It is freed before the resbuf, which holds its
    // name.
    EXPECT_EQ(acedSSFree(picked->resval.rlname), RTNORM);
    acutRelRb(picked);
    // Freeing the handed-out set leaves the selection itself as it was.
    EXPECT_EQ(platform::ed::pickFirstSelection().entities.size(), 1u);
}

}  // namespace
