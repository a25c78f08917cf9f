// What the explorer tree tells of its items: kinds, name chains, finds by project and path,
// file counts and the expanded state it writes.

#include "platform/xml/CMarkup.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/tests/explorer/ExplorerTreeFixture.h"

namespace kest::project::testing {
namespace {

TEST_F(ExplorerTreeTest, TheRootAndProjectsCarryTheirKindsAndTheLostFlagKeepsTheKind) {
    EXPECT_EQ(m_tree.GetItemText(m_tree.RootItem()), ui::SolutionRootName);
    EXPECT_EQ(m_tree.GetItemType(m_tree.RootItem()), ProjectItem::Solution);
    EXPECT_EQ(m_tree.GetItemData(p2), 0x201u);
    EXPECT_EQ(m_tree.GetItemType(p2), ProjectItem::Project);
    EXPECT_EQ(m_tree.GetItemType(nullptr), ProjectItem::Solution);
    EXPECT_EQ(m_tree.GetItemData(p1), 1u);
    // Projects are the root's children in the order they were inserted.
    EXPECT_EQ(Children(m_tree.RootItem()), (std::vector<CString>{L"P1", L"P2"}));
}

TEST_F(ExplorerTreeTest, ChainsNameTheFoldersAboveAndTheProject) {
    struct Case {
        HTREEITEM ExplorerTreeTest::*item;
        std::vector<CString> path;
        const wchar_t* project;
    };
    const Case cases[] = {
        {&ExplorerTreeTest::deep, {L"F1", L"F2"}, L"P1"},
        // A filter's chain ends at its parent.
        {&ExplorerTreeTest::f2, {L"F1"}, L"P1"},
        {&ExplorerTreeTest::f1, {}, L"P1"},
        {&ExplorerTreeTest::top, {}, L"P1"},
        {&ExplorerTreeTest::p1, {}, L"P1"},
        // A disk folder's chain holds the folder itself.
        {&ExplorerTreeTest::diskD, {L"C", L"D"}, L"P2"},
        {&ExplorerTreeTest::x, {L"C", L"D"}, L"P2"},
    };
    for (const Case& each : cases) {
        std::vector<CString> path{L"stale"};
        CString project = L"stale";
        m_tree.GetItemPath(this->*each.item, path, project);
        EXPECT_EQ(path, each.path) << m_tree.GetItemText(this->*each.item);
        EXPECT_EQ(project, each.project) << m_tree.GetItemText(this->*each.item);
    }
    std::vector<CString> path{L"stale"};
    CString project = L"stale";
    m_tree.GetItemPath(m_tree.RootItem(), path, project);
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(project.IsEmpty());
    m_tree.SelectItem(b);
    m_tree.GetSelectedPath(path, project);
    EXPECT_EQ(path, std::vector<CString>{L"F1"});
    EXPECT_EQ(m_tree.GetSelectedText(), L"b.dwg");
    EXPECT_EQ(m_tree.GetSelectedType(), ProjectItem::File);
}

TEST_F(ExplorerTreeTest, FindsFollowTheChainAndCompareExactly) {
    EXPECT_EQ(m_tree.FindProjectItem(L"P2"), p2);
    EXPECT_EQ(m_tree.FindProjectItem(L"p2"), nullptr);
    EXPECT_EQ(m_tree.FindChildItem(f1, L"b.dwg"), b);
    EXPECT_EQ(m_tree.FindChildItem(f1, L"B.dwg"), nullptr);
    EXPECT_EQ(m_tree.FindItem(L"P1", {L"F1", L"F2"}, L"deep.dwg"), deep);
    EXPECT_EQ(m_tree.FindItem(L"P1", {L"F1"}, L"F2"), f2);
    EXPECT_EQ(m_tree.FindItem(L"P1", {}, L"top.dwg"), top);
    // The project's own name gives the project, whatever the chain.
    EXPECT_EQ(m_tree.FindItem(L"P1", {L"F1", L"nowhere"}, L"P1"), p1);
    EXPECT_EQ(m_tree.FindItem(L"P1", {L"nowhere"}, L"deep.dwg"), nullptr);
    EXPECT_EQ(m_tree.FindItem(L"P3", {}, L"top.dwg"), nullptr);
    EXPECT_EQ(m_tree.FindItem(L"P2", {L"C", L"D"}, L"x.txt"), x);
}

TEST_F(ExplorerTreeTest, OnlyFileItemsCountAmongTheSiblingsBefore) {
    EXPECT_EQ(m_tree.CountFilesBefore(f2), 0);
    EXPECT_EQ(m_tree.CountFilesBefore(a), 0);
    EXPECT_EQ(m_tree.CountFilesBefore(c), 2);
    EXPECT_EQ(m_tree.CountFilesBefore(top), 0);
    EXPECT_EQ(m_tree.CountFilesBefore(diskC), 1);
}

TEST_F(ExplorerTreeTest, TheExpandedProjectsAndFiltersAreWrittenNested) {
    HTREEITEM f3 = Add(p1, L"F3", ProjectItem::Filter);
    Add(f3, L"in3.dwg", ProjectItem::File);
    m_tree.Expand(f3, TVE_EXPAND);
    m_tree.Expand(f1, TVE_COLLAPSE);
    CMarkup xml;
    xml.AddElem(L"tree");
    xml.IntoElem();
    for (HTREEITEM project : {p1, p2}) m_tree.SaveExpandedItems(xml, project);
    // Nothing below the collapsed F1 is written, F2 included; nor are disk folders or files.
    m_tree.Expand(diskC, TVE_EXPAND);
    m_tree.SaveExpandedItems(xml, diskC);
    m_tree.SaveExpandedItems(xml, top);
    xml.OutOfElem();
    EXPECT_EQ(xml.GetDoc(),
              L"<tree>\r\n<item name=\"P1\">\r\n<item name=\"F3\"/>\r\n</item>\r\n"
              L"<item name=\"P2\"/>\r\n</tree>\r\n");
}

}  // namespace
}  // namespace kest::project::testing
