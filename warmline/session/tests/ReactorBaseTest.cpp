/*
 * Checks how a collection follows its lines in the drawing: the reactor base records edits as
 * modified, erased or restored ids, and Apply later turns them into calls on the collection.
 * WatchedTraces counts those calls. CopyWatcher and ApplyAtCommandEnd play the session around it,
 * one recording lines the collection does not know yet, the other calling Apply after each
 * command. Most tests first pass through loaded, which fills the cache, loads the collection from
 * it and connects the reactor, in that order. Edits are then made by editor commands or directly
 * on the entities, and the tests compare the counts, the objects held and the reactors left on
 * each line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/TextEncoding.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/EditorReactor.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "warmline/session/ObjectCache.h"
#include "warmline/session/tests/PlainCollection.h"
#include "warmline/session/tests/ReactorTesting.h"
#include "warmline/shell/LogFile.h"

namespace {

// The extended data name that makes a line one of the collection's. A line drawn with nullptr
// instead carries no such data and cannot be read into it.
constexpr const wchar_t* kNet = L"WL_SCH_NET";

// Lines under the diagram net's key, read as a kind not built yet reads them.
inline constexpr wl::ObjectKind kLines{143, kNet, L"линии", wl::KindEntity::Line, "CLines"};
using CLines = wl::CPlainCollection<wl::CPlainObject<kLines>>;

// A collection of lines, counting what the reactor base asks of it.
class WatchedTraces : public CLines {
public:
    using CLines::CLines;

    // Like the other overrides, it counts before calling the base class, so a call that the base
    // class then refuses is counted too.
    bool UpdateData(const AcDbObjectId& id) override {
        ++updates;
        // Asked in the middle of Apply, as the answer differs from the one given before and after
        // it.
        connectedWhileApplying.push_back(IsConnected(id));
        if (touchWhileUpdating) {
            // The collection's own writing: the reactor is busy and records nothing.
            AcDbObjectPointer<AcDbLine> entity(id, AcDb::kForWrite);
            // The pointer closes the line at the end of this block, so the write is complete
            // before CLines::UpdateData reads the line.
            entity->setEndPoint({99, 99, 0});
        }
        return CLines::UpdateData(id);
    }
    // The base class passes this on to UpdateData, so a change taken back raises both counts.
    bool TakeBackData(const AcDbObjectId& id) override {
        ++takenBack;
        return CLines::TakeBackData(id);
    }
    bool AddData(const AcDbObjectId& id) override {
        ++adds;
        return CLines::AddData(id);
    }
    bool EraseData(const AcDbObjectId& id) override {
        ++erases;
        return CLines::EraseData(id);
    }
    void BeginReadRun() override {
        ++readRuns;
        ++openReadRuns;
    }
    // Goes back to zero only if each run begun has also been ended, while readRuns keeps growing.
    void EndReadRun() override { --openReadRuns; }

    // The lines' places are read from the drawing: the plain object keeps none.
    wl::CPlainObject<kLines>* held(const AcDbObjectId& id) {
        // GetCurrent is asked only after Find has succeeded, so an id that is not held gives null
        // and not an object found earlier.
        return Find(id) ? GetCurrent() : nullptr;
    }

    // The counts are not reset between steps, so the numbers expected in the tables below are
    // running totals.
    int updates = 0;
    int takenBack = 0;
    int adds = 0;
    int erases = 0;
    // A read run of a real kind files what it looks up from the whole drawing.
    int readRuns = 0;
    int openReadRuns = 0;
    bool touchWhileUpdating = false;
    std::vector<bool> connectedWhileApplying;
};

// What the session does for entities that appear without their collection knowing (copies):
// a net line not watched yet is recorded as restored.
class CopyWatcher : public AcDbDatabaseReactor {
public:
    explicit CopyWatcher(wl::CKestBaseReactorWL& reactor) : m_reactor(reactor) {}
    // Both notices go through seen, which picks out the lines nobody watches yet; it does not
    // matter which of the two comes first.
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override { seen(object); }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override { seen(object); }

private:
    void seen(const AcDbObject* object) {
        // A line that is already connected reports its changes through its own reactor, so only
        // unknown ones go further.
        if (AcDbLine::cast(object) == nullptr || m_reactor.IsConnected(object->objectId())) return;
        // The chain that xData returns belongs to the caller, so ResBufChain takes it at once.
        // Only its presence counts here; whether it can be read is left to the collection at
        // Apply.
        const ResBufChain data(object->xData(L"WL_SCH_NET"));
        if (data != nullptr) m_reactor.RecordRestored(object->objectId());
    }
    wl::CKestBaseReactorWL& m_reactor;
};

// A reactor that has lost its collection.
class Orphan : public wl::CKestBaseReactorWL {
public:
    void GetObjectIds(AcDbObjectIdArray&) override {}
    bool HasData(const AcDbObjectId&) override { return false; }
    bool UpdateData(const AcDbObjectId&) override { return false; }
    bool AddData(const AcDbObjectId&) override { return false; }
    bool EraseData(const AcDbObjectId&) override { return false; }
    bool GetObjectHint(const AcDbObjectId&, CString&) override { return false; }
    CString GetClassName() const override { return L"Orphan"; }
    // The null that Apply has to notice before it touches the recorded changes.
    IReactorCollection* GetReactorCollection() override { return nullptr; }
};

// What the editor reactor does at the end of every command.
class ApplyAtCommandEnd : public AcEditorReactor {
public:
    explicit ApplyAtCommandEnd(wl::CKestBaseReactorWL& reactor) : m_reactor(reactor) {}
    // Runs after every command, whatever its name. The result of Apply is dropped, so the tests
    // judge by the state of the collection afterwards.
    void commandEnded(const ACHAR*) override { m_reactor.Apply(); }

private:
    // Only a reference: the applier has to be off the editor before the fixture resets traces.
    wl::CKestBaseReactorWL& m_reactor;
};

class ReactorBase : public sessiontest::DrawingCommands {
protected:
    // A line that cannot be opened gives (-1, -1, -1), which no test expects, so the failure shows
    // in the comparison.
    static AcGePoint3d endOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLine> entity(id, AcDb::kForRead);
        return entity.openStatus() == Acad::eOk ? entity->endPoint() : AcGePoint3d(-1, -1, -1);
    }

    void SetUp() override {
        DrawingCommands::SetUp();
        // The plug-in's log is open whenever a reactor works.
        ASSERT_TRUE(wl::OpenLog(&log, folder.Wide("Warmline.log").c_str()));
        wl::SetLogFile(&log);
        traces = std::make_unique<WatchedTraces>(cache);
    }
    void TearDown() override {
        // The collection goes first, while the drawing and the log are still there, because going
        // away it takes its reactors off the entities.
        traces.reset();
        // Unset before the file is closed, so that no pointer to a closed log stays in use.
        wl::SetLogFile(nullptr);
        wl::CloseLog(&log);
        DrawingCommands::TearDown();
    }

    std::wstring logText() {
        // Closed so that everything written is in the file before it is read. Call this at the end
        // of a test: nothing can be logged afterwards, and TearDown closes the same file again.
        wl::CloseLog(&log);
        const auto text =
            platform::DecodeText(kest::testing::ReadBytes(folder / "Warmline.log"), "windows-1251");
        EXPECT_TRUE(text.ok());
        return text.value;
    }

    // The lines as the session's load leaves them: in the collection and watched.
    void loaded(const std::vector<AcDbObjectId>& ids) {
        // 143 is the code of kLines. The ids have to be in the cache before Load, which finds the
        // collection's lines there.
        for (const AcDbObjectId& id : ids) cache.Add(143, id);
        // A failed ASSERT leaves only this helper, not the test that called it, though the test is
        // still marked as failed.
        ASSERT_TRUE(traces->Load());
        ASSERT_TRUE(traces->ConnectAll());
    }

    wl::CObjectCache cache;
    // Declared after the cache it is built on, so it would also be destroyed before it.
    std::unique_ptr<WatchedTraces> traces;
    kest::testing::TempFolder folder;
    CStdioFile log;
};

TEST_F(ReactorBase, ALineMovedThreeTimesIsReadOnceWhenApplied) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    // The answers to MOVE are the selection, an empty one to end it, the base point and the second
    // point. Each pass shifts the line by 1 in x, so 0 to 10 becomes 3 to 13, while its id is
    // recorded once.
    for (int i = 0; i < 3; ++i) run({L"MOVE", L"ALL", L"", L"0,0", L"1,0"});
    EXPECT_EQ(traces->GetChangesCount(), 1);
    ASSERT_TRUE(traces->Apply());
    EXPECT_EQ(traces->updates, 1);
    EXPECT_EQ(traces->GetChangesCount(), 0);
    ASSERT_NE(traces->held(id), nullptr);
    EXPECT_DOUBLE_EQ(startOf(id).x, 3.0);
    EXPECT_DOUBLE_EQ(endOf(id).x, 13.0);
}

TEST_F(ReactorBase, WhatTheCollectionsOwnDriverDoesIsNotRecorded) {
    const struct {
        const char* what;
        void (*change)(const AcDbObjectId&);
    } cases[] = {
        {"modified",
         [](const AcDbObjectId& id) {
             moveStart(id, {5, 5});
         }},
        {"erased", [](const AcDbObjectId& id) { erase(id); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new line for each case; the one from the case before stays in the cache and is loaded
        // again with it.
        const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
        loaded({id});
        wl::CPlainObject<kLines>* object = traces->held(id);
        ASSERT_NE(object, nullptr);
        // With an action set on the object, the reactor takes the notices about its line as the
        // collection's own work and leaves them out.
        object->SetAction(CKestObject::eUpdate);
        c.change(id);
        // Put back only after the change has returned: the notices come while the line is being
        // closed, and they must still find the action set.
        object->SetAction(CKestObject::eNone);
        EXPECT_EQ(traces->GetChangesCount(), 0);
    }
}

TEST_F(ReactorBase, ALineModifiedAndThenErasedIsOnlyTakenOut) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    run({L"MOVE", L"ALL", L"", L"0,0", L"1,0"});
    run({L"ERASE", L"ALL", L""});
    // The id is recorded both as modified and as erased by now. The erase decides, since there is
    // nothing left to read.
    ASSERT_TRUE(traces->Apply());
    EXPECT_EQ(traces->updates, 0);
    EXPECT_EQ(traces->erases, 1);
    EXPECT_EQ(traces->GetCount(), 0u);
    EXPECT_FALSE(traces->IsConnected(id));
}

TEST_F(ReactorBase, AnEraseUndoneByALaterCommandBringsTheObjectBackAndWatchesItAgain) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    run({L"ERASE", L"ALL", L""});
    ASSERT_TRUE(traces->Apply());
    EXPECT_EQ(traces->GetCount(), 0u);
    EXPECT_FALSE(traces->IsConnected(id));
    // The reactor stays on the erased line, which reports its return.
    EXPECT_EQ(reactors(id), 1);

    // Undoing the erase is reported by the reactor left on the line and recorded as a restored id,
    // so Apply goes through AddData and not UpdateData.
    run({L"U"});
    ASSERT_TRUE(traces->Apply());
    EXPECT_EQ(traces->adds, 1);
    EXPECT_EQ(traces->GetCount(), 1u);
    EXPECT_TRUE(traces->IsConnected(id));
    // Still one: connecting the line again does not put a second reactor beside the one that
    // stayed.
    EXPECT_EQ(reactors(id), 1);

    // Watched again: a move is recorded.
    run({L"MOVE", L"ALL", L"", L"0,0", L"2,0"});
    EXPECT_EQ(traces->GetChangesCount(), 1);
}

TEST_F(ReactorBase, ACopyUndoneLeavesTheCollectionAndItsRedoBringsItBack) {
    const AcDbObjectId original = line({0, 0}, {10, 0}, kNet);
    loaded({original});
    // A copy has no reactor of its own when it appears, so without the watcher nothing would tell
    // the collection about it.
    CopyWatcher watcher(*traces);
    database()->addReactor(&watcher);

    run({L"COPY", L"ALL", L"", L"0,0", L"0,5"});
    ASSERT_TRUE(traces->Apply());
    ASSERT_EQ(traces->GetCount(), 2u);
    AcDbObjectIdArray ids;
    traces->GetObjectIds(ids);
    // The order of the ids is not relied on; whichever is not the original is the copy.
    const AcDbObjectId copy = ids[0] == original ? ids[1] : ids[0];
    ASSERT_NE(copy, original);
    EXPECT_TRUE(traces->IsConnected(copy));
    ASSERT_NE(traces->held(copy), nullptr);
    EXPECT_DOUBLE_EQ(startOf(copy).y, 5.0);

    // For the copy an undo is an erase: it leaves the collection, while the original is untouched
    // by the command and stays.
    run({L"U"});
    ASSERT_TRUE(traces->Apply());
    EXPECT_EQ(traces->GetCount(), 1u);
    EXPECT_EQ(traces->held(copy), nullptr);
    EXPECT_NE(traces->held(original), nullptr);
    EXPECT_FALSE(traces->IsConnected(copy));

    run({L"REDO"});
    // The redo brings the same entity back under the same id, so the checks below can go on using
    // copy.
    ASSERT_TRUE(traces->Apply());
    EXPECT_EQ(traces->GetCount(), 2u);
    ASSERT_NE(traces->held(copy), nullptr);
    ASSERT_NE(traces->held(copy), nullptr);
    EXPECT_DOUBLE_EQ(startOf(copy).y, 5.0);
    EXPECT_TRUE(traces->IsConnected(copy));
    EXPECT_EQ(reactors(copy), 1);

    // The watcher is a local and refers to traces, so it has to be off the database before either
    // goes.
    database()->removeReactor(&watcher);
}

// As in the program: applied at each command's end, the drawing locked by the commands alone.
TEST_F(ReactorBase, AppliedAtEachCommandsEndTheCollectionFollowsCopiesUndoAndRedo) {
    const AcDbObjectId original = line({0, 0}, {10, 0}, kNet);
    loaded({original});
    CopyWatcher watcher(*traces);
    ApplyAtCommandEnd applier(*traces);
    database()->addReactor(&watcher);
    acedEditor->addReactor(&applier);
    // Gives up the lock the fixture holds, so that Apply at a command's end has only the lock of
    // the command itself. It is taken again after the steps.
    acDocManager->unlockDocument(document);

    using Starts = std::vector<std::pair<double, double>>;
    const struct {
        std::vector<std::wstring> command;
        Starts starts;  // of the objects held, in order
    } steps[] = {
        {{L"COPY", L"ALL", L"", L"0,0", L"0,5"}, {{0, 0}, {0, 5}}},
        {{L"MOVE", L"ALL", L"", L"0,0", L"1,0"}, {{1, 0}, {1, 5}}},
        {{L"U"}, {{0, 0}, {0, 5}}},
        {{L"U"}, {{0, 0}}},
        {{L"REDO"}, {{0, 0}, {0, 5}}},
        {{L"ERASE", L"ALL", L""}, {}},
        {{L"U"}, {{0, 0}, {0, 5}}},
    };
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(index++);
        run(step.command);
        // Nothing waits, as the applier has already run when the command returns.
        EXPECT_EQ(traces->GetChangesCount(), 0);
        AcDbObjectIdArray ids;
        traces->GetObjectIds(ids);
        Starts starts;
        for (const AcDbObjectId& id : ids) {
            ASSERT_NE(traces->held(id), nullptr);
            const AcGePoint3d start = startOf(id);
            starts.emplace_back(start.x, start.y);
            EXPECT_TRUE(traces->IsConnected(id));
            EXPECT_EQ(reactors(id), 1);
        }
        // Lines that leave and come back may stand in another order, so the starts are sorted; the
        // expected ones are written in sorted order.
        std::sort(starts.begin(), starts.end());
        EXPECT_EQ(starts, step.starts);
    }

    acDocManager->lockDocument(document);
    acedEditor->removeReactor(&applier);
    database()->removeReactor(&watcher);
}

// A kind that does not tell the two apart takes an undone change in as any other.
TEST_F(ReactorBase, AChangeAnUndoOrARedoBroughtBackIsTakenBackAndAUsersIsUpdated) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    ApplyAtCommandEnd applier(*traces);
    acedEditor->addReactor(&applier);
    acDocManager->unlockDocument(document);
    // The user's move is an update only: 1 and 0. The undo is taken back, which also ends in an
    // update: 2 and 1. The redo does the same: 3 and 2. The second move is the user's again, so
    // only the updates grow: 4 and 2.
    const struct {
        std::vector<std::wstring> command;
        int updates;
        int takenBack;
    } steps[] = {{{L"MOVE", L"ALL", L"", L"0,0", L"1,0"}, 1, 0},
                 {{L"U"}, 2, 1},
                 {{L"REDO"}, 3, 2},
                 {{L"MOVE", L"ALL", L"", L"0,0", L"1,0"}, 4, 2}};
    for (const auto& step : steps) {
        run(step.command);
        EXPECT_EQ(traces->updates, step.updates);
        EXPECT_EQ(traces->takenBack, step.takenBack);
    }
    // The first move gives 1, the undo 0, the redo 1 again and the second move 2.
    EXPECT_DOUBLE_EQ(startOf(id).x, 2.0);
    acDocManager->lockDocument(document);
    acedEditor->removeReactor(&applier);
}

TEST_F(ReactorBase, AReadRunIsBegunOnlyForWhatACommandsEndReadsBack) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    // A line without net data, far enough away that a selection window can take one line without
    // the other.
    line({0, 50}, {10, 50}, nullptr);
    CopyWatcher watcher(*traces);
    ApplyAtCommandEnd applier(*traces);
    database()->addReactor(&watcher);
    acedEditor->addReactor(&applier);
    acDocManager->unlockDocument(document);
    // The windows around y = 50 take the plain line, those around y = 0 the net line. Moving
    // either one begins no run, though the net line is updated. The undo reads a line back, which
    // makes 1, and the copy adds a line, which makes 2. Erasing the plain line leaves it at 2.
    const struct {
        std::vector<std::wstring> command;
        int readRuns;
    } steps[] = {{{L"MOVE", L"W", L"-1,40", L"11,60", L"", L"0,0", L"1,0"}, 0},
                 {{L"MOVE", L"W", L"-1,-1", L"20,1", L"", L"0,0", L"1,0"}, 0},
                 {{L"U"}, 1},
                 {{L"COPY", L"W", L"-1,-1", L"20,1", L"", L"0,0", L"0,5"}, 2},
                 {{L"ERASE", L"W", L"-1,40", L"11,60", L""}, 2}};
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(index++);
        run(step.command);
        EXPECT_EQ(traces->readRuns, step.readRuns);
        EXPECT_EQ(traces->openReadRuns, 0);
    }
    // The net line and its copy; the plain line was never taken in.
    EXPECT_EQ(traces->GetCount(), 2u);
    acDocManager->lockDocument(document);
    acedEditor->removeReactor(&applier);
    database()->removeReactor(&watcher);
}

TEST_F(ReactorBase, ConnectingAllASecondTimeAttachesNothingMore) {
    const AcDbObjectId first = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId second = line({10, 0}, {20, 0}, kNet);
    loaded({first, second});
    // Reports success though there is nothing to do, as both lines are already connected.
    EXPECT_TRUE(traces->ConnectAll());
    EXPECT_EQ(reactors(first), 1);
    EXPECT_EQ(reactors(second), 1);
    // One reading per change, not one per attachment.
    moveStart(first, {1, 1});
    EXPECT_EQ(traces->GetChangesCount(), 1);
}

// Watching writes nothing: a line on a locked layer is watched from the load on, so its edit
// after the layer is unlocked is seen, and so is one made where the drawing refused writing.
TEST_F(ReactorBase, ALineOnALockedLayerIsWatchedAndItsEditAfterUnlockingIsRecorded) {
    const AcDbObjectId locked = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId unwritable = line({10, 0}, {20, 0}, kNet);
    // Locks or unlocks the drawing's current layer. The record is closed when the lambda returns,
    // so the new state holds for the next statement.
    const auto lockLayer = [this](bool lock) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(database()->clayer(), AcDb::kForWrite);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        layer->setIsLocked(lock);
    };
    lockLayer(true);
    // The helper loaded is not used here, since it would connect both lines at once. Each is
    // connected under its own obstacle: the first while the layer is locked, the second while the
    // document is not locked for writing.
    for (const AcDbObjectId& id : {locked, unwritable}) cache.Add(143, id);
    ASSERT_TRUE(traces->Load());
    EXPECT_TRUE(traces->ConnectObject(locked, false));
    lockLayer(false);
    acDocManager->unlockDocument(document);
    EXPECT_TRUE(traces->ConnectObject(unwritable, false));
    acDocManager->lockDocument(document);
    EXPECT_EQ(reactors(locked), 1);
    EXPECT_EQ(reactors(unwritable), 1);
    // The lines are edited only after both obstacles are gone, so the two changes counted show
    // that the reactors attached earlier do report.
    moveStart(locked, {1, 1});
    moveStart(unwritable, {11, 1});
    EXPECT_EQ(traces->GetChangesCount(), 2);
}

TEST_F(ReactorBase, WhileApplyingNothingCountsAsConnectedAndItsOwnWritesAreNotRecorded) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    EXPECT_TRUE(traces->IsConnected(id));
    traces->touchWhileUpdating = true;
    moveStart(id, {2, 2});
    ASSERT_TRUE(traces->Apply());
    // One entry, so the line was read once, and false, because the reactor counts nothing as
    // connected while it is busy.
    EXPECT_EQ(traces->connectedWhileApplying, std::vector<bool>{false});
    EXPECT_TRUE(traces->IsConnected(id));
    // The end point written during the update left no change behind; if it were recorded, each
    // Apply would make work for the next one.
    EXPECT_EQ(traces->GetChangesCount(), 0);
}

TEST_F(ReactorBase, ChangesCountFromNoneToTwoModifiedAndOneErased) {
    const AcDbObjectId a = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId b = line({10, 0}, {20, 0}, kNet);
    const AcDbObjectId c = line({20, 0}, {30, 0}, kNet);
    loaded({a, b, c});
    EXPECT_EQ(traces->GetChangesCount(), 0);
    // Recorded by hand without touching the lines, so the count is exactly what the calls put in:
    // two modified and one erased.
    traces->RecordModified(a);
    traces->RecordModified(b);
    traces->RecordErased(c);
    EXPECT_EQ(traces->GetChangesCount(), 3);
}

TEST_F(ReactorBase, AnEraseInTheDrawingAlsoTellsModifiedButOnlyTakesTheObjectOut) {
    const AcDbObjectId a = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId b = line({10, 0}, {20, 0}, kNet);
    const AcDbObjectId c = line({20, 0}, {30, 0}, kNet);
    loaded({a, b, c});
    moveStart(a, {1, 1});
    moveStart(b, {11, 1});
    moveStart(a, {2, 2});  // once per entity
    // Closing the erased line tells it modified as well.
    erase(c);
    // Modified are a, b and c, erased is c: 3 + 1 = 4. The second move of a adds nothing.
    EXPECT_EQ(traces->GetChangesCount(), 4);
    ASSERT_TRUE(traces->Apply());
    // Only a and b: c is passed over among the modified because it is also among the erased.
    EXPECT_EQ(traces->updates, 2);
    EXPECT_EQ(traces->erases, 1);
    EXPECT_EQ(traces->GetCount(), 2u);
    EXPECT_EQ(traces->held(c), nullptr);
    ASSERT_NE(traces->held(a), nullptr);
    EXPECT_DOUBLE_EQ(startOf(a).x, 2.0);
}

TEST_F(ReactorBase, ARestoredEntityTheCollectionCannotReadIsLoggedAndDropped) {
    const AcDbObjectId good = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId bare = line({0, 0}, {10, 0}, nullptr);  // no net data
    // The unreadable line is recorded first, so that the good one shows whether Apply carries on
    // after a failure.
    traces->RecordRestored(bare);
    traces->RecordRestored(good);
    ASSERT_TRUE(traces->Apply());
    // The line that failed is not kept for another try at the next Apply.
    EXPECT_EQ(traces->GetChangesCount(), 0);
    EXPECT_FALSE(traces->IsConnected(bare));
    EXPECT_EQ(reactors(bare), 0);
    // The apply goes on with the next one.
    EXPECT_TRUE(traces->IsConnected(good));
    EXPECT_EQ(traces->GetCount(), 1u);

    const std::wstring text = logText();
    // One entry, the class name right after the text; the file writes "\n" as "\r\n".
    const std::wstring entry = L"\rОШИБКА в работе с реакторами! - Apply.CLines\r\n\r";
    const size_t at = text.find(entry);
    ASSERT_NE(at, std::wstring::npos) << platform::WideToUtf8(text);
    EXPECT_EQ(text.find(entry, at + 1), std::wstring::npos);
}

TEST_F(ReactorBase, AnIdIsRecordedOnceForEachKindOfChange) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    traces->RecordModified(id);
    // The second call finds the id already there and adds nothing, so one modified, one erased and
    // one restored make 3.
    traces->RecordModified(id);
    traces->RecordErased(id);
    traces->RecordRestored(id);
    // One id may stand in every array at once.
    EXPECT_EQ(traces->GetChangesCount(), 3);
}

TEST_F(ReactorBase, GoingAwayLeavesNoReactorOnItsEntitiesErasedOnesIncluded) {
    const AcDbObjectId kept = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId gone = line({10, 0}, {20, 0}, kNet);
    loaded({kept, gone});
    erase(gone);
    ASSERT_TRUE(traces->Apply());
    // The erased line is out of the collection but keeps its reactor, in case an undo brings it
    // back.
    EXPECT_EQ(reactors(gone), 1);
    // Has to reach both lines, also the erased one that is neither held nor connected any more. An
    // entity left with the reactor would call an object that no longer exists.
    traces.reset();
    EXPECT_EQ(reactors(kept), 0);
    EXPECT_EQ(reactors(gone), 0);
    // Nothing reports to the reactor that is gone.
    erase(gone, false);
    moveStart(kept, {3, 3});
}

TEST_F(ReactorBase, ADrawingThatRefusesWritingStillLosesTheReactorThatGoes) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    // Without the document lock the entities cannot be opened for writing, so letting go of them
    // must not need that.
    acDocManager->unlockDocument(document);
    EXPECT_TRUE(traces->DisconnectAll());
    EXPECT_EQ(reactors(id), 0);
    acDocManager->lockDocument(document);
}

TEST_F(ReactorBase, DisconnectingAllLetsGoOfEveryEntity) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    loaded({id});
    EXPECT_TRUE(traces->DisconnectAll());
    EXPECT_EQ(reactors(id), 0);
    EXPECT_FALSE(traces->IsConnected(id));
    // The edit itself succeeds, but no reactor is there to report it.
    moveStart(id, {1, 1});
    EXPECT_EQ(traces->GetChangesCount(), 0);
    // Connecting all again attaches, as the connected list is empty.
    EXPECT_TRUE(traces->ConnectAll());
    EXPECT_TRUE(traces->IsConnected(id));
}

TEST_F(ReactorBase, ConnectingOneEntityAttachesOnceAndNeverToAnErasedOne) {
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    const AcDbObjectId gone = line({10, 0}, {20, 0}, kNet);
    erase(gone);
    // With false the line is only attached and not read, so it is watched without being in the
    // collection.
    EXPECT_TRUE(traces->ConnectObject(id, false));
    EXPECT_TRUE(traces->ConnectObject(id, false));
    EXPECT_EQ(reactors(id), 1);
    EXPECT_FALSE(traces->ConnectObject(gone, false));
    EXPECT_FALSE(traces->IsConnected(gone));
    EXPECT_EQ(reactors(gone), 0);
    // Adding reads the entity into the collection first.
    EXPECT_EQ(traces->GetCount(), 0u);
    const AcDbObjectId added = line({20, 0}, {30, 0}, kNet);
    EXPECT_TRUE(traces->ConnectObject(added, true));
    EXPECT_EQ(traces->GetCount(), 1u);
    // A line without net data cannot be added, so connecting it is refused too and the count stays
    // at 1.
    EXPECT_FALSE(traces->ConnectObject(line({0, 0}, {1, 0}, nullptr), true));
    EXPECT_EQ(traces->GetCount(), 1u);
}

TEST_F(ReactorBase, WithoutACollectionNothingIsAppliedAndTheChangesWait) {
    Orphan orphan;
    const AcDbObjectId id = line({0, 0}, {10, 0}, kNet);
    // Recording needs neither a collection nor a connected entity, so both ids are taken.
    orphan.RecordModified(id);
    orphan.RecordErased(id);
    EXPECT_FALSE(orphan.Apply());
    // Apply gives up before it empties the arrays, so the modified and the erased id are both
    // still there.
    EXPECT_EQ(orphan.GetChangesCount(), 2);
    EXPECT_FALSE(orphan.ConnectAll());
    EXPECT_FALSE(orphan.ConnectObject(id, true));
    // Not busy after the failed apply: it attaches when asked to.
    EXPECT_TRUE(orphan.ConnectObject(id, false));
    EXPECT_TRUE(orphan.IsConnected(id));
}

TEST_F(ReactorBase, TheRunTimeClassIsTheBaseOfEveryCollectionsReactor) {
    wl::RegisterClasses();
    AcRxClass* cls = wl::CKestBaseReactorWL::desc();
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->name(), L"CKestBaseReactorWL");
    // The collection is of a derived type but declares no runtime class of its own, so isA gives
    // that of the reactor base.
    EXPECT_EQ(traces->isA(), cls);
    EXPECT_TRUE(traces->isKindOf(AcDbEntityReactor::desc()));
    // Registering again keeps the class.
    wl::CKestBaseReactorWL::rxInit();
    // A second registration must not make a new class object, or pointers taken earlier, such as
    // cls, would no longer match.
    EXPECT_EQ(wl::CKestBaseReactorWL::desc(), cls);
    // After this desc gives null and cls must not be used, so the checks on the class come before
    // it.
    wl::UnregisterClasses();
    EXPECT_EQ(wl::CKestBaseReactorWL::desc(), nullptr);
}

}  // namespace
