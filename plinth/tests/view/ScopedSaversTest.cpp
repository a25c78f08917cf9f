/*
 * Checks two scope objects by their effects: one unlocks the locked layers of the working drawing
 * and locks them again when it ends, the other remembers the pickfirst selection and puts it back.
 * Layers or a selection are set up first, the saver lives in an inner block where the state may be
 * changed, and the result is read after the closing brace, because the destructor does the
 * restoring. Layers are checked by opening their records by id, selections through
 * getSelectedEntities and the count of selection sets still open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "platform/db/database/HostServices.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/database/Layers.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/view/ScopedSavers.h"

namespace {

class ScopedSavers : public DocumentSession {
protected:
    // The pickfirst selection belongs to the editor and not to the fixture, so it is cleared here
    // to keep it from reaching the next test.
    ~ScopedSavers() override { acedSSSetFirst(nullptr, nullptr); }

    static AcDbObjectId addLayer(AcDbDatabase* database, const wchar_t* name, bool locked) {
        AcDbObjectId id;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_EQ(cmnAcadDB::createLayer(id, name, L"CONTINUOUS", 7, AcDb::kLnWtByLayer, true,
                                         false, locked, false, false, database),
                  Acad::eOk);
        return id;
    }

    static bool isLocked(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        return layer->isLocked();
    }

    static void setLocked(const AcDbObjectId& id, bool locked) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
        layer->setIsLocked(locked);
    }

    // Makes ids the pickfirst selection, in the given order; an empty list leaves an empty
    // selection. The first acedSSAdd call, with two nulls, creates the empty set that the loop
    // then extends. The set is freed after it is handed over, since the tests expect no selection
    // set to stay open.
    static void select(const std::vector<AcDbObjectId>& ids) {
        ads_name set = {0, 0};
        acedSSAdd(nullptr, nullptr, set);
        for (const AcDbObjectId& id : ids) {
            ads_name entity = {0, 0};
            acdbGetAdsName(entity, id);
            acedSSAdd(entity, set, set);
        }
        acedSSSetFirst(set, nullptr);
        acedSSFree(set);
    }
};

TEST_F(ScopedSavers, LockedLayersAreUnlockedForTheScopeAndLockedAgain) {
    const AcDbObjectId fence = addLayer(db(), L"Ограждение", true);
    const AcDbObjectId pipes = addLayer(db(), L"Трубы", false);
    const AcDbObjectId roads = addLayer(db(), L"Дороги", true);
    {
        const cmnAcadDB::CLayerUnlocker unlocker;
        EXPECT_FALSE(isLocked(fence));
        EXPECT_FALSE(isLocked(roads));
        // These two layers are locked after the unlocker has done its recording. They are not
        // among the layers it has to lock again, and pipes must still be locked afterwards: the
        // end of the scope does not bring back its earlier unlocked state.
        setLocked(pipes, true);
        const AcDbObjectId later = addLayer(db(), L"Позже", false);
        setLocked(later, true);
    }
    EXPECT_TRUE(isLocked(fence));
    EXPECT_TRUE(isLocked(roads));
    EXPECT_TRUE(isLocked(pipes));
}

// A copy would undo the saver's work at its own end, in the middle of the scope.
static_assert(!std::is_copy_constructible_v<cmnAcadDB::CLayerUnlocker>);
static_assert(!std::is_copy_assignable_v<cmnAcadDB::CLayerUnlocker>);
static_assert(!std::is_copy_constructible_v<cmnAcadDB::CSelectionSetSaver>);
static_assert(!std::is_copy_assignable_v<cmnAcadDB::CSelectionSetSaver>);

TEST_F(ScopedSavers, ADrawingWithoutLockedLayersIsLeftAlone) {
    const AcDbObjectId pipes = addLayer(db(), L"Трубы", false);
    {
        const cmnAcadDB::CLayerUnlocker unlocker;
        EXPECT_FALSE(isLocked(pipes));
    }
    EXPECT_FALSE(isLocked(pipes));
}

TEST_F(ScopedSavers, LayersAreLockedAgainInTheDrawingTheyWereRecordedIn) {
    const AcDbObjectId here = addLayer(db(), L"Трубы", true);
    AcDbDatabase other;
    const AcDbObjectId there = addLayer(&other, L"Трубы", false);
    {
        const cmnAcadDB::CLayerUnlocker unlocker;
        // Both drawings have a layer of the same name. Finding it again by name in whichever
        // drawing is current at the end of the scope would lock the one in other and leave the
        // recorded one open.
        acdbHostApplicationServices()->setWorkingDatabase(&other);
    }
    acdbHostApplicationServices()->setWorkingDatabase(db());
    EXPECT_TRUE(isLocked(here));
    EXPECT_FALSE(isLocked(there));
}

struct PickfirstCounter : AcEditorReactor {
    void pickfirstModified() override { ++told; }
    int told = 0;
};

TEST_F(ScopedSavers, ThePickfirstSelectionIsPutBackAtOnce) {
    const AcDbObjectId first = addLine(db());
    const AcDbObjectId second = addLine(db());
    const AcDbObjectId third = addLine(db());
    select({third, first, second});
    PickfirstCounter counter;
    {
        const cmnAcadDB::CSelectionSetSaver saver;
        select({});
        // Added after the selection is emptied, so the one notification counted comes from the
        // saver's destructor. Putting three entities back one at a time would give three.
        acedEditor->addReactor(&counter);
    }
    acedEditor->removeReactor(&counter);
    EXPECT_EQ(counter.told, 1);
    AcDbObjectIdArray ids;
    ASSERT_TRUE(cmnAcadDB::getSelectedEntities(ids));
    EXPECT_EQ(ids.length(), 3);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(ScopedSavers, ThePickfirstSelectionComesBackAtTheEndOfTheScope) {
    const AcDbObjectId first = addLine(db());
    const AcDbObjectId second = addLine(db());
    AcDbObjectIdArray ids;
    // Filled beforehand to show that a failed query also empties the array it is given.
    ids.append(first);
    EXPECT_FALSE(cmnAcadDB::getSelectedEntities(ids));
    EXPECT_TRUE(ids.isEmpty());
    select({second, first});
    {
        const cmnAcadDB::CSelectionSetSaver saver;
        select({});
    }
    ASSERT_TRUE(cmnAcadDB::getSelectedEntities(ids));
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], second);
    EXPECT_EQ(ids[1], first);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);

    // With nothing selected when the saver starts there is nothing to put back, and the selection
    // made inside the scope stays: one entity, not none.
    select({});
    {
        const cmnAcadDB::CSelectionSetSaver saver;
        select({first});
    }
    ASSERT_TRUE(cmnAcadDB::getSelectedEntities(ids));
    EXPECT_EQ(ids.length(), 1);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

}  // namespace
