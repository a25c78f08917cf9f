/*
 * Compares what IsAppRegistered answers with what the registered application table itself holds,
 * while records are registered, erased, renamed, undone and redone, and while drawings are deleted
 * or asked in turn. The fixture keeps one line in the drawing, so that each answer can also be
 * checked by writing extended data under the name, which is refused for a name not registered.
 * Most tests ask before a change as well as after it, since an answer kept from the earlier
 * question is what could go stale.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/data/RegisteredApps.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class RegisteredApps : public dbtest::DrawingTest {
protected:
    // The base class has made db by the time this runs, which add needs.
    RegisteredApps() : line(add(new AcDbLine({0, 0, 0}, {1, 0, 0}))) {}

    AcDbObjectId Register(const ACHAR* name) {
        return addRecord<AcDbRegAppTableRecord>(db->regAppTableId(), name);
    }

    bool TableHas(const ACHAR* name) {
        AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForRead);
        return apps->has(name);
    }

    // The chain stays the caller's after setXData, so it is released here whether the write was
    // taken or refused. The entity closes on return, which lets the next call open it for write
    // again.
    Acad::ErrorStatus Write(const ACHAR* name) {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        resbuf* chain = acutBuildList(AcDb::kDxfRegAppName, name, AcDb::kDxfXdInteger16, 1, 0);
        const Acad::ErrorStatus es = entity->setXData(chain);
        acutRelRb(chain);
        return es;
    }

    // Asked twice, so that the second answer comes from what the first found.
    void ExpectAsTheTableSays() {
        // L"app" differs from L"APP" in case alone, so both must get the answer the table gives.
        // After the renaming step, for example, the table has OTHER and neither spelling of APP,
        // and the writes must follow suit.
        for (const ACHAR* name : {L"APP", L"app", L"OTHER", L"LATER"}) {
            SCOPED_TRACE(platform::WideToUtf8(name));
            const bool has = TableHas(name);
            EXPECT_EQ(platform::db::IsAppRegistered(*db, name), has);
            EXPECT_EQ(platform::db::IsAppRegistered(*db, name), has);
            EXPECT_EQ(Write(name), has ? Acad::eOk : Acad::eRegappIdNotFound);
        }
    }

    AcDbObjectId line;
};

TEST_F(RegisteredApps, EveryAnswerIsTheTablesThroughErasureRenamingUndoAndRedo) {
    AcDbObjectId app;
    AcDbObjectId later;
    // The steps build on each other and must run in this order: each starts from the table the one
    // before it left, and app and later carry the ids from step to step.
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"nothing registered", [] {}},
        {"registered", [&] { app = Register(L"APP"); }},
        {"erased",
         [&] {
             AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite);
             ASSERT_EQ(record->erase(), Acad::eOk);
         }},
        {"unerased",
         [&] {
             // The third argument lets an erased record be opened; without it the record could not
             // be reached to be unerased.
             AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite, true);
             ASSERT_EQ(record->erase(false), Acad::eOk);
         }},
        {"renamed",
         [&] {
             AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite);
             ASSERT_EQ(record->setName(L"OTHER"), Acad::eOk);
         }},
        {"added in a group",
         [&] {
             // Only this registration lies in an undo group, so the undo step takes LATER away and
             // leaves the record renamed to OTHER alone, and the redo step brings LATER back.
             db->undoLog().beginGroup();
             later = Register(L"LATER");
             db->undoLog().endGroup();
         }},
        {"undone", [&] { ASSERT_EQ(db->undoLog().undo(), Acad::eOk); }},
        {"redone", [&] { ASSERT_EQ(db->undoLog().redo(), Acad::eOk); }},
        {"renamed back",
         [&] {
             AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite);
             ASSERT_EQ(record->setName(L"APP"), Acad::eOk);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        ExpectAsTheTableSays();
    }
    // Shows that the grouped registration really gave a record, without which the undo and redo
    // steps would prove nothing.
    EXPECT_FALSE(later.isNull());
}

TEST_F(RegisteredApps, ADrawingDeletedTakesItsNamesAlong) {
    Register(L"APP");
    ASSERT_TRUE(platform::db::IsAppRegistered(*db, L"APP"));
    // The next drawing most often takes the deleted one's place in memory.
    for (int round = 0; round < 3; ++round) {
        // The services must let go of the drawing before it is deleted, or they would be left
        // pointing at freed memory.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        // The old id went with its drawing, and Write needs a line in the new one.
        line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
        // Asked before anything is registered here: a yes kept from the deleted drawing would
        // differ from the new table.
        ExpectAsTheTableSays();
        Register(L"APP");
        ExpectAsTheTableSays();
    }
}

TEST_F(RegisteredApps, EachDrawingAnswersForItself) {
    Register(L"APP");
    AcDbDatabase other;
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"APP"));
    EXPECT_FALSE(platform::db::IsAppRegistered(other, L"APP"));
    const AcDbObjectId otherLine = add(new AcDbLine({0, 0, 0}, {1, 0, 0}), &other);
    // Declared after the other drawing, so it closes before that drawing is destroyed.
    AcDbEntityPointer entity(otherLine, AcDb::kForWrite);
    resbuf* chain = acutBuildList(AcDb::kDxfRegAppName, L"APP", AcDb::kDxfXdInteger16, 1, 0);
    EXPECT_EQ(entity->setXData(chain), Acad::eRegappIdNotFound);
    acutRelRb(chain);
}

// The name asked last answers from its record without a look-up, and still as the table says
// once the record is renamed or erased, or another drawing was asked between.
TEST_F(RegisteredApps, TheNameAskedLastIsCheckedAgain) {
    const AcDbObjectId app = Register(L"APP");
    AcDbDatabase other;
    ASSERT_TRUE(platform::db::IsAppRegistered(*db, L"APP"));
    // The same name in another drawing comes between two questions to the first, so an answer kept
    // by name alone would be wrong here.
    EXPECT_FALSE(platform::db::IsAppRegistered(other, L"APP"));
    ASSERT_TRUE(platform::db::IsAppRegistered(*db, L"APP"));
    {
        AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite);
        ASSERT_EQ(record->setName(L"OTHER"), Acad::eOk);
    }
    // The record asked last still exists under its id, but it now bears another name.
    EXPECT_FALSE(platform::db::IsAppRegistered(*db, L"APP"));
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"OTHER"));
    {
        AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite);
        ASSERT_EQ(record->erase(), Acad::eOk);
    }
    EXPECT_FALSE(platform::db::IsAppRegistered(*db, L"OTHER"));
    EXPECT_EQ(Write(L"OTHER"), Acad::eRegappIdNotFound);
}

// Two names asked in turn both answer from their records, and each still as the table says
// once the other's record is renamed or erased.
TEST_F(RegisteredApps, TwoNamesAskedInTurnAreEachCheckedAgain) {
    const AcDbObjectId app = Register(L"APP");
    const AcDbObjectId code = Register(L"CODE");
    // On the second turn both names have been asked before, each with the other asked in between.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(platform::db::IsAppRegistered(*db, L"APP"));
        ASSERT_TRUE(platform::db::IsAppRegistered(*db, L"CODE"));
    }
    {
        AcDbObjectPointer<AcDbRegAppTableRecord> record(app, AcDb::kForWrite);
        ASSERT_EQ(record->setName(L"OTHER"), Acad::eOk);
    }
    // The names go on alternating after the renaming, so the change to one record must not disturb
    // the answer for CODE, nor CODE's yes hide that APP is gone.
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"CODE"));
    EXPECT_FALSE(platform::db::IsAppRegistered(*db, L"APP"));
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"CODE"));
    EXPECT_FALSE(platform::db::IsAppRegistered(*db, L"APP"));
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"OTHER"));
    {
        AcDbObjectPointer<AcDbRegAppTableRecord> record(code, AcDb::kForWrite);
        ASSERT_EQ(record->erase(), Acad::eOk);
    }
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"OTHER"));
    EXPECT_FALSE(platform::db::IsAppRegistered(*db, L"CODE"));
    EXPECT_TRUE(platform::db::IsAppRegistered(*db, L"OTHER"));
    EXPECT_FALSE(platform::db::IsAppRegistered(*db, L"CODE"));
    EXPECT_EQ(Write(L"CODE"), Acad::eRegappIdNotFound);
    EXPECT_EQ(Write(L"OTHER"), Acad::eOk);
}

}  // namespace
