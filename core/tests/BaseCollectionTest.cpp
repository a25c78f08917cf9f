#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/tests/EditingTest.h"
#include "core/tests/FrameworkKinds.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/DrawingFiles.h"

namespace {

using coretest::FrameCollection;
using coretest::FrameLineDriver;
using coretest::FramePoint;

class BaseCollection : public coretest::EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        collection = std::make_unique<FrameCollection>(new FrameLineDriver);
    }
    void TearDown() override {
        collection.reset();
        EditingTest::TearDown();
    }

    // An empty drawing with a new collection.
    void freshDrawing() {
        collection.reset();
        closeDrawing();
        openDrawing();
        collection = std::make_unique<FrameCollection>(new FrameLineDriver);
    }

    // A new object of the kind, made through the collection.
    AcDbObjectId created(const wchar_t* name = L"ТК-1") {
        auto* object = new FramePoint;
        object->name = name;
        EXPECT_TRUE(collection->CreateObject(object));
        return object->GetObjectId();
    }

    // An entity of the kind that no collection knows yet.
    static AcDbObjectId strayEntity() {
        FramePoint stray;
        stray.Stamp();
        FrameLineDriver writer;
        writer.SetObject(&stray);
        EXPECT_TRUE(writer.Create());
        EXPECT_TRUE(writer.Update());
        return stray.GetObjectId();
    }

    static int Reactors(const AcDbObjectId& id) {
        const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
        return object.openStatus() == Acad::eOk ? object->reactors()->length() : -1;
    }

    static double StartX(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
        return line.openStatus() == Acad::eOk ? line->startPoint().x : -1;
    }

    std::unique_ptr<FrameCollection> collection;
};

TEST_F(BaseCollection, ItsOwnChangesAreNotRecorded) {
    const AcDbObjectId id = created();
    EXPECT_EQ(collection->Size(), 1u);
    EXPECT_EQ(Reactors(id), 1);
    FramePoint* object = collection->objects.front().get();
    EXPECT_TRUE(collection->UpdateObject(object));
    EXPECT_TRUE(collection->LoadObject(object));
    EXPECT_EQ(collection->GetChangesCount(), 0);
    EXPECT_FALSE(collection->IsReacted());
}

// What the user's commands leave recorded, and what Apply under the command's name makes
// of it: the objects left, the first entity's place, the reloads. The collection alone is
// applied after each command by hand; through the drawing state, which applies at each
// command's end, it also takes in the entities that copies, undo and redo bring.
TEST_F(BaseCollection, CommandsOfTheUserAreRecordedAndApplied) {
    const std::vector<std::wstring> move = {L"MOVE", L"L", L"", L"0,0", L"5,0"};
    const std::vector<std::wstring> copy = {L"COPY", L"L", L"", L"0,0", L"0,5"};
    const std::vector<std::wstring> erase = {L"ERASE", L"L", L""};
    const struct {
        const char* what;
        bool throughState;
        std::vector<std::vector<std::wstring>> commands;  // each applied under its name
        std::vector<int> recorded;                        // changes before each Apply
        unsigned objects;
        double startX;
        int reactors;
    } cases[] = {
        {"move", false, {move}, {1}, 1, 5, 1},
        {"move twice",
         false,
         {{L"MOVE", L"L", L"", L"0,0", L"5,0", L"MOVE", L"L", L"", L"0,0", L"1,0"}},
         {1},
         1,
         6,
         1},
        {"move, undone", false, {move, {L"U"}}, {1, 1}, 1, 0, 1},
        {"move, undone, redone", false, {move, {L"UNDO", L""}, {L"MREDO"}}, {1, 1, 1}, 1, 5, 1},
        {"erase", false, {erase}, {1}, 0, -1, 0},
        {"erase, undone", false, {erase, {L"U"}}, {1, 0}, 0, 0, 0},
        {"copy, alone", false, {copy}, {0}, 1, 0, 1},

        {"state: move", true, {move}, {1}, 1, 5, 1},
        {"state: move, undone, redone", true, {move, {L"U"}, {L"REDO"}}, {1, 1, 1}, 1, 5, 1},
        {"state: copy", true, {copy}, {1}, 2, 0, 1},
        {"state: copy, undone", true, {copy, {L"U"}}, {1, 1}, 1, 0, 1},
        {"state: copy, UNDO", true, {copy, {L"UNDO", L""}}, {1, 1}, 1, 0, 1},
        {"state: copy, undone, redone", true, {copy, {L"U"}, {L"MREDO"}}, {1, 1, 1}, 2, 0, 1},
        {"state: copy, undone, REDO", true, {copy, {L"U"}, {L"REDO"}}, {1, 1, 1}, 2, 0, 1},
        {"state: copy, moved", true, {copy, move}, {1, 1}, 2, 0, 1},
        {"state: erase", true, {erase}, {1}, 0, -1, 0},
        {"state: erase, undone", true, {erase, {L"U"}}, {1, 1}, 1, 0, 1},
        // Redoing the erase tells erased, and modified while undoing.
        {"state: erase, undone, redone", true, {erase, {L"U"}, {L"MREDO"}}, {1, 1, 2}, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshDrawing();
        const AcDbObjectId id = created();
        coretest::FrameDraft state(cmnAcadDB::getFilePath(document->database()));
        if (c.throughState) {
            state.RegisterCollection(collection.get());
            collection->objects.clear();
            ASSERT_TRUE(state.Load());
            ASSERT_EQ(collection->Size(), 1u);
        }
        for (size_t i = 0; i < c.commands.size(); ++i) {
            run(c.commands[i]);
            if (c.throughState) continue;
            EXPECT_EQ(collection->GetChangesCount(), c.recorded[i]) << "after command " << i;
            collection->Apply(c.commands[i].front().c_str());
            EXPECT_EQ(collection->GetChangesCount(), 0);
        }
        if (c.throughState) {
            EXPECT_EQ(state.recorded, c.recorded);
        }
        EXPECT_EQ(state.HasReacted(), 0);
        EXPECT_EQ(collection->Size(), c.objects);
        EXPECT_EQ(StartX(id), c.startX);
        EXPECT_EQ(Reactors(id), c.reactors);
        for (const auto& object : collection->objects) {
            EXPECT_EQ(Reactors(object->GetObjectId()), 1);
            EXPECT_FALSE(object->GetObjectId().isErased());
        }
    }
}

// As in the host, only the commands lock the drawing: the state applies at each command's
// end inside the command's lock, so copies get their reactor and undone copies are dropped.
TEST_F(BaseCollection, TheStateFollowsTheCommandsWithoutALockOfItsOwn) {
    created();
    coretest::FrameDraft state(cmnAcadDB::getFilePath(document->database()));
    state.RegisterCollection(collection.get());
    collection->objects.clear();
    ASSERT_TRUE(state.Load());
    acDocManager->unlockDocument(document);
    const std::vector<std::wstring> copy = {L"COPY", L"L", L"", L"0,0", L"0,5"};
    const struct {
        std::vector<std::wstring> lines;
        unsigned objects;
    } steps[] = {{copy, 2},   {copy, 3},     {{L"U"}, 2}, {{L"U"}, 1}, {{L"ERASE", L"L", L""}, 0},
                 {{L"U"}, 1}, {{L"REDO"}, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(platform::WideToUtf8(step.lines.front()));
        run(step.lines);
        EXPECT_EQ(state.failedApplies, 0);
        EXPECT_EQ(state.HasReacted(), 0);
        EXPECT_EQ(collection->Size(), step.objects);
        for (const auto& object : collection->objects) {
            EXPECT_FALSE(object->GetObjectId().isErased());
            EXPECT_EQ(Reactors(object->GetObjectId()), 1);
        }
    }
    acDocManager->lockDocument(document);
}

// A change whose entity cannot be opened for write is reported and stays recorded, and the
// next Apply makes it.
TEST_F(BaseCollection, AChangeThatCannotBeWrittenIsReportedAndKept) {
    const AcDbObjectId stray = strayEntity();
    collection->RegisterNewObject(stray);
    {
        const AcDbObjectPointer<AcDbObject> held(stray, AcDb::kForRead);
        ASSERT_EQ(held.openStatus(), Acad::eOk);
        EXPECT_FALSE(collection->Apply(L"COPY"));
        EXPECT_EQ(collection->GetChangesCount(), 1);
    }
    EXPECT_EQ(Reactors(stray), 0);
    EXPECT_TRUE(collection->Apply(L"COPY"));
    EXPECT_EQ(collection->GetChangesCount(), 0);
    EXPECT_EQ(collection->Size(), 1u);
    EXPECT_EQ(Reactors(stray), 1);
}

TEST_F(BaseCollection, AMovedObjectIsReadAtOnceAndReloadedByApply) {
    created();
    collection->updated = 0;
    run({L"MOVE", L"L", L"", L"0,0", L"5,0"});
    EXPECT_EQ(collection->updated, 1);
    collection->Apply(L"MOVE");
    EXPECT_EQ(collection->updated, 2);
}

TEST_F(BaseCollection, ChangesOfSeveralEntitiesAreCountedOnce) {
    created(L"A");
    created(L"B");
    created(L"C");
    run({L"MOVE", L"ALL", L"", L"0,0", L"1,0"});
    EXPECT_EQ(collection->GetChangesCount(), 3);
    collection->Apply(L"MOVE");
    EXPECT_EQ(collection->GetChangesCount(), 0);
}

TEST_F(BaseCollection, AppearedEntitiesAreWrittenAnewUnlessUndoOrRedoBroughtThemBack) {
    const struct {
        const wchar_t* command;
        int told;  // loaded, then written anew
    } cases[] = {{L"COPY", 2}, {L"U", 1},    {L"MREDO", 1}, {L".MREDO", 1},
                 {L"UNDO", 1}, {L"REDO", 1}, {L"u", 2}};
    for (const auto& c : cases) {
        const AcDbObjectId stray = strayEntity();
        collection = std::make_unique<FrameCollection>(new FrameLineDriver);
        collection->RegisterNewObject(stray);
        EXPECT_EQ(collection->GetChangesCount(), 1);
        collection->Apply(c.command);
        EXPECT_EQ(collection->Size(), 1u) << platform::WideToUtf8(c.command);
        EXPECT_EQ(collection->updated, c.told) << platform::WideToUtf8(c.command);
        EXPECT_EQ(Reactors(stray), 1);
        EXPECT_EQ(collection->GetChangesCount(), 0);
    }
}

TEST_F(BaseCollection, LoadSkipsEntitiesWithoutTheStamp) {
    const AcDbObjectId stamped = created(L"A");
    collection->objects.clear();
    auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
    AcDbObjectId plain;
    ASSERT_EQ(cmnAcadDB::addToModelSpace(line, plain, document->database()), Acad::eOk);
    AcDbObjectIdArray ids;
    ids.append(plain);
    ids.append(stamped);
    collection = std::make_unique<FrameCollection>(new FrameLineDriver);
    ASSERT_TRUE(collection->Load(ids, false));
    ASSERT_EQ(collection->Size(), 1u);
    EXPECT_EQ(collection->objects.front()->GetObjectId(), stamped);
    EXPECT_EQ(collection->objects.front()->name, L"A");
    EXPECT_EQ(collection->GetChangesCount(), 0);
}

TEST_F(BaseCollection, ARefusedObjectIsErasedAgain) {
    collection->refuseAppend = true;
    auto object = std::make_unique<FramePoint>();
    EXPECT_FALSE(collection->CreateObject(object.get()));
    EXPECT_TRUE(object->GetObjectId().isErased());
    EXPECT_FALSE(collection->IsReacted());
}

// An operation run from inside another, as a collection's hook may do, leaves the outer
// operation reacting: what the hook writes afterwards is the collection's own change.
TEST_F(BaseCollection, ANestedOperationKeepsTheOuterOneReacting) {
    const AcDbObjectId first = created(L"A");
    created(L"B");
    FramePoint* outer = collection->objects.front().get();
    FramePoint* inner = collection->objects.back().get();
    bool nested = false;
    bool reactingAfterInner = false;
    collection->whenUpdated = [&](kest::core::CBaseObjectHolder* object) {
        if (object != outer || std::exchange(nested, true)) return;
        EXPECT_TRUE(collection->UpdateObject(inner));
        reactingAfterInner = collection->IsReacted();
        AcDbObjectPointer<AcDbLine> line(first, AcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        line->setStartPoint(AcGePoint3d(2, 0, 0));
    };
    EXPECT_TRUE(collection->UpdateObject(outer));
    EXPECT_TRUE(reactingAfterInner);
    EXPECT_FALSE(collection->IsReacted());
    EXPECT_EQ(collection->GetChangesCount(), 0);
}

// An operation that throws on its way gives the flag back, so the user's later changes
// are still recorded.
TEST_F(BaseCollection, AThrowingOperationLeavesTheChangesOfTheUserRecorded) {
    const struct {
        const char* what;
        std::function<void(FrameCollection&, const AcDbObjectId&)> operation;
    } cases[] = {
        {"apply",
         [](FrameCollection& held, const AcDbObjectId& id) {
             held.RegisterNewObject(id);
             held.Apply(L"COPY");
         }},
        {"load",
         [](FrameCollection& held, const AcDbObjectId& id) {
             AcDbObjectIdArray ids;
             ids.append(id);
             held.Load(ids, false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshDrawing();
        const AcDbObjectId kept = created(L"A");
        const AcDbObjectId stray = strayEntity();
        collection->throwOnAppend = true;
        EXPECT_THROW(c.operation(*collection, stray), std::runtime_error);
        collection->throwOnAppend = false;
        EXPECT_FALSE(collection->IsReacted());
        const int recorded = collection->GetChangesCount();
        run({L"MOVE", L"ALL", L"", L"0,0", L"5,0"});
        EXPECT_EQ(collection->GetChangesCount(), recorded + 1);
        EXPECT_EQ(StartX(kept), 5);
    }
}

TEST_F(BaseCollection, ADestroyedCollectionLeavesNoReactor) {
    const AcDbObjectId id = created();
    EXPECT_EQ(Reactors(id), 1);
    collection.reset();
    EXPECT_EQ(Reactors(id), 0);
    run({L"MOVE", L"L", L"", L"0,0", L"5,0"});
    EXPECT_EQ(StartX(id), 5);
}

}  // namespace
