// Dragging a file in the explorer tree: what the notebook hears of a drop, where the tree
// puts the file when the notebook accepts it, and the drops that never reach the notebook.

#include "platform/ui/windows/ImageList.h"
#include "project/ui/tests/explorer/ExplorerTreeFixture.h"

namespace kest::project::testing {
namespace {

// One drag and its expected outcome. The items are pointers to members because the table is built
// before any fixture exists; each test applies them to itself after SetUp has made the items.
struct DropCase {
    const char* name;
    HTREEITEM ExplorerTreeTest::*source;
    HTREEITEM ExplorerTreeTest::*target;
    // The filters from the project down to the one holding the file; empty when the file lies
    // directly under the project.
    std::vector<CString> sourcePath;
    std::vector<CString> targetPath;
    // The index of the target among the files of its parent, with filters not counted, or -1 when
    // the drop is on a filter or a project.
    int position;
    HTREEITEM ExplorerTreeTest::*newParent;
    std::vector<CString> newChildren;
};

// The moved file lands right after the file it was dropped on: c.dwg dropped on a.dwg has position
// 0 and gives a, c, b. With position -1 it goes to the end, as deep.dwg does after top.dwg.
const DropCase kAcceptedDrops[] = {
    // Only files count: c.dwg is the third file of F1, after the subfilter F2.
    {"OntoTheThirdFile",
     &ExplorerTreeTest::top,
     &ExplorerTreeTest::c,
     {},
     {L"F1"},
     2,
     &ExplorerTreeTest::f1,
     {L"F2", L"a.dwg", L"b.dwg", L"c.dwg", L"top.dwg"}},
    {"OntoAFileInTheMiddle",
     &ExplorerTreeTest::c,
     &ExplorerTreeTest::a,
     {L"F1"},
     {L"F1"},
     0,
     &ExplorerTreeTest::f1,
     {L"F2", L"a.dwg", L"c.dwg", L"b.dwg"}},
    {"OntoAFilter",
     &ExplorerTreeTest::top,
     &ExplorerTreeTest::f2,
     {},
     {L"F1", L"F2"},
     -1,
     &ExplorerTreeTest::f2,
     {L"deep.dwg", L"top.dwg"}},
    {"OntoTheProject",
     &ExplorerTreeTest::deep,
     &ExplorerTreeTest::p1,
     {L"F1", L"F2"},
     {},
     -1,
     &ExplorerTreeTest::p1,
     {L"F1", L"top.dwg", L"deep.dwg"}},
};

class AcceptedDrop : public ExplorerTreeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(AcceptedDrop, IsDescribedToTheNotebookAndMovesTheFile) {
    const DropCase& each = GetParam();
    // Read before the drag, because the source handle may not outlive the move.
    const CString file = m_tree.GetItemText(this->*each.source);
    DragAndDrop(this->*each.source, this->*each.target);
    // Exactly one drop must be reported, and the next line relies on the record being there.
    ASSERT_EQ(m_notebook.drops.size(), 1u);
    const DropRecord& drop = m_notebook.drops[0];
    EXPECT_EQ(drop.fileName, file);
    EXPECT_EQ(drop.projectName, L"P1");
    EXPECT_EQ(drop.sourcePath, each.sourcePath);
    EXPECT_EQ(drop.targetPath, each.targetPath);
    EXPECT_EQ(drop.position, each.position);
    EXPECT_EQ(Children(this->*each.newParent), each.newChildren);
    EXPECT_EQ(m_tree.GetSelectedText(), file);
    // The kind must travel with the text, or the moved item would no longer count as a file.
    EXPECT_EQ(m_tree.GetItemType(m_tree.GetSelectedItem()), ProjectItem::File);
    // The drag is over: the mouse, the cursor, the image and the highlight are let go.
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(platform::ui::CursorShown());
    EXPECT_EQ(platform::ui::CurrentImageDrag(), nullptr);
    EXPECT_EQ(m_tree.GetDropHilightItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ExplorerTree, AcceptedDrop, ::testing::ValuesIn(kAcceptedDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplorerTreeTest, ARefusedDropLeavesTheTreeAsItWas) {
    m_notebook.dropAnswer = 1;
    DragAndDrop(top, c);
    ASSERT_EQ(m_notebook.drops.size(), 1u);
    EXPECT_EQ(Children(f1), (std::vector<CString>{L"F2", L"a.dwg", L"b.dwg", L"c.dwg"}));
    EXPECT_EQ(Children(p1), (std::vector<CString>{L"F1", L"top.dwg"}));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(platform::ui::CursorShown());
}

// Tries four targets: a file of another project, that project itself, the root and empty space.
// The tree rejects them by itself, without asking the notebook, and still releases the mouse and
// shows the cursor.
TEST_F(ExplorerTreeTest, DropsOutsideTheFilesProjectNeverReachTheNotebook) {
    DragAndDrop(a, other);
    DragAndDrop(a, p2);
    DragAndDrop(a, m_tree.RootItem());
    DragAndDrop(a, nullptr);
    EXPECT_TRUE(m_notebook.drops.empty());
    EXPECT_EQ(Children(f1), (std::vector<CString>{L"F2", L"a.dwg", L"b.dwg", L"c.dwg"}));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(platform::ui::CursorShown());
}

TEST_F(ExplorerTreeTest, OnlyFilesAreDragged) {
    // A filter, a project and the root are dragged onto a valid file target, so only the kind of
    // the source can stop the drop.
    for (HTREEITEM item : {f2, p1, m_tree.RootItem()}) DragAndDrop(item, top);
    EXPECT_TRUE(m_notebook.drops.empty());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Children(p1), (std::vector<CString>{L"F1", L"top.dwg"}));
}

// Sends the mouse steps one by one instead of calling DragAndDrop, so that the state in the middle
// of the drag can be checked.
TEST_F(ExplorerTreeTest, WhileDraggingOnlyItemsOfTheSameProjectAreHighlighted) {
    platform::ui::PressLeftButton(m_tree.m_hWnd, At(a));
    platform::ui::MoveMouse(m_tree.m_hWnd, At(b));
    // Moving from a to b with the button down has started the drag; the image must exist because
    // its fields are read below.
    ASSERT_NE(platform::ui::CurrentImageDrag(), nullptr);
    EXPECT_EQ(::GetCapture(), m_tree.m_hWnd);
    EXPECT_FALSE(platform::ui::CursorShown());
    EXPECT_EQ(platform::ui::CurrentImageDrag()->hotSpot.y, 6);
    platform::ui::MoveMouse(m_tree.m_hWnd, At(top));
    EXPECT_EQ(m_tree.GetDropHilightItem(), top);
    // Another project's item is not highlighted; the last highlight stays.
    platform::ui::MoveMouse(m_tree.m_hWnd, At(other));
    EXPECT_EQ(m_tree.GetDropHilightItem(), top);
    EXPECT_TRUE(platform::ui::CurrentImageDrag()->shown);
    // No context menu while dragging.
    m_tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(At(f1).x, At(f1).y));
    // The tree may have told the notebook other things, so only a context menu message at the end
    // of the list counts as a failure.
    EXPECT_TRUE(m_notebook.told.empty() ||
                m_notebook.told.back().message != kExplorerContextMenuMessage);
    // The highlight is still on top, a valid target, but the button is released over another
    // project's item. No drop follows, so the item under the mouse decides and not the highlight.
    platform::ui::ReleaseLeftButton(m_tree.m_hWnd, At(other));
    EXPECT_TRUE(m_notebook.drops.empty());
    EXPECT_EQ(platform::ui::CurrentImageDrag(), nullptr);
}

}  // namespace
}  // namespace kest::project::testing
