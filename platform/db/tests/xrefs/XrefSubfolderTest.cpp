/*
 * Checks which file a relative reference leads to when several folders could supply it. A script
 * writes a host and its subfolders, the fixture reads the host and builds the graph once per test,
 * and the tests look at the nodes by block name. A resolved status alone does not tell which file
 * was read, so each expected drawing is recognized by a block it defines.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/tests/ScopedSupportFolders.h"
#include "platform/db/xrefs/XrefGraph.h"

namespace {

// A table that cannot be opened counts as not having the block. The table is closed before the
// answer is returned, so the drawing is left with nothing open.
bool DefinesBlock(AcDbDatabase& drawing, const ACHAR* name) {
    AcDbBlockTable* table = nullptr;
    if (drawing.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
    const bool has = table->has(name);
    table->close();
    return has;
}

// Relative references into folders below the host, written with either separator.
class XrefSubfolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const dbtest::ProgramResult made =
            dbtest::RunScript("make_subfolder_xrefs.py", {folder.Path().string()});
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        ASSERT_EQ(host->dxfIn(dbtest::Wide(folder.Path() / "host.dxf").c_str()), Acad::eOk)
            << host->lastFileError();
        ASSERT_EQ(acdbGetXrefGraph(graph, host.get()), Acad::eOk);
    }

    dbtest::TempFolder folder;
    // Declared after `folder` because its initializer uses the folder's path; members are built in
    // the order of declaration.
    const dbtest::ScopedSupportFolders search{{dbtest::Wide(folder.Path() / "support")}};
    std::unique_ptr<AcDbDatabase> host = std::make_unique<AcDbDatabase>(false, true);
    // Declared last and so destroyed first, while the host that its root node points to still
    // exists.
    AcDbXrefGraph graph;
};

struct FoundCase {
    const wchar_t* reference;
    const wchar_t* block;  // defined only in the drawing meant
};

TEST_F(XrefSubfolderTest, RelativePathsResolveFromTheNamingDrawingThenTheSupportFolders) {
    const FoundCase cases[] = {
        {L"Plan", L"Опора"},     // backslash, Cyrillic folder below the host
        {L"Sub", L"Valve"},      // slash, not the same-named drawing beside the host
        {L"Node", L"Узел"},      // below the folder of the drawing that names it
        {L"Shared", L"Shared"},  // below a support folder
    };
    for (const FoundCase& expected : cases) {
        SCOPED_TRACE(testing::Message() << "reference " << expected.reference);
        const AcDbXrefGraphNode* node = graph.xrefNode(expected.reference);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->xrefStatus(), AcDb::kXrfResolved);
        ASSERT_NE(node->database(), nullptr);
        EXPECT_TRUE(DefinesBlock(*node->database(), expected.block));
    }
    // The block record is the one in "Plan", so "Node" was reached through that drawing and its
    // path was looked up from there.
    EXPECT_EQ(graph.xrefNode(L"Node")->btrId().database(), graph.xrefNode(L"Plan")->database());
}

TEST_F(XrefSubfolderTest, MissingDrawingInASubfolderIsNotFound) {
    const AcDbXrefGraphNode* gone = graph.xrefNode(L"Gone");
    // A reference whose file is missing still gets a node; the failure shows in its status and its
    // null database.
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->xrefStatus(), AcDb::kXrfFileNotFound);
    EXPECT_EQ(gone->database(), nullptr);
    EXPECT_EQ(gone->numOut(), 0);
}

}  // namespace
