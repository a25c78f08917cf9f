/*
 * Drives a data palette, inside a palette set and over an open drawing, through the window
 * messages, menu commands and public calls a user or host would cause. The fixture builds a small
 * network of recording nodes in a filler, and a test calls add() to put a palette over them, then
 * reads the result back from the tree control, the property grid, the nodes or the platform's
 * records. Tree items are tied to nodes by the node pointer kept as item data. The interaction
 * queue, shown menus, help requests and session view are process-wide, so the fixture resets them,
 * and answers must be queued before the message that consumes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/GrDraw.h"
#include "platform/ed/HelpRequests.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/menus/Menu.h"
#include "project/ui/datapalette/DataPalette.h"
#include "project/ui/datapalette/ObjectTree.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "project/ui/properties/ItemPropGrid.h"
#include "project/ui/tests/datapalette/TestNodes.h"

namespace {

using datapalettetest::TestCommand;
using datapalettetest::TestFiller;
using datapalettetest::TestNode;
using kest::project::CDataPalette;
using kest::project::CTreeItem;

// Sent as the wParam of WM_COMMAND. The high word is zero, as it is for a menu choice, so the
// tests need no real menu to trigger them.
constexpr UINT kFind = 5103;
constexpr UINT kShow = 5104;
constexpr UINT kProperties = 5105;

// The tree as "text" lines indented two blanks a level.
void Outline(CTreeCtrl& tree, HTREEITEM item, int depth, std::vector<std::string>& lines) {
    // The loop walks siblings and the recursion goes down, so lines come out in display order. A
    // null item ends it at once, which makes an empty tree an empty list. Collapsed branches are
    // listed too.
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                        platform::WideToUtf8(static_cast<const wchar_t*>(tree.GetItemText(item))));
        Outline(tree, tree.GetChildItem(item), depth + 1, lines);
    }
}

// A palette whose protected expanding the tests call.
class ExpandingPalette : public CDataPalette {
public:
    using CDataPalette::CDataPalette;
    using CDataPalette::ExpandItem;
};

// Holds one drawing, one node tree and one palette set per test. The palette keeps pointers into
// the filler's nodes, so the set has to go before the filler does.
class DataPaletteTest : public testing::Test {
protected:
    // The nodes are made here but no palette is, so a test can still change nodes or add more
    // before the tree is first built. Ids r1, s1 and so on are model ids; the last argument is the
    // icon index the picture checks rely on.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearShownMenus();
        platform::ed::clearHelpRequests();
        AcApDocument* document =
            acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/Drawing1.dxf");
        acDocManager->lockDocument(document);
        // A fresh view of 800 by 600 pixels gives the zoom and pick tests a known starting point,
        // whatever an earlier test left behind.
        platform::ed::sessionVariables().view = platform::ed::View();
        platform::ed::sessionVariables().view.widthPixels = 800;
        platform::ed::sessionVariables().view.heightPixels = 600;
        platform::ed::regenerateView();
        root = filler.Add(nullptr, L"Сеть", L"net", 1);
        // Nodes are of type 2 by default. The tree fills with a root of type 1 and is refused with
        // type 0, so this line is needed for add() to show anything.
        root->type = 1;
        root->SetBold(true);
        first = filler.Add(root, L"Трасса 1", L"r1", 2);
        firstLeaf = filler.Add(first, L"Участок 1", L"s1", 3);
        secondLeaf = filler.Add(first, L"Участок 2", L"s2", 3);
        second = filler.Add(root, L"Трасса 2", L"r2", 2);
        filler.Add(second, L"Узел", L"n1", 4);
    }
    // The set is destroyed while the drawing, filler and nodes still exist. The view is put back
    // after the documents close, so the next test doesn't inherit a zoom.
    void TearDown() override {
        set.reset();
        acDocManager->closeAll();
        platform::ed::sessionVariables().view = platform::ed::View();
        platform::ed::regenerateView();
        platform::Interaction::instance().Reset();
    }

    // The filler is set before the tab is activated, because activation is what builds the tree.
    // The template argument lets a test put in a derived palette with more members exposed. The
    // returned pointer is for use during the test; it must not be used once the set is reset.
    template <class Palette = CDataPalette>
    Palette* add(bool withFiller = true) {
        auto* palette = new Palette(handler);
        if (withFiller) palette->SetFiller(&filler);
        EXPECT_TRUE(set->AddPalette(L"Данные", palette));
        // The tree is built when the tab comes up.
        EXPECT_TRUE(set->ActivatePalette(L"Данные"));
        return palette;
    }

    // Depth-first search with its own stack. The child is pushed after the sibling and so popped
    // first, which visits items in display order. Null handles are pushed freely and skipped when
    // popped. Returns null when no item carries the node. Handles don't survive a rebuild of the
    // tree, so look them up again after FillTree.
    static HTREEITEM ItemOf(CTreeCtrl& tree, const CTreeItem* node) {
        std::vector<HTREEITEM> pending = {tree.GetRootItem()};
        while (!pending.empty()) {
            const HTREEITEM item = pending.back();
            pending.pop_back();
            if (item == nullptr) continue;
            if (tree.GetItemData(item) == reinterpret_cast<DWORD_PTR>(node)) return item;
            pending.push_back(tree.GetNextSiblingItem(item));
            pending.push_back(tree.GetChildItem(item));
        }
        return nullptr;
    }

    // Reads the state bit of the control itself, not of the node, so it tells what the tree shows
    // now. The node must have an item in the tree.
    static bool Expanded(CTreeCtrl& tree, const CTreeItem* node) {
        return (tree.GetItemState(ItemOf(tree, node), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    // Turns the selected item's data back into the node pointer, for comparing with the fixture's
    // nodes.
    static const CTreeItem* Selected(CDataPalette& palette) {
        return reinterpret_cast<const CTreeItem*>(
            palette.Tree().GetItemData(palette.Tree().GetSelectedItem()));
    }

    // The item must be on show: a tree gives no rectangle for an item under a collapsed parent.
    // TRUE asks for the label's rectangle alone, and two pixels in from its corner hits the text.
    // A failed assertion leaves this helper but not the calling test.
    static void RightClick(CTreeCtrl& tree, HTREEITEM item) {
        CRect rect;
        ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
        tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(rect.left + 2, rect.top + 2));
    }

    // Sends the press before the double click, as Windows does, so that the press can select the
    // item the double click then acts on. The item must be on show here too.
    static void DoubleClick(CTreeCtrl& tree, HTREEITEM item) {
        CRect rect;
        ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
        tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rect.left + 2, rect.top + 2));
        tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rect.left + 2, rect.top + 2));
    }

    // Appends to the current drawing's model space and returns the new id, or a null id after
    // recording a failure. The space is closed when the pointer leaves scope, so later opens of it
    // aren't blocked.
    AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to) {
        AcDbDatabase* database = acDocManager->curDocument()->database();
        AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        if (space.openStatus() != Acad::eOk) {
            ADD_FAILURE() << "model space not open for write";
            return id;
        }
        EXPECT_EQ(platform::db::AppendNewEntity(*space, new AcDbLine(from, to), id), Acad::eOk);
        return id;
    }

    // Members are destroyed in reverse order. The handler stands before the set that is
    // constructed with it, and the filler before the set whose palette points at it, so both
    // outlive the set even if TearDown did not reset it.
    Mishap::CStandardErrorHandler handler;
    TestFiller filler;
    TestNode* root = nullptr;
    TestNode* first = nullptr;
    TestNode* firstLeaf = nullptr;
    TestNode* secondLeaf = nullptr;
    TestNode* second = nullptr;
    std::unique_ptr<kest::project::CProjPaletteSet> set =
        std::make_unique<kest::project::CProjPaletteSet>(handler, 0);
};

// Checks the state right after activation, with no FillTree call by the test. Icon 3 is the index
// secondLeaf was added with, used both for the plain and the selected picture.
TEST_F(DataPaletteTest, TheTreeShowsTheNodesWithTheirPicturesAndTheRootSelectedAndBold) {
    CDataPalette* palette = add();
    CTreeCtrl& tree = palette->Tree();
    std::vector<std::string> lines;
    Outline(tree, tree.GetRootItem(), 0, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Сеть", "  Трасса 1", "    Участок 1",
                                               "    Участок 2", "  Трасса 2", "    Узел"}));
    const HTREEITEM rootItem = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemState(rootItem, TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(ItemOf(tree, first), TVIS_BOLD), 0u);
    TVITEMW query;
    query.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    query.hItem = ItemOf(tree, secondLeaf);
    ASSERT_TRUE(tree.GetItem(&query));
    EXPECT_EQ(query.iImage, 3);
    EXPECT_EQ(query.iSelectedImage, 3);
    // Compares the underlying handles, so the tree must use the filler's own list and not a copy
    // of it.
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL)->m_hImageList, filler.images.m_hImageList);
    EXPECT_EQ(Selected(*palette), root);
    EXPECT_TRUE(Expanded(tree, root)) << "the root's first child was selected on the way";
    // The root's rows are in the grid.
    ASSERT_EQ(palette->Grid().GetPropertyCount(), 1);
    EXPECT_EQ(CString(palette->Grid().GetProperty(0)->GetName()), CString(L"Сеть"));
    EXPECT_EQ(palette->GetItemByItemId(secondLeaf->GetItemId()), secondLeaf);
}

// The rows come from TestNode::FillPropertyGrid: name at 0, length at 1, number at 2. The name is
// added with edit flag 1 and the length with 0, hence editable and read-only.
TEST_F(DataPaletteTest, SelectingANodeRefillsTheGridWithItsRows) {
    CDataPalette* palette = add();
    palette->Tree().SelectItem(ItemOf(palette->Tree(), secondLeaf));
    kest::project::CItemPropGrid& grid = palette->Grid();
    ASSERT_EQ(grid.GetPropertyCount(), 1);
    const CMFCPropertyGridProperty* group = grid.GetProperty(0);
    EXPECT_EQ(CString(group->GetName()), CString(L"Участок 2"));
    ASSERT_EQ(group->GetSubItemsCount(), 3);
    EXPECT_EQ(group->GetSubItem(0)->FormatProperty(), CString(L"Участок 2"));
    EXPECT_TRUE(group->GetSubItem(0)->IsAllowEdit());
    EXPECT_EQ(group->GetSubItem(2)->FormatProperty(), CString(L"-7"));
    EXPECT_FALSE(group->GetSubItem(1)->IsAllowEdit());
}

// The fixture's filler still has its nodes, but this palette was never told of it, so even a valid
// item id finds nothing.
TEST_F(DataPaletteTest, APaletteWithoutAFillerShowsAndDoesNothing) {
    CDataPalette* palette = add(false);
    EXPECT_FALSE(palette->FillTree());
    EXPECT_EQ(palette->Tree().GetCount(), 0u);
    EXPECT_EQ(palette->GetItemByItemId(root->GetItemId()), nullptr);
    palette->SendMessage(kest::project::kTreeDblClickMessage);
    palette->SendMessage(kest::project::kTreeRButtonDownMessage);
    // This answer is bait. Had Find asked for a pick it would have consumed the answer, so finding
    // it still waiting below proves that no prompt was made.
    platform::Interaction::instance().QueuePromptAnswer(L"0,0");
    palette->SendMessage(WM_COMMAND, kFind);
    palette->SendMessage(WM_COMMAND, kShow);
    EXPECT_TRUE(platform::ui::ShownMenus().empty());
    EXPECT_FALSE(platform::Interaction::instance().TakeWaitingInput().empty())
        << "nothing was picked";
    palette->SetFiller(nullptr);
    EXPECT_EQ(palette->GetFiller(), nullptr);
}

// Three refusals, tried one at a time: wrong root type, no factory, no root. Each must be detected
// before the old items are deleted, so the count stays at 6. The earlier condition is undone
// before the next, or the second failure would prove nothing.
TEST_F(DataPaletteTest, ARootOfAnotherTypeOrNoFactoryLeavesThePreviousTree) {
    CDataPalette* palette = add();
    const UINT count = palette->Tree().GetCount();
    ASSERT_EQ(count, 6u);
    root->type = 0;
    EXPECT_FALSE(palette->FillTree());
    EXPECT_EQ(palette->Tree().GetCount(), count);
    root->type = 1;
    filler.withoutFactory = true;
    EXPECT_FALSE(palette->FillTree());
    EXPECT_EQ(palette->Tree().GetCount(), count);
    filler.withoutFactory = false;
    // Clears the filler's pointer but not the node, which the filler's list still owns, so the
    // items left in the tree keep valid data.
    filler.root = nullptr;
    EXPECT_FALSE(palette->FillTree());
    EXPECT_EQ(palette->Tree().GetCount(), count);
}

// Unlike a refused root, a bad child is met after the old tree is gone. The children of the first
// route become s1, null, s2: s1 is added, then the whole filling stops, so s2 is missing and so
// are the second route and its node.
TEST_F(DataPaletteTest, ANullChildEndsTheFillingAndKeepsWhatCameBefore) {
    CDataPalette* palette = add();
    first->GetChildren().insert(first->GetChildren().begin() + 1, nullptr);
    EXPECT_FALSE(palette->FillTree());
    std::vector<std::string> lines;
    Outline(palette->Tree(), palette->Tree().GetRootItem(), 0, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Сеть", "  Трасса 1", "    Участок 1"}));
}

// Both paths end in the node's OnLeftDblClk, which counts: 1 after the mouse, 2 after the command.
// The root was selected at first, so its count of 0 shows that the press moved the selection
// before the node was called.
TEST_F(DataPaletteTest, ADoubleClickAndThePropertiesCommandGoToTheSelectedNode) {
    CDataPalette* palette = add();
    CTreeCtrl& tree = palette->Tree();
    const HTREEITEM item = ItemOf(tree, first);
    DoubleClick(tree, item);
    EXPECT_EQ(first->doubleClicks, 1);
    EXPECT_FALSE(Expanded(tree, first)) << "the tree does not open on a double click";
    palette->SendMessage(WM_COMMAND, kProperties);
    EXPECT_EQ(first->doubleClicks, 2);
    EXPECT_EQ(root->doubleClicks, 0);
}

// The commands live on the stack and the node holds bare pointers to them, so no menu may be
// opened for this node after the test body ends.
TEST_F(DataPaletteTest, ARightClickSelectsTheNodeAndRunsTheChosenCommandOnIt) {
    CDataPalette* palette = add();
    TestCommand remove(700, MF_STRING, L"Удалить");
    TestCommand rename(701, MF_GRAYED, L"Переименовать");
    secondLeaf->commands = {&remove, nullptr, &rename};
    CTreeCtrl& tree = palette->Tree();
    // The leaf sits under a collapsed route and would have no rectangle to click without this.
    tree.Expand(ItemOf(tree, first), TVE_EXPAND);
    // Names the menu entry to choose by its text. It serves the first menu alone, so the second
    // right click below finds no answer and closes without a choice.
    platform::Interaction::instance().QueueDialogAnswer({L"Удалить", {}});
    RightClick(tree, ItemOf(tree, secondLeaf));
    EXPECT_EQ(Selected(*palette), secondLeaf);
    ASSERT_EQ(remove.runs.size(), 1u);
    EXPECT_EQ(remove.runs[0].first, palette);
    // The command receives the node's item id, not its pointer, and would have to look the node up
    // through the palette.
    EXPECT_EQ(remove.runs[0].second, secondLeaf->GetItemId());
    EXPECT_TRUE(rename.runs.empty());
    const auto shown = platform::ui::ShownMenus();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].items.size(), 2u) << "the null command is left out";
    EXPECT_EQ(shown[0].items[0].text, L"Удалить");
    EXPECT_EQ(shown[0].items[1].flags & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(shown[0].owner, palette->m_hWnd);
    // Closed without a choice: nothing runs.
    RightClick(tree, ItemOf(tree, secondLeaf));
    EXPECT_EQ(remove.runs.size(), 1u);
    EXPECT_EQ(platform::ui::ShownMenus().size(), 2u);
}

// The node's KeyDown result decides: false lets the tree handle the key, true swallows it. The
// root refuses the first Down, so the selection moves to the first route, which then accepts the
// second Down and stays selected.
TEST_F(DataPaletteTest, KeysGoToTheSelectedNodeFirstAndElseMoveTheSelection) {
    CDataPalette* palette = add();
    CTreeCtrl& tree = palette->Tree();
    tree.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(Selected(*palette), first);
    EXPECT_EQ(root->keys, std::vector<UINT>{VK_DOWN});
    first->handlesKeys = true;
    tree.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(Selected(*palette), first);
    // One entry, not two: the first Down went to the root, the node selected when the key came,
    // and not to the node it led to.
    EXPECT_EQ(first->keys, std::vector<UINT>{VK_DOWN});
    first->handlesKeys = false;
    tree.SendMessage(WM_KEYDOWN, VK_RIGHT);
    EXPECT_TRUE(Expanded(tree, first));
}

// Two leaves share one line to make the choice visible: secondLeaf comes later in tree order and
// must win. The point 0.5,0.5 is the middle of the line from 0,0 to 1,1.
TEST_F(DataPaletteTest, FindSelectsTheLastNodeShowingThePickedEntity) {
    CDataPalette* palette = add();
    const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    const AcDbObjectId other = addLine(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 6, 0));
    firstLeaf->SetId(line);
    secondLeaf->SetId(line);
    ASSERT_TRUE(palette->FillTree());
    CTreeCtrl& tree = palette->Tree();
    // With the route closed the leaf is hidden, so the check after Find shows that selecting it
    // opens its parent again.
    tree.Expand(ItemOf(tree, first), TVE_COLLAPSE);
    platform::Interaction::instance().QueuePromptAnswer(L"0.5,0.5");
    palette->SendMessage(WM_COMMAND, kFind);
    EXPECT_EQ(Selected(*palette), secondLeaf);
    EXPECT_TRUE(Expanded(tree, first));
    // An entity no node shows, and a cancelled pick, leave the selection.
    ASSERT_FALSE(other.isNull());
    for (const wchar_t* pick : {L"5.5,5.5", L""}) {
        platform::Interaction::instance().QueuePromptAnswer(pick);
        palette->SendMessage(WM_COMMAND, kFind);
        EXPECT_EQ(Selected(*palette), secondLeaf);
    }
}

// The wide line spans x 1000 to 1100 and y 0 to 20, giving height 100 and centre 1050,10. The
// small one spans 2 by 1, so the minimum of 50 applies, with centre 11,10.5.
TEST_F(DataPaletteTest, ShowZoomsToTheEntityAtLeastFiftyWideAndLeavesItUnlitAndClosed) {
    CDataPalette* palette = add();
    const AcDbObjectId wide = addLine(AcGePoint3d(1000, 0, 0), AcGePoint3d(1100, 20, 0));
    const AcDbObjectId small = addLine(AcGePoint3d(10, 10, 0), AcGePoint3d(12, 11, 0));
    firstLeaf->SetId(wide);
    secondLeaf->SetId(small);
    // A reference, so the checks below read the view as each command leaves it.
    const platform::ed::View& view = platform::ed::sessionVariables().view;
    CTreeCtrl& tree = palette->Tree();
    tree.SelectItem(ItemOf(tree, firstLeaf));
    palette->SendMessage(WM_COMMAND, kShow);
    EXPECT_NEAR(view.height, 100, 1e-9);
    EXPECT_TRUE(view.center.isEqualTo(AcGePoint3d(1050, 10, 0)));
    tree.SelectItem(ItemOf(tree, secondLeaf));
    palette->SendMessage(WM_COMMAND, kShow);
    EXPECT_NEAR(view.height, 50, 1e-9);
    EXPECT_TRUE(view.center.isEqualTo(AcGePoint3d(11, 10.5, 0)));
    // An open for write fails while someone else holds the entity open, so success here shows that
    // Show released it.
    AcDbObjectPointer<AcDbEntity> entity(small, AcDb::kForWrite);
    ASSERT_EQ(entity.openStatus(), Acad::eOk) << "the entity was closed again";
    EXPECT_FALSE(entity->isHighlighted());
    // Closed by hand because the pointer lives to the end of the test and would otherwise keep the
    // line open during the next Show.
    entity.close();
    // A node without an entity moves nothing.
    tree.SelectItem(ItemOf(tree, first));
    palette->SendMessage(WM_COMMAND, kShow);
    EXPECT_NEAR(view.height, 50, 1e-9);
}

// A rebuild makes new items, so what is remembered can't be tree handles. The order is cache,
// FillTree, restore: caching after the rebuild would record the collapsed tree.
TEST_F(DataPaletteTest, ExpansionsAndTheFirstShownNodeComeBackAfterARebuild) {
    // Enough nodes under the first route that the tree scrolls.
    std::vector<TestNode*> many;
    // Added before add(), so the first build already includes them. They share one label and
    // differ in model id, b0 to b59.
    for (int i = 0; i < 60; ++i)
        many.push_back(
            filler.Add(first, L"Отвод", platform::Utf8ToWide("b" + std::to_string(i)).c_str(), 3));
    CDataPalette* palette = add();
    CTreeCtrl& tree = palette->Tree();
    tree.Expand(ItemOf(tree, first), TVE_EXPAND);
    tree.Expand(ItemOf(tree, second), TVE_EXPAND);
    // With both routes open, b10 is row 14 counting the root as 0: root, route, two leaves, then
    // b0 at row 4. The assertion after it confirms that the tree really scrolled there.
    ASSERT_TRUE(tree.SelectSetFirstVisible(ItemOf(tree, many[10])));
    ASSERT_EQ(tree.GetFirstVisibleItem(), ItemOf(tree, many[10]));
    palette->DoCacheItemsExpans();
    ASSERT_TRUE(palette->FillTree());
    // Checks that the rebuild did lose the state, so that the checks after the restore mean
    // something.
    EXPECT_FALSE(Expanded(tree, first));
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());
    palette->DoRestoreItemsExpans();
    EXPECT_TRUE(Expanded(tree, first));
    EXPECT_TRUE(Expanded(tree, second));
    EXPECT_FALSE(Expanded(tree, firstLeaf));
    EXPECT_EQ(tree.GetFirstVisibleItem(), ItemOf(tree, many[10]));
    // A cache of nothing expanded collapses nothing and shows the top.
    tree.Expand(ItemOf(tree, first), TVE_COLLAPSE);
    tree.Expand(ItemOf(tree, second), TVE_COLLAPSE);
    // Replaces the earlier cache. If anything of it survived, the first route would come back open
    // below.
    palette->DoCacheItemsExpans();
    ASSERT_TRUE(palette->FillTree());
    palette->DoRestoreItemsExpans();
    EXPECT_FALSE(Expanded(tree, first));
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());
}

// The search covers the rows on show, and opening starts at the found row and goes on down. From
// the first route both routes open; from the second the first one, lying above, stays closed.
TEST_F(DataPaletteTest, ExpandingANodeOpensItAndEverythingShownAfterIt) {
    auto* palette = add<ExpandingPalette>();
    CTreeCtrl& tree = palette->Tree();
    palette->ExpandItem(firstLeaf);
    EXPECT_FALSE(Expanded(tree, first)) << "a node not shown is not found";
    palette->ExpandItem(first);
    EXPECT_TRUE(Expanded(tree, first));
    EXPECT_TRUE(Expanded(tree, second));
    tree.Expand(ItemOf(tree, first), TVE_COLLAPSE);
    tree.Expand(ItemOf(tree, second), TVE_COLLAPSE);
    palette->ExpandItem(second);
    EXPECT_FALSE(Expanded(tree, first));
    EXPECT_TRUE(Expanded(tree, second));
}

// The result is 0 in both cases, since FALSE is 0, so the list of help requests is what tells them
// apart. The path is passed on unchanged, with an empty topic and command 0.
TEST_F(DataPaletteTest, F1ShowsTheHelpFileOnlyWhenOneIsSet) {
    CDataPalette* palette = add();
    HELPINFO info;
    info.hItemHandle = palette->Tree().m_hWnd;
    EXPECT_EQ(palette->Tree().SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_TRUE(platform::ed::helpRequests().empty());
    palette->SetHelpPath(L"/opt/kest/help/data.chm");
    EXPECT_EQ(palette->Tree().SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), FALSE);
    const auto requests = platform::ed::helpRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, L"/opt/kest/help/data.chm");
    EXPECT_EQ(requests[0].topic, L"");
    EXPECT_EQ(requests[0].command, 0);
}

// Colours are compared with the theme's entries by index, not with fixed values, so the test holds
// for whatever theme the palette has.
TEST_F(DataPaletteTest, TheControlsTakeTheirColoursFromTheTheme) {
    CDataPalette* palette = add();
    const CAdUiTheme* theme = palette->GetTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(palette->Tree().GetBkColor(), theme->GetColor(42));
    EXPECT_EQ(palette->Tree().GetTextColor(), theme->GetColor(47));
    EXPECT_EQ(palette->Tree().GetLineColor(), theme->GetColor(65));
    EXPECT_EQ(palette->Grid().GetReadOnlyTextColor(), theme->GetColor(50));
    COLORREF colours[7] = {};
    palette->Grid().GetCustomColors(colours[0], colours[1], colours[2], colours[3], colours[4],
                                    colours[5], colours[6]);
    // Listed in the order GetCustomColors fills its arguments: background, text, group background,
    // group text, description background, description text, line. The first two, 42 and 47, match
    // the tree's own background and text. Reordering one list without the other breaks the
    // pairing.
    const int elements[7] = {42, 47, 40, 45, 14, 13, 44};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(colours[i], theme->GetColor(elements[i])) << i;
    EXPECT_FALSE(palette->Grid().IsHeaderCtrl());
    EXPECT_TRUE(palette->Grid().IsDescriptionArea());
    EXPECT_FALSE(palette->Grid().IsAlphabeticMode());
    EXPECT_TRUE(palette->Grid().IsMarkModifiedProperties());
}

// TTS_ALWAYSTIP makes tips appear even when the owner window is inactive.
TEST_F(DataPaletteTest, ItsTooltipControlIsOnAndHearsTheMouseFirst) {
    CDataPalette* palette = add();
    CToolTipCtrl& tips = palette->ToolTips();
    EXPECT_TRUE(tips.IsActive());
    EXPECT_EQ(tips.GetMaxTipWidth(), 300);
    EXPECT_NE(tips.GetStyle() & TTS_ALWAYSTIP, 0u);
    MSG move{};
    move.hwnd = palette->Tree().m_hWnd;
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(5, 5);
    // Activation may already have relayed messages, so the test compares with a count taken just
    // before and expects exactly one more.
    const int before = tips.RelayedCount();
    palette->PreTranslateMessage(&move);
    EXPECT_EQ(tips.RelayedCount(), before + 1);
}

}  // namespace
