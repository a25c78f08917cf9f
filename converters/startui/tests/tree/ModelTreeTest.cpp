/*
 * Drives a tree window, its property grid and a model through rebuilds, selections and typed
 * edits, and compares item texts, images, window places and model values with what is expected.
 * The fixture makes one dialog the parent of tree and grid and hands the tree the address of
 * m_shown, so a test switches models by changing that pointer. Tests of the items fill the model
 * first and call RebuildTree afterwards, because the items are made only then. Edits go in as
 * simulated keys and are checked in the model, not in the grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/start/STARTModel.h"
#include "converters/startui/resource.h"
#include "converters/startui/tree/ModelTree.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

class ModelTreeTest : public ::testing::Test {
protected:
    // The interaction object and the message queue are shared by the process, so both are reset
    // here and again in TearDown; otherwise input left by one test could reach the next.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        m_model.Init();
        // The host comes first because the tree and the grid are both created as its children.
        ASSERT_TRUE(m_host.Create(IDD_START_EXPORT));
        const CRect area(0, 0, 600, 400);
        ASSERT_TRUE(m_tree.CreateEx(WS_EX_NOPARENTNOTIFY, L"SysTreeView32", nullptr,
                                    WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, area, &m_host,
                                    IDC_MODEL_TREE));
        ASSERT_TRUE(m_tree.Grid().Create(WS_CHILD | WS_VISIBLE, area, &m_host, IDC_PROPERTY_GRID));
        m_tree.LayoutTreeAndGrid(area);
        // Until the pane is attached, OnTvnSelchanging returns at once, and selecting an item
        // would leave the grid without rows.
        m_tree.AttachPane();
    }
    // The child windows go before the host that is their parent.
    void TearDown() override {
        m_tree.DestroyWindow();
        m_tree.Grid().DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
        platform::Interaction::instance().Reset();
    }

    // Every item below `parent` as text and depth, in tree order.
    void Collect(HTREEITEM parent, int depth, std::vector<std::wstring>& items) {
        for (HTREEITEM item = m_tree.GetChildItem(parent); item != nullptr;
             item = m_tree.GetNextSiblingItem(item)) {
            // Two spaces per level: a section below the root has depth 1 and gets two, an element
            // inside a group has depth 2 and gets four.
            items.push_back(std::wstring(depth * 2, L' ') + m_tree.GetItemText(item).str());
            Collect(item, depth + 1, items);
        }
    }
    std::vector<std::wstring> Items() {
        std::vector<std::wstring> items;
        for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr;
             root = m_tree.GetNextSiblingItem(root)) {
            items.push_back(m_tree.GetItemText(root).str());
            Collect(root, 1, items);
        }
        return items;
    }
    // Searches depth first and returns the first item whose whole text is equal, so a group has to
    // be asked for with its count, as in "Узел (1 шт.)".
    HTREEITEM Find(const std::wstring& text, HTREEITEM parent = TVI_ROOT) {
        for (HTREEITEM item = m_tree.GetChildItem(parent); item != nullptr;
             item = m_tree.GetNextSiblingItem(item)) {
            if (m_tree.GetItemText(item).str() == text) return item;
            if (HTREEITEM found = Find(text, item)) return found;
        }
        return nullptr;
    }
    int ImageOf(HTREEITEM item) {
        TVITEMW described;
        // The mask names the fields GetItem fills in; here that is the image alone.
        described.mask = TVIF_IMAGE;
        described.hItem = item;
        m_tree.GetItem(&described);
        return described.iImage;
    }
    // Looks the row up by caption in the first group and edits it as a user would. A failed ASSERT
    // leaves only this helper, so the calling test still runs on.
    void TypeIntoRow(const std::wstring& caption, const std::wstring& text) {
        CMFCPropertyGridProperty* group = m_tree.Grid().GetProperty(0);
        ASSERT_NE(group, nullptr);
        CMFCPropertyGridProperty* row = nullptr;
        for (int i = 0; i < group->GetSubItemsCount(); ++i)
            if (caption == group->GetSubItem(i)->GetName()) row = group->GetSubItem(i);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(m_tree.Grid().EditItem(row));
        // The range 0 to -1 selects the whole text, so Delete empties the field and the typed text
        // replaces the old value instead of being added to it.
        row->GetInPlaceWnd()->SendMessage(EM_SETSEL, 0, -1);
        platform::ui::PressKey(VK_DELETE);
        platform::ui::TypeText(text);
        platform::ui::PressKey(VK_RETURN);
    }

    // Members are destroyed in reverse order, so the tree goes before m_shown and m_model, which
    // it reaches through the pointer it was given.
    start::CSTARTModel m_model;
    start::CSTARTModel* m_shown = &m_model;
    CDialog m_host;
    start::CModelTree m_tree{&m_shown};
};

// The width is 611 - 10 = 601, and 601 / 3 gives 200, so the tree spans 10 to 210. After the gap
// of 4 the grid starts at 214 and takes the remaining 397, ending exactly at 611.
TEST_F(ModelTreeTest, TheTreeTakesTheLeftThirdAndTheGridTheRest) {
    m_tree.LayoutTreeAndGrid(CRect(10, 20, 611, 320));
    CRect tree, grid;
    // Window rectangles come in screen coordinates; they are converted to the host's client area,
    // in which the layout area is given.
    m_tree.GetWindowRect(&tree);
    m_host.ScreenToClient(&tree);
    m_tree.Grid().GetWindowRect(&grid);
    m_host.ScreenToClient(&grid);
    EXPECT_EQ(tree, CRect(10, 20, 210, 320));
    EXPECT_EQ(grid, CRect(214, 20, 611, 320));
}

TEST_F(ModelTreeTest, AModelWithoutElementsShowsTheThreeSections) {
    ASSERT_TRUE(m_tree.RebuildTree());
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Проект", L"  Заголовок", L"  Общие",
                                                  L"  Температурная история"}));
}

// The node is appended first but its group comes last, since the table in KindGroups sets the
// order and not the order of filling. Pipes show both ends, nodes their own name, and curved pipes
// the bare kind text.
TEST_F(ModelTreeTest, GroupsFollowTheKindOrderWithCountsAndNodeNames) {
    start::CNode node;
    node.Init();
    node.SetSnode(L"N5");
    m_model.GetNodeSect4M().Append(node);
    start::CCurvePipe curve;
    curve.Init();
    m_model.GetCurvePipeSect4M().Append(curve);
    for (const wchar_t* end : {L"2", L"3"}) {
        start::CPipeLot pipe;
        pipe.Init();
        pipe.SetSnode(L"1");
        pipe.SetEnode(end);
        m_model.GetPipeLot4M().Append(pipe);
    }
    // The miter joint has no entry in KindGroups, so the expected list holds no item for it.
    start::CMiterJoint miter;
    m_model.GetMiterJointSect4M().Append(miter);
    ASSERT_TRUE(m_tree.RebuildTree());
    EXPECT_EQ(Items(), (std::vector<std::wstring>{
                           L"Проект", L"  Заголовок", L"  Общие", L"  Температурная история",
                           L"  Участок (2 шт.)", L"    Участок (1-2)", L"    Участок (1-3)",
                           L"  Участок изогнутый (1 шт.)", L"    Участок изогнутый",
                           L"  Узел (1 шт.)", L"    Узел (N5)"}));
}

TEST_F(ModelTreeTest, ImagesFollowTheirTextsOrder) {
    start::CNode node;
    node.Init();
    m_model.GetNodeSect4M().Append(node);
    ASSERT_TRUE(m_tree.RebuildTree());
    EXPECT_EQ(m_tree.GetImageList(TVSIL_NORMAL)->GetImageCount(), 36);
    // Image numbers are positions in ImageTexts, not in KindGroups: the two supports at 21 and 22
    // are neighbours among the images but stand apart among the groups. A text without an image
    // gives -1.
    const struct {
        const wchar_t* text;
        int image;
    } cases[] = {{L"Проект", 0},         {L"Заголовок", 1},          {L"Участок", 4},
                 {L"Опора мертвая", 21}, {L"Опора неподвижная", 22}, {L"Маркер", 35},
                 {L"Узел", 32},          {L"Косой стык", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(start::CModelTree::GetKindImage(c.text), c.image) << c.image;
    EXPECT_EQ(ImageOf(Find(L"Узел (1 шт.)")), 32);
    EXPECT_EQ(ImageOf(Find(L"Заголовок")), 1);
}

TEST_F(ModelTreeTest, LeavingAnItemWritesItsChangedRowsOnly) {
    m_model.GetTitle4M().SetId(L"A");
    ASSERT_TRUE(m_tree.RebuildTree());
    m_tree.SelectItem(Find(L"Общие"));
    ASSERT_NE(m_tree.Grid().GetProperty(0), nullptr);
    EXPECT_EQ(m_tree.Grid().GetProperty(0)->GetSubItemsCount(), 12);
    m_tree.SelectItem(Find(L"Заголовок"));
    // The twelve rows were shown and left without an edit, so no key of the description may have
    // become defined.
    std::vector<const start::CStartTag*> keys;
    m_model.GetDescription4M().GetItems(keys);
    for (const start::CStartTag* key : keys) EXPECT_FALSE(key->IsDefined());
    TypeIntoRow(L"Маркировка", L"B");
    // The root carries no object, so selecting it writes the title back and leaves the grid empty.
    m_tree.SelectItem(Find(L"Проект"));
    EXPECT_EQ(m_model.GetTitle4M().GetId(), L"B");
    EXPECT_EQ(m_tree.Grid().GetPropertyCount(), 0);
}

TEST_F(ModelTreeTest, PendingEditsAreWrittenOnFlushAndBeforeAnotherModelIsShown) {
    ASSERT_TRUE(m_tree.RebuildTree());
    m_tree.SelectItem(Find(L"Заголовок"));
    TypeIntoRow(L"Маркировка", L"Flushed");
    m_tree.FlushPendingEdits();
    EXPECT_EQ(m_model.GetTitle4M().GetId(), L"Flushed");
    // A flush writes the value but keeps the shown group, unlike CloseShownObject further down.
    EXPECT_EQ(m_tree.Grid().GetPropertyCount(), 1);

    m_tree.SelectItem(Find(L"Температурная история"));
    m_tree.SelectItem(Find(L"Заголовок"));
    TypeIntoRow(L"Маркировка", L"Closed");
    start::CSTARTModel other;
    other.Init();
    // The shown object must be closed while m_shown still leads to the old model and its items
    // exist; only then may the pointer change and the tree be rebuilt.
    m_tree.CloseShownObject();
    m_shown = &other;
    ASSERT_TRUE(m_tree.RebuildTree());
    EXPECT_EQ(m_model.GetTitle4M().GetId(), L"Closed");
    EXPECT_EQ(m_tree.Grid().GetPropertyCount(), 0);
    EXPECT_EQ(m_tree.GetSelectedItem(), nullptr);
}

}  // namespace
