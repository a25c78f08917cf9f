// What becomes of the changes the drawing sessions' reactors record, with the plug-in loaded
// into the test program: a command's end applies them, closing, quitting, a cancel and the
// apply command's own end do not, the apply command does, and a partial regeneration that let
// go of its lock posts that command. Also the trace graph after commands, and the error entry
// of a kind that cannot load.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandRunner.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/documents/EditorReactor3.h"
#include "platform/ge/Matrix3d.h"
#include "warmline/tests/ErrorPaletteRows.h"
#include "warmline/tests/PluginInProcess.h"

namespace {

std::vector<AcDbObjectId> ModelSpace(AcDbDatabase* database) {
    std::vector<AcDbObjectId> ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return ids;
    AcDbBlockTableRecordIterator* walk = nullptr;
    if (space->newIterator(walk) != Acad::eOk) return ids;
    for (; !walk->done(); walk->step()) {
        AcDbObjectId id;
        if (walk->getEntityId(id) == Acad::eOk) ids.push_back(id);
    }
    delete walk;
    return ids;
}

std::size_t EdgeCount(const void* graph) {
    return graph != nullptr ? static_cast<const wl::CTraceGraph*>(graph)->GetEdgeMap().size() : 0;
}

// A drawing of three traces, open and current with its session.
class AppReactors : public warmlinetest::PluginInProcess {
protected:
    void SetUp() override {
        PluginInProcess::SetUp();
        document = Open(ObjectDrawing("traces.dxf", 3, 0));
        ASSERT_NE(document, nullptr);
        draft = app->FindCurrentDraft();
        ASSERT_NE(draft, nullptr);
    }

    // Outside any command, as code of another application would.
    void MoveFirstTrace() const {
        ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite), Acad::eOk);
        {
            AcDbObjectPointer<AcDbEntity> line(ModelSpace(document->database()).front(),
                                               AcDb::kForWrite);
            ASSERT_EQ(line.openStatus(), Acad::eOk);
            ASSERT_EQ(line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0))),
                      Acad::eOk);
        }
        ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    }

    // A copy of the first trace put beside the row, outside any command.
    void CopyFirstTraceAside() const {
        ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite), Acad::eOk);
        {
            AcDbObjectPointer<AcDbEntity> line(ModelSpace(document->database()).front(),
                                               AcDb::kForRead);
            ASSERT_EQ(line.openStatus(), Acad::eOk);
            AcDbEntity* made = AcDbEntity::cast(line->clone());
            AcDbObjectPointer<AcDbEntity> copy;
            ASSERT_EQ(copy.acquire(made), Acad::eOk);
            copy->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 10, 0)));
            AcDbObjectPointer<AcDbBlockTableRecord> space(document->database()->modelSpaceId(),
                                                          AcDb::kForWrite);
            ASSERT_EQ(space->appendAcDbEntity(copy), Acad::eOk);
        }
        ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    }

    int Changes() const { return app->ChangesCount(draft); }

    AcApDocument* document = nullptr;
    warmlinetest::PluginApp::Draft draft = nullptr;
};

void EndCommand(const wchar_t* name) { acedEditor->notify(&AcEditorReactor::commandEnded, name); }

TEST_F(AppReactors, TheEndOfACommandAppliesWhatWasRecordedUnlessItClosesQuitsOrApplied) {
    MoveFirstTrace();
    const int recorded = Changes();
    ASSERT_GT(recorded, 0);
    for (const wchar_t* name :
         {L"close", L"QUIT", L"WL_REACT_APPLY", L"ВЛ_РЕАКТ_ПРИМЕНИТЬ", L"вл_реакт_применить"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        EndCommand(name);
        EXPECT_EQ(Changes(), recorded);
    }
    // Cancelled or failed, a command applies nothing; the changes wait for the next.
    for (const wchar_t* name : {L"MOVE", L"WL_TRACE", L"ВЛ_ТРАССА"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        acedEditor->notify(&AcEditorReactor::commandCancelled, name);
        acedEditor->notify(&AcEditorReactor::commandFailed, name);
        EXPECT_EQ(Changes(), recorded);
    }
    EndCommand(L"MOVE");
    EXPECT_EQ(Changes(), 0);
}

TEST_F(AppReactors, TheApplyCommandAppliesByItself) {
    MoveFirstTrace();
    ASSERT_GT(Changes(), 0);
    const platform::ed::CommandRun run = platform::ed::runCommand(L"_WL_REACT_APPLY");
    EXPECT_EQ(run.outcome, platform::ed::CommandOutcome::kEnded);
    EXPECT_EQ(Changes(), 0);
}

TEST_F(AppReactors, APartialRegenerationThatLetGoOfAWriteLockPostsTheApplyWhenThereAreChanges) {
    const auto regenerate = [this](AcAp::DocLockMode mode, const wchar_t* name) {
        platform::ed::pendingStrings().clear();
        ASSERT_EQ(acDocManager->lockDocument(document, mode, name), Acad::eOk);
        ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    };
    regenerate(AcAp::kAutoWrite, L"PARTIALREGEN");
    EXPECT_TRUE(platform::ed::pendingStrings().empty()) << "nothing recorded, nothing posted";

    MoveFirstTrace();
    ASSERT_GT(Changes(), 0);
    struct Case {
        AcAp::DocLockMode mode;
        const wchar_t* name;
        bool posts;
    };
    const Case cases[] = {{AcAp::kAutoWrite, L"PARTIALREGEN", true},
                          {AcAp::kWrite, L"PARTIALREGEN", true},
                          {AcAp::kRead, L"PARTIALREGEN", false},
                          {AcAp::kAutoWrite, L"REGEN", false},
                          {AcAp::kAutoWrite, L"#PARTIALREGEN", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.name) + " " + std::to_string(c.mode));
        regenerate(c.mode, c.name);
        const auto& pending = platform::ed::pendingStrings();
        if (!c.posts) {
            EXPECT_TRUE(pending.empty());
            continue;
        }
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending.front().document, document);
        EXPECT_TRUE(pending.front().activate);
        ASSERT_EQ(pending.front().input.size(), 1u);
        EXPECT_EQ(pending.front().input[0].text, L"WL_REACT_APPLY");
        EXPECT_FALSE(pending.front().input[0].echo);
    }
    // Let go inside another lock, the drawing is not free yet.
    ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite, L"MOVE"), Acad::eOk);
    regenerate(AcAp::kAutoWrite, L"PARTIALREGEN");
    EXPECT_TRUE(platform::ed::pendingStrings().empty());
    ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    // Nothing is applied inside the notification.
    EXPECT_GT(Changes(), 0);
}

// The graph stays cached after the program's own commands and goes after the plug-in's, its
// prefix counted in any letter case.
TEST_F(AppReactors, ThePluginsCommandsDropTheTraceGraphAndOthersKeepIt) {
    ASSERT_EQ(EdgeCount(app->TraceGraph(draft)), 3u);
    CopyFirstTraceAside();
    EndCommand(L"LINE");
    EXPECT_EQ(EdgeCount(app->TraceGraph(draft)), 3u);
    // The three in a row are one segment once the route is cleaned, and the copy another.
    EndCommand(L"wl_trace");
    EXPECT_EQ(EdgeCount(app->TraceGraph(draft)), 2u);
}

TEST_F(AppReactors, ACommandOfThePluginReleasesTheSideDrawings) {
    const std::wstring side = Drawing("side.dxf");
    ASSERT_TRUE(app->LoadSideDraft(side));
    EndCommand(L"LINE");
    EXPECT_NE(app->FindDraft(side), nullptr);
    EndCommand(L"вл_трасса");
    EXPECT_EQ(app->FindDraft(side), nullptr);
}

using ExternalReferences = warmlinetest::PluginInProcess;

// Nothing in the session sends the notice; the editor's own entry stands in for the command.
TEST_F(ExternalReferences, ASubcommandStartingListsTheCurrentDrawingsReferencesAgain) {
    const std::filesystem::path host = folder / "host.dxf";
    const kest::testing::ProgramResult made = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/xref_host.py", host.string(),
         "sub.dxf"});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    Open(platform::Utf8ToWide(host.string()));
    const auto draft = app->FindCurrentDraft();
    ASSERT_NE(draft, nullptr);
    EXPECT_FALSE(app->HasExternalRefs(draft)) << "its file is not there yet";

    ASSERT_EQ(AcDbDatabase().saveAs(folder.Wide("sub.dxf").c_str()), Acad::eOk);
    const AcDbObjectIdArray ids;
    const ACHAR* const names[] = {L"Sub"};
    const ACHAR* const paths[] = {L"sub.dxf"};
    EXPECT_EQ(acedEditor->notifyXrefSubCommandStart(AcXrefSubCommand::kReload, ids, names, paths),
              Acad::eOk);
    EXPECT_TRUE(app->HasExternalRefs(draft));
}

using CollectionLoad = warmlinetest::PluginInProcess;

// One of the fixed supports lacks its kind's data: one entry, for that kind only.
TEST_F(CollectionLoad, AKindWithAnObjectThatCannotLoadGetsOneErrorEntry) {
    Open(ObjectDrawing("broken.dxf", 3, 12, 1));
    const std::vector<warmlinetest::ErrorRow> rows = warmlinetest::ErrorPaletteRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, L"Не корректные объекты на чертеже");
    EXPECT_EQ(rows[0].text,
              L"При загрузке чертежа обнаружены некорректные объекты <<неподвижные опоры>>. "
              L"\t\t\t\t\t\t  "
              L"Возможно, они созданные в более ранней версии или каким-то образом повреждены. "
              L"\t\t\t\t\t\t  Объекты указанного типа необходимо удалить и нанести заново.");
}

TEST_F(CollectionLoad, ADrawingWhoseObjectsAllLoadGetsNoEntry) {
    Open(ObjectDrawing("whole.dxf", 3, 12));
    EXPECT_TRUE(warmlinetest::ErrorPaletteRows().empty());
}

// The unload's end takes the sessions away from the drawings still open, so that none of
// them calls into the module once it has left the process.
TEST_F(CollectionLoad, UnloadedWithItsDrawingsOpenThePluginLeavesThemToChangeAndClose) {
    AcApDocument* document = Open(ObjectDrawing("whole.dxf", 3, 12));
    app.reset();
    ASSERT_TRUE(acrxUnloadModule(module.c_str()));
    ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite), Acad::eOk);
    for (const AcDbObjectId& id : ModelSpace(document->database())) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
    }
    ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    acDocManager->closeAll();
}

}  // namespace
