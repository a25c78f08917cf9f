#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/EditingTest.h"
#include "core/tests/FrameworkKinds.h"
#include "core/tests/PythonOracle.h"
#include "core/xdata/ParamText.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/xdata/HandleText.h"

namespace {

using coretest::FrameCollection;
using coretest::FrameDraft;
using coretest::FrameLineDriver;
using coretest::FramePoint;

class BaseDraft : public coretest::EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        points = std::make_unique<FrameCollection>(new FrameLineDriver, 12);
        pipes = std::make_unique<FrameCollection>(new FrameLineDriver, 15);
    }
    void TearDown() override {
        points.reset();
        pipes.reset();
        EditingTest::TearDown();
    }

    CString path() const { return cmnAcadDB::getFilePath(document->database()); }
    AcDbDatabase* database() const { return document->database(); }

    // Entities of the kind under the code, made by a collection that is gone afterwards.
    static void Drawn(int code, int count) {
        FrameCollection writer(new FrameLineDriver, code);
        for (int i = 0; i < count; ++i) {
            auto* object = new FramePoint;
            object->name = L"ТК-" + std::to_wstring(i + 1);
            ASSERT_TRUE(writer.CreateObject(object));
        }
    }

    // A state of both collections, loaded.
    std::unique_ptr<FrameDraft> loaded(bool readOnly = false) {
        auto state = std::make_unique<FrameDraft>(path());
        state->RegisterCollection(points.get());
        state->RegisterCollection(pipes.get());
        state->SetReadOnlyMode(readOnly);
        EXPECT_TRUE(state->Load());
        return state;
    }

    size_t DatabaseReactors() const {
        return platform::db::DatabaseAccess::reactors(*database()).size();
    }

    std::unique_ptr<FrameCollection> points;
    std::unique_ptr<FrameCollection> pipes;
};

TEST_F(BaseDraft, FolderAndFileNameAreCutAtTheLastSeparator) {
    const struct {
        const wchar_t* path;
        bool cut;
        const wchar_t* folder;
        const wchar_t* file;
    } cases[] = {
        {L"C:\\Projects\\Net.dwg", true, L"C:\\Projects", L"Net.dwg"},
        {L"C:/Projects\\Sub/Net.dwg", true, L"C:/Projects\\Sub", L"Net.dwg"},
        {L"C:\\Projects/Sub\\Net.dwg", true, L"C:\\Projects/Sub", L"Net.dwg"},
        {L"/проекты/", true, L"/проекты", L""},
        {L"Net.dwg", false, L"as it was", L"as it was"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.path));
        const FrameDraft state(c.path);
        CString folder = L"as it was";
        CString file = L"as it was";
        EXPECT_EQ(state.GetFolderPath(folder), c.cut);
        EXPECT_EQ(state.GetFileName(file), c.cut);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(file, c.file);
    }
}

TEST_F(BaseDraft, ItsDrawingIsTheWorkingOneOnlyWhenThePathsAgree) {
    const FrameDraft working(path(), 4);
    EXPECT_EQ(working.GetDatabase(), database());
    EXPECT_EQ(working.GetVersion(), 4);
    EXPECT_EQ(working.GetPath(), path());
    EXPECT_EQ(working.GetAppXDataKey(), L"KEST_APP");
    EXPECT_EQ(working.GetAppXDataTag(), 7500);
    EXPECT_EQ(working.GetCommandApplyReactorName(), L"KEST_APPLY_REACTOR");
    EXPECT_FALSE(working.IsReadOnlyMode());

    FrameDraft other(path() + L".bak");
    EXPECT_EQ(other.GetDatabase(), nullptr);
    EXPECT_TRUE(other.Load());
    EXPECT_EQ(other.GetDatabase(), database());
    other.DraftWasSave();
    EXPECT_EQ(other.GetPath(), path());

    other.SetReadOnlyMode(true);
    const kest::core::CBaseDraft copy(other);
    EXPECT_EQ(copy.GetDatabase(), nullptr);
    EXPECT_EQ(copy.GetVersion(), 3);
    EXPECT_EQ(copy.GetPath(), path());
    EXPECT_FALSE(copy.IsReadOnlyMode());
    FrameDraft target(L"Net.dwg", 9);
    static_cast<kest::core::CBaseDraft&>(target) = other;
    EXPECT_EQ(target.GetPath(), L"Net.dwg");
    EXPECT_EQ(target.GetVersion(), 9);
}

TEST_F(BaseDraft, LoadFillsEachCollectionWithItsCodesEntities) {
    Drawn(12, 2);
    Drawn(15, 1);
    FrameCollection empty(new FrameLineDriver, 13);
    FrameDraft state(path(), 5);
    state.RegisterCollection(points.get());
    state.RegisterCollection(&empty);
    state.RegisterCollection(pipes.get());
    ASSERT_TRUE(state.Load());
    EXPECT_EQ(state.preLoads, 1);
    EXPECT_EQ(points->Size(), 2u);
    EXPECT_EQ(pipes->Size(), 1u);
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(points->objects[1]->name, L"ТК-2");
    for (const FrameCollection* collection : {points.get(), pipes.get()}) {
        EXPECT_EQ(collection->prepared, 1);
        EXPECT_EQ(collection->completed, 1);
        EXPECT_EQ(collection->GetVersion(), 5);
    }
    EXPECT_EQ(empty.prepared + empty.completed, 0);
    AcDbObjectIdArray ids;
    EXPECT_FALSE(state.GetCache().GetObjectIds(13, ids));
    EXPECT_TRUE(state.GetCache().GetObjectIds(12, ids));
    EXPECT_EQ(ids.length(), 2);
    EXPECT_EQ(state.HasReacted(), 0);
    EXPECT_TRUE(state.Unload());
}

TEST_F(BaseDraft, ACollectionThatFailsToLoadKeepsNoOtherFromLoading) {
    Drawn(12, 1);
    Drawn(15, 1);
    AcDbObjectIdArray first;
    {
        const CString app = L"KEST_APP";
        kest::core::CBaseCacheLoader cache(app, 7500);
        ASSERT_TRUE(cache.Load(database()));
        ASSERT_TRUE(cache.GetObjectIds(12, first));
    }
    FrameDraft state(path());
    state.RegisterCollection(points.get());
    state.RegisterCollection(pipes.get());
    {
        // Open elsewhere, the entity cannot take the collection's reactor.
        AcDbObjectPointer<AcDbEntity> held(first[0], AcDb::kForRead);
        EXPECT_FALSE(state.Load());
    }
    EXPECT_EQ(pipes->Size(), 1u);
    EXPECT_EQ(pipes->completed, 1);
}

TEST_F(BaseDraft, ARefusedPreLoadLoadsNothing) {
    Drawn(12, 1);
    FrameDraft state(path());
    state.RegisterCollection(points.get());
    state.refusePreLoad = true;
    EXPECT_FALSE(state.Load());
    EXPECT_EQ(points->Size(), 0u);
    EXPECT_EQ(DatabaseReactors(), 0u);
}

TEST_F(BaseDraft, ACopyIsRecognisedOnceAndWrittenAnew) {
    Drawn(12, 1);
    const auto state = loaded();
    run({L"COPY", L"L", L"", L"0,0", L"0,5"});
    EXPECT_EQ(state->recorded, std::vector<int>{1});
    ASSERT_EQ(points->Size(), 2u);
    EXPECT_EQ(pipes->Size(), 0u);
    FramePoint& copy = *points->objects[1];
    EXPECT_EQ(copy.name, L"ТК-1");
    EXPECT_EQ(points->updated, 1 + 2);  // the original loaded; the copy loaded and written

    // What an independent reader finds: both lines stamped, the copy's text in its pieces.
    kest::testing::TempFolder folder;
    ASSERT_EQ(database()->saveAs(folder.Wide("copied.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(coretest::RunPython("count_oracle.py",
                                  {(folder / "copied.dxf").string(), "LINE", "KEST_APP"}),
              "2 2\n");
    CoreMap values;
    copy.Data2Map(values, CKestObject::eXData);
    CString text;
    kest::core::text::MapToXMLStr(text, values);
    kest::testing::WriteBytes(folder / "golden.txt", platform::WideToUtf8(text.str()));
    EXPECT_EQ(coretest::RunPython(
                  "xdata_oracle.py",
                  {(folder / "copied.dxf").string(),
                   platform::WideToUtf8(utlXData::handleToStr(copy.GetObjectId().handle()).str()),
                   "TEST_FRAME", "7000", (folder / "golden.txt").string()}),
              "1\n");
}

TEST_F(BaseDraft, InReadOnlyModeNoReactorWatchesTheDrawing) {
    Drawn(12, 1);
    const auto state = loaded(true);
    EXPECT_EQ(points->Size(), 1u);
    EXPECT_EQ(DatabaseReactors(), 0u);
    run({L"COPY", L"L", L"", L"0,0", L"0,5"});
    EXPECT_EQ(state->recorded, std::vector<int>{0});
    EXPECT_EQ(points->Size(), 1u);
}

TEST_F(BaseDraft, NoReactorIsLeftAfterUnloadOrDestruction) {
    Drawn(12, 1);
    auto state = loaded();
    EXPECT_EQ(DatabaseReactors(), 1u);
    EXPECT_TRUE(state->Unload());
    EXPECT_EQ(DatabaseReactors(), 0u);
    run({L"COPY", L"L", L"", L"0,0", L"0,5"});
    EXPECT_EQ(state->recorded, std::vector<int>{0});

    state = loaded();
    EXPECT_EQ(DatabaseReactors(), 1u);
    state.reset();
    EXPECT_EQ(DatabaseReactors(), 0u);
    run({L"COPY", L"L", L"", L"0,0", L"0,5"});
    EXPECT_EQ(points->GetChangesCount(), 0);
}

TEST_F(BaseDraft, TheDrawingsNotificationsReachTheHooks) {
    Drawn(12, 1);
    const auto state = loaded();
    run({L"COPY", L"L", L"", L"0,0", L"0,5"});
    run({L"U"});
    run({L"MREDO"});
    run({L"ERASE", L"L", L""});
    run({L"U"});
    database()->setLtscale(2.0);
    const std::vector<std::string> told = {"A", "U", "R", "E", "e", "H"};
    EXPECT_EQ(state->hooks, told);
}

TEST_F(BaseDraft, AClosedDrawingIsForgotten) {
    Drawn(12, 1);
    const auto state = loaded();
    points.reset();
    closeDrawing();
    openDrawing();
    EXPECT_EQ(state->hooks, std::vector<std::string>{"G"});
    EXPECT_EQ(state->GetDatabase(), nullptr);
    EXPECT_TRUE(state->Unload());
}

}  // namespace
