/*
 * Checks tree nodes and the factory's lookup directly, with no palette or window: identity and
 * copying, child lists, searches, and the helpers that add rows to a property group. The nodes are
 * mostly stack objects linked by bare pointers, and parent and child links are set separately.
 * Searches treat a null child differently: the one by icon skips it, while the one by item id
 * gives up the rest of that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/controls/PropertyGrid.h"
#include "project/ui/tests/datapalette/TestNodes.h"

namespace {

using datapalettetest::TestFiller;
using datapalettetest::TestNode;

// Ids are handed out at construction, so no other node may be made between these three or the +1
// checks fail. Copying and assigning take over the source's id, so an id isn't unique among
// copies; the assigned node gives up the one it was made with.
TEST(TreeItem, NodesMadeOneAfterAnotherGetConsecutiveIdsAndACopyKeepsItsSourcesId) {
    TestNode first;
    TestNode second(1, &first, L"Узел");
    TestNode third(2, &first, L"Узел", L"model-3");
    EXPECT_EQ(second.GetItemId(), first.GetItemId() + 1);
    EXPECT_EQ(third.GetItemId(), second.GetItemId() + 1);
    const TestNode copy(third);
    EXPECT_EQ(copy.GetItemId(), third.GetItemId());
    EXPECT_EQ(copy.GetModelId(), CString(L"model-3"));
    TestNode assigned;
    assigned = second;
    EXPECT_EQ(assigned.GetItemId(), second.GetItemId());
    EXPECT_EQ(assigned.GetParent(), &first);
    // A parent given to the constructor does not take the node among its children.
    EXPECT_TRUE(first.GetChildren().empty());
    EXPECT_TRUE(first.GetObjectId().isNull());
    EXPECT_FALSE(first.ZoomEntity());
}

// A node may stand twice in one list. From a, b, a, inserting c after a gives a, c, b, a. An
// unknown neighbour returns false and adds nothing, so the size stays 4.
TEST(TreeItem, AChildIsInsertedAfterTheFirstOccurrenceOfAnotherOnly) {
    TestNode parent, a, b, c, stranger;
    parent.AddChild(&a);
    parent.AddChild(&b);
    parent.AddChild(&a);
    EXPECT_TRUE(parent.AddChildAfter(&a, &c));
    EXPECT_EQ(parent.GetChildren(), (std::vector<kest::project::CTreeItem*>{&a, &c, &b, &a}));
    EXPECT_FALSE(parent.AddChildAfter(&stranger, &c));
    EXPECT_EQ(parent.GetChildren().size(), 4u);
}

TEST(TreeItem, ChildrenAreFoundByIconFromEitherEndSkippingNullEntries) {
    TestNode parent;
    TestNode a(3, &parent, L"a"), b(1, &parent, L"b"), c(3, &parent, L"c");
    // Written through the returned reference. Nulls at both ends make a search from either side
    // meet one first. Icon 3 occurs twice, so the direction decides between a and c, while icon 1
    // gives b both ways.
    parent.GetChildren() = {nullptr, &a, &b, &c, nullptr};
    struct Case {
        int icon;
        bool fromEnd;
        const kest::project::CTreeItem* found;
    } const cases[] = {
        {3, false, &a}, {3, true, &c}, {1, true, &b}, {1, false, &b}, {9, true, nullptr}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.icon);
        EXPECT_EQ(parent.FindChieldItemByIconIndex(each.icon, each.fromEnd), each.found);
    }
    EXPECT_EQ(parent.FindChieldItemByIconIndexFromBegin(3), &a);
    EXPECT_EQ(parent.FindChieldItemByIconIndexFromEnd(3), &c);
}

// The leaf is found below the branch, so the search goes deeper than the root's own children. The
// last node made has the highest id here, so 1000 above it matches none.
TEST(TreeItem, TheFactoryFindsANodeByIdDepthFirstAndStopsAListAtANullEntry) {
    TestFiller filler;
    TestNode* root = filler.Add(nullptr, L"Корень");
    TestNode* branch = filler.Add(root, L"Ветка");
    TestNode* leaf = filler.Add(branch, L"Лист");
    TestNode* late = filler.Add(root, L"После");
    EXPECT_EQ(filler.GetTreeItemByItemId(leaf->GetItemId()), leaf);
    EXPECT_EQ(filler.GetTreeItemByItemId(root->GetItemId()), root);
    EXPECT_EQ(filler.GetTreeItemByItemId(late->GetItemId() + 1000), nullptr);
    // The root's children become branch, null, late. The search ends at the null and misses late,
    // but it has already been through the branch, so the leaf is still found.
    root->GetChildren().insert(root->GetChildren().begin() + 1, nullptr);
    EXPECT_EQ(filler.GetTreeItemByItemId(late->GetItemId()), nullptr);
    EXPECT_EQ(filler.GetTreeItemByItemId(leaf->GetItemId()), leaf);
    filler.root = nullptr;
    EXPECT_EQ(filler.GetTreeItemByItemId(leaf->GetItemId()), nullptr);
}

// Rows are made in list order inside the initialiser and attached to the group as they are made.
// The double helper takes the number of decimals before the edit flag. 2.005 gives 2.00 and not
// 2.01 because the nearest double lies just below 2.005; 1.5 with no decimals rounds to 2.
TEST(TreeItem, RowHelpersFormatTheirValuesAndSetWhetherTheyMayBeEdited) {
    CMFCPropertyGridProperty group(CString(L"Группа"));
    struct Case {
        CMFCPropertyGridProperty* row;
        const wchar_t* value;
        BOOL editable;
    } const cases[] = {
        {TestNode::AddStringProp(&group, L"Имя", L"Т-1", L"Имя узла", 1), L"Т-1", TRUE},
        {TestNode::AddIntProp(&group, L"Номер", -42, L"", 0), L"-42", FALSE},
        {TestNode::AddDoubleProp(&group, L"Длина", 2.005, L"", 2, 1), L"2.00", TRUE},
        {TestNode::AddDoubleProp(&group, L"Длина", 1.5, L"", 0, 0), L"2", FALSE},
        {TestNode::AddDoubleProp(&group, L"Длина", -0.125, L"", 3, 0), L"-0.125", FALSE},
    };
    ASSERT_EQ(group.GetSubItemsCount(), 5);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        ASSERT_NE(each.row, nullptr);
        EXPECT_EQ(each.row->GetParent(), &group);
        EXPECT_EQ(each.row->FormatProperty(), CString(each.value));
        EXPECT_EQ(each.row->IsAllowEdit(), each.editable);
    }
    EXPECT_EQ(CString(cases[0].row->GetDescription()), CString(L"Имя узла"));
    EXPECT_EQ(TestNode::AddStringProp(nullptr, L"Имя", L"x", L"", 1), nullptr);
    // A property made with a value isn't a group and can't take rows, so the helper returns null,
    // as it does for a null group above.
    CMFCPropertyGridProperty plain(L"Не группа", COleVariant(L"v"));
    EXPECT_EQ(TestNode::AddIntProp(&plain, L"Номер", 1, L"", 1), nullptr);
}

}  // namespace
