/*
 * Builds reference graphs from a set of DXF drawings that a script writes into a temporary folder.
 * The fixture reads the host drawing and makes it the working database; each test then builds a
 * graph and looks at its nodes, edges and statuses. The last fixture test also changes the
 * unloaded flag and takes it through a save. The working database is shared by the whole process,
 * so it is set before each test and cleared after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/xrefs/XrefGraph.h"

namespace {

class XrefGraphTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the host services let go of `db`
    // while it still exists and the next test does not inherit a dangling pointer.
    ~XrefGraphTest() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    void SetUp() override {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        const dbtest::ProgramResult made =
            dbtest::RunScript("make_xrefs.py", {folder.Path().string()});
        // A fatal failure in `SetUp` keeps the test body from running, so no test works on a host
        // that was not read.
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        ASSERT_EQ(db->dxfIn(dbtest::Wide(folder / "host.dxf").c_str()), Acad::eOk)
            << db->lastFileError();
    }

    dbtest::TempFolder folder;
    // No default drawing is built, since `dxfIn` fills the database, and it is tied to no
    // document.
    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(false, true);
};

// `read` tells whether the node should have a database, which here is so only for resolved
// references.
struct StatusCase {
    const wchar_t* name;
    AcDb::XrefStatus status;
    bool read;
};

TEST_F(XrefGraphTest, EachReferenceGetsTheStatusOfItsFile) {
    AcDbXrefGraph graph;
    // Ghosts are asked for, otherwise "Ghost" would have no node.
    ASSERT_EQ(acedGetCurDwgXrefGraph(graph, true), Acad::eOk);
    ASSERT_NE(graph.rootNode(), nullptr);
    EXPECT_EQ(graph.rootNode()->database(), db.get());
    const StatusCase cases[] = {
        {L"Child", AcDb::kXrfResolved, true},      {L"Grand", AcDb::kXrfResolved, true},
        {L"Far", AcDb::kXrfResolved, true},        {L"Missing", AcDb::kXrfFileNotFound, false},
        {L"Ghost", AcDb::kXrfUnreferenced, false}, {L"Parked", AcDb::kXrfUnloaded, false},
    };
    for (const StatusCase& expected : cases) {
        const AcDbXrefGraphNode* node = graph.xrefNode(expected.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->xrefStatus(), expected.status);
        EXPECT_EQ(node->database() != nullptr, expected.read);
        EXPECT_EQ(node->isGhost(), expected.status == AcDb::kXrfUnreferenced);
    }
    // The six references above and the root.
    EXPECT_EQ(graph.numNodes(), 7);
    // An unloaded reference's file is not read, so what it names is not met through it.
    EXPECT_EQ(graph.xrefNode(L"Parked")->numOut(), 0);
}

TEST_F(XrefGraphTest, NestedReferenceHangsBelowTheDrawingThatNamesIt) {
    AcDbXrefGraph graph;
    ASSERT_EQ(acdbGetXrefGraph(graph, db.get()), Acad::eOk);
    const AcDbXrefGraphNode* child = graph.xrefNode(L"Child");
    const AcDbXrefGraphNode* grand = graph.xrefNode(L"Grand");
    ASSERT_NE(child, nullptr);
    ASSERT_NE(grand, nullptr);
    ASSERT_EQ(child->numOut(), 1);
    EXPECT_EQ(child->out(0), grand);
    EXPECT_EQ(grand->numOut(), 0);
    // The nested drawing hangs only below "Child": no edge from the root may lead to it.
    for (int index = 0; index < graph.rootNode()->numOut(); ++index)
        EXPECT_NE(graph.rootNode()->out(index), grand);
    // The block record belongs to the drawing that names the reference.
    EXPECT_EQ(grand->btrId().database(), child->database());
    // This model space is in a side database owned by `graph`. `space` is declared later and so is
    // closed before the graph frees that database.
    AcDbObjectPointer<AcDbBlockTableRecord> space(grand->database()->modelSpaceId(),
                                                  AcDb::kForRead);
    ASSERT_EQ(space.openStatus(), Acad::eOk);
    EXPECT_EQ(space->entityIds().size(), 1u);
}

TEST_F(XrefGraphTest, GhostsStayOutUnlessAskedFor) {
    AcDbXrefGraph graph;
    ASSERT_EQ(acdbGetXrefGraph(graph, db.get()), Acad::eOk);
    EXPECT_EQ(graph.xrefNode(L"Ghost"), nullptr);
    // One fewer than the 7 of the graph that includes ghosts.
    EXPECT_EQ(graph.numNodes(), 6);
}

TEST_F(XrefGraphTest, ReferenceInsertedTwiceHasTwoDirectReferences) {
    AcDbXrefGraph graph;
    ASSERT_EQ(acdbGetXrefGraph(graph, db.get()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> child(graph.xrefNode(L"Child")->btrId(),
                                                  AcDb::kForRead);
    ASSERT_EQ(child.openStatus(), Acad::eOk);
    AcDbObjectIdArray references;
    // `true` asks for direct references only. Two inserts give two references here, though the
    // graph has a single node for the block.
    ASSERT_EQ(child->getBlockReferenceIds(references, true), Acad::eOk);
    EXPECT_EQ(references.length(), 2);
}

TEST_F(XrefGraphTest, UnloadingIsKeptThroughASaveAndReloadingReadsTheFileAgain) {
    // Returns the status by value, because the nodes die with the local graph.
    const auto childStatus = [](AcDbDatabase& drawing) {
        AcDbXrefGraph graph;
        EXPECT_EQ(acdbGetXrefGraph(graph, &drawing), Acad::eOk);
        return graph.xrefNode(L"Child")->xrefStatus();
    };
    // A failed `ASSERT_` leaves only this lambda, not the test that calls it.
    const auto setUnloaded = [](AcDbDatabase& drawing, bool unloaded) {
        AcDbObjectId childId;
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(drawing.getBlockTable(table, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(table->getAt(L"Child", childId), Acad::eOk);
        table->close();
        AcDbObjectPointer<AcDbBlockTableRecord> child(childId, AcDb::kForRead);
        ASSERT_EQ(child.openStatus(), Acad::eOk);
        // The record is open for reading at first, so the change must be refused; it is accepted
        // only after `upgradeOpen`.
        EXPECT_EQ(child->setIsUnloaded(unloaded), Acad::eNotOpenForWrite);
        ASSERT_EQ(child->upgradeOpen(), Acad::eOk);
        ASSERT_EQ(child->setIsUnloaded(unloaded), Acad::eOk);
        EXPECT_EQ(child->isUnloaded(), unloaded);
    };
    setUnloaded(*db, true);
    // Saved beside the host, so a path relative to the host's folder leads to the same drawing
    // from the copy.
    const std::wstring saved = dbtest::Wide(folder / "saved.dxf");
    ASSERT_EQ(db->dxfOut(saved.c_str()), Acad::eOk);
    AcDbDatabase again(false, true);
    ASSERT_EQ(again.dxfIn(saved.c_str()), Acad::eOk) << again.lastFileError();
    EXPECT_EQ(childStatus(again), AcDb::kXrfUnloaded);
    setUnloaded(again, false);
    // The file was not read while unloaded, so a resolved status means that the new graph found
    // and read it.
    EXPECT_EQ(childStatus(again), AcDb::kXrfResolved);
}

// Does without the fixture, which would set a working database. The two entry points report a
// missing drawing with different codes.
TEST(XrefGraphWithoutDrawing, IsRefused) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbXrefGraph graph;
    EXPECT_EQ(acedGetCurDwgXrefGraph(graph), Acad::eNoDatabase);
    EXPECT_EQ(acdbGetXrefGraph(graph, nullptr), Acad::eNullObjectPointer);
}

}  // namespace
