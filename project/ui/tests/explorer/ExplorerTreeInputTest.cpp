// What the explorer tree passes on of keys, clicks, label edits, focus, selection and
// painting.

#include "platform/ui/windows/Input.h"
#include "project/ui/resource.h"
#include "project/ui/tests/explorer/ExplorerTreeFixture.h"

namespace kest::project::testing {
namespace {

TEST_F(ExplorerTreeTest, KeysBecomeTheNotebooksCommandsOrTheOpenMessage) {
    // The N and O rows without Control show that the modifier is part of the match, and Ctrl+S
    // that Control alone does not make a command.
    struct Case {
        UINT key;
        unsigned modifiers;
        UINT command;  // 0: none
    };
    const Case cases[] = {
        {'N', platform::ui::Control, IDC_NOTEBOOK_NEW},
        {'O', platform::ui::Control, IDC_NOTEBOOK_OPEN},
        {VK_DELETE, platform::ui::NoModifier, IDC_NOTEBOOK_DELETE},
        {VK_F5, platform::ui::NoModifier, IDC_NOTEBOOK_UPDATE},
        {'N', platform::ui::NoModifier, 0},
        {'O', platform::ui::NoModifier, 0},
        {'S', platform::ui::Control, 0},
    };
    m_tree.SetFocus();
    m_tree.SelectItem(f1);
    for (const Case& each : cases) {
        // Cleared each round, or a command recorded for the key before could stand in for one that
        // was not sent.
        m_notebook.commands.clear();
        platform::ui::PressKey(each.key, each.modifiers);
        EXPECT_EQ(m_notebook.commands,
                  each.command != 0 ? std::vector<UINT>{each.command} : std::vector<UINT>{})
            << each.key << " " << each.modifiers;
    }
    // Keys the tree does not take move the selection as always.
    platform::ui::PressKey(VK_DOWN);
    // Down steps from F1 to its first child F2, and this selection is what Enter then reports as a
    // filter.
    EXPECT_EQ(m_tree.GetSelectedItem(), f2);
    m_notebook.told.clear();
    platform::ui::PressKey(VK_RETURN);
    ASSERT_EQ(m_notebook.told.size(), 1u);
    EXPECT_EQ(m_notebook.told[0].message, kExplorerOpenMessage);
    EXPECT_EQ(m_notebook.told[0].kind, ProjectItem::Filter);
}

TEST_F(ExplorerTreeTest, OnlyFiltersAndFilesAreRenamedAndTheLabelWaitsForTheNotebook) {
    // A null edit control is the refusal: the root, a project and a disk folder do not enter
    // editing, so the notebook has no label to turn down.
    for (HTREEITEM refused : {m_tree.RootItem(), p1, diskC}) {
        m_tree.SelectItem(refused);
        EXPECT_EQ(m_tree.EditLabel(refused), nullptr) << m_tree.GetItemText(refused);
    }
    m_tree.SelectItem(b);
    ASSERT_NE(m_tree.EditLabel(b), nullptr);
    m_tree.GetEditControl()->SetWindowText(L"b2.dwg");
    // Enter goes to the edit, not to the palette's dialog keys.
    platform::ui::PressKey(VK_RETURN);
    EXPECT_EQ(m_tree.GetEditControl(), nullptr);
    // The typed name reaches the notebook as a request while the item keeps its old text, so a
    // rename that fails needs no undoing in the tree.
    EXPECT_EQ(m_notebook.labels, std::vector<CString>{L"b2.dwg"});
    EXPECT_EQ(m_tree.GetItemText(b), L"b.dwg");

    m_tree.SelectItem(f2);
    ASSERT_NE(m_tree.EditLabel(f2), nullptr);
    m_tree.GetEditControl()->SetWindowText(L"F9");
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(m_tree.GetEditControl(), nullptr);
    // Still the one label from the first edit: Escape ends the edit without telling the notebook.
    EXPECT_EQ(m_notebook.labels.size(), 1u);
    EXPECT_EQ(m_tree.GetItemText(f2), L"F2");
}

TEST_F(ExplorerTreeTest, ARightClickSelectsTheItemAndAsksForItsMenu) {
    platform::ui::RightClick(m_tree.m_hWnd, At(c));
    EXPECT_EQ(m_tree.GetSelectedItem(), c);
    ASSERT_FALSE(m_notebook.told.empty());
    EXPECT_EQ(m_notebook.told.back().message, kExplorerContextMenuMessage);
    EXPECT_EQ(m_notebook.told.back().kind, ProjectItem::File);
    // Beside every item the menu is the selected item's.
    platform::ui::RightClick(m_tree.m_hWnd, POINT{20, 470});
    EXPECT_EQ(m_notebook.told.back().message, kExplorerContextMenuMessage);
    EXPECT_EQ(m_tree.GetSelectedItem(), c);
}

TEST_F(ExplorerTreeTest, ADoubleClickOpensTheSelectedItemAndStillExpandsIt) {
    platform::ui::DoubleClick(m_tree.m_hWnd, At(f2));
    std::vector<Told> opens;
    // The click also selects f2 and so can leave other messages in the record. Just the open
    // messages are counted, and a second one would open the item twice.
    for (const Told& each : m_notebook.told)
        if (each.message == kExplorerOpenMessage) opens.push_back(each);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].kind, ProjectItem::Filter);
    // A clear bit shows that the control's own toggle ran as well, provided f2 was expanded before
    // the click.
    EXPECT_EQ(m_tree.GetItemState(f2, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
}

TEST_F(ExplorerTreeTest, FocusIsPostedAndSelectionsAreSentOnAgainOnRefresh) {
    ::SetFocus(m_notebook.m_hWnd);
    m_notebook.told.clear();
    m_tree.SetFocus();
    // Nothing is recorded until the queue is pumped, which tells a posted message from a sent one;
    // the selection below is recorded at once.
    EXPECT_TRUE(m_notebook.told.empty());
    platform::ui::PumpMessages();
    ASSERT_EQ(m_notebook.told.size(), 1u);
    EXPECT_EQ(m_notebook.told[0].message, kExplorerFocusMessage);

    m_notebook.told.clear();
    m_tree.SelectItem(a);
    ASSERT_EQ(m_notebook.told.size(), 1u);
    EXPECT_EQ(m_notebook.told[0].message, kExplorerSelChangedMessage);
    m_notebook.told.clear();
    m_tree.RefreshSelection();
    // Refreshing tells the notebook twice, although the same item is selected before and after.
    ASSERT_EQ(m_notebook.told.size(), 2u);
    EXPECT_EQ(m_tree.GetSelectedItem(), a);
}

TEST_F(ExplorerTreeTest, TheNotebookDrawsTheRows) {
    const std::vector<platform::ui::PaintedTreeRow> rows = platform::ui::PaintTree(m_tree.m_hWnd);
    ASSERT_FALSE(rows.empty());
    // A COLORREF holds blue, green and red from the high byte down, so 0x0000FF is pure red.
    // Comparing the two conditions checks both ways: the lost project p2 is red and no other row
    // is.
    for (const platform::ui::PaintedTreeRow& row : rows)
        EXPECT_EQ(row.textColor == 0x0000FF, row.item == p2) << row.text;
}

}  // namespace
}  // namespace kest::project::testing
