// The navigator tree's icons by kind, and the user's selection, right click and double click
// told to the palette above the control that holds the tree.

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/DraftTree.h"

namespace {

// Positions matter as well as contents, because a kind's image index is its place in this table.
TEST(ItemKinds, AreTheThirtyEightInLoadingOrderWithTwoIconsTwice) {
    const auto kinds = wl::IconKinds();
    ASSERT_EQ(kinds.size(), 38u);
    EXPECT_EQ(CString(kinds.front().text), L"Чертеж");
    EXPECT_EQ(kinds.front().icon, 111);
    EXPECT_EQ(CString(kinds[8].text), L"Потерявшиеся объекты");
    EXPECT_EQ(CString(kinds.back().text), L"Схема перепад");
    EXPECT_EQ(kinds.back().icon, 247);
    // Icons 151 and 152 each serve two kinds, which gives four captions. They are collected in
    // table order, not grouped by icon.
    std::vector<CString> twice;
    for (const wl::ItemKind& kind : kinds)
        if (kind.icon == 151 || kind.icon == 152) twice.push_back(kind.text);
    EXPECT_EQ(twice, (std::vector<CString>{L"Потребители", L"Неподвижные опоры",
                                           L"Неподвижная опора", L"Абонент"}));
}

// The image indices handed to the first kinds in turn; their number also sets how many kinds the
// case uses.
struct ImageCase {
    std::vector<int> indices;
    // The kinds of the first three that keep an image, by position.
    std::vector<int> kept;
};

class KindImages : public testing::TestWithParam<ImageCase> {};

// The first kind is kept only at index 0, the second at any index, later ones above 0.
TEST_P(KindImages, KeepTheIndicesTheirPlaceAllows) {
    const ImageCase& c = GetParam();
    const auto kinds = wl::IconKinds().first(c.indices.size());
    // The indices are given out by order of call, so the test relies on MapKindImages asking once
    // for each kind, from the first on.
    std::size_t next = 0;
    const auto images =
        wl::MapKindImages(kinds, [&](const wl::ItemKind&) { return c.indices[next++]; });
    std::vector<int> kept;
    // A kind whose index is refused must be absent from the map, not stored with -1.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (images.count(kinds[i].text) != 0) {
            EXPECT_EQ(images.at(kinds[i].text), c.indices[i]);
            kept.push_back(static_cast<int>(i));
        }
    EXPECT_EQ(kept, c.kept);
}

// In {-1, 0, 1} the first kind is dropped for not being at 0, while the second at 0 and the third
// at 1 stay. In {1, -1, 0} the first is not at 0, the second has no image and the third is not
// above 0, so nothing stays. In {0, 0, 0} only the third is dropped.
INSTANTIATE_TEST_SUITE_P(Indices, KindImages,
                         testing::Values(ImageCase{{0, 1, 2}, {0, 1, 2}},
                                         ImageCase{{-1, 0, 1}, {1, 2}}, ImageCase{{1, -1, 0}, {}},
                                         ImageCase{{0, 0, 0}, {0, 1}}));

// The palette's stand-in: it counts the tree's messages by kind.
class Palette : public CWnd {
public:
    // Messages in order of arrival, so a test can check their sequence as well as their number.
    // Tests clear it just before the action they check, to leave out what came earlier.
    std::vector<UINT> heard;

protected:
    afx_msg LRESULT OnSelection(WPARAM, LPARAM) { return Heard(wl::kTreeSelectionMessage); }
    afx_msg LRESULT OnMenu(WPARAM, LPARAM) { return Heard(wl::kTreeMenuMessage); }
    afx_msg LRESULT OnDoubleClick(WPARAM, LPARAM) { return Heard(wl::kTreeDoubleClickMessage); }
    DECLARE_MESSAGE_MAP()

private:
    LRESULT Heard(UINT message) {
        heard.push_back(message);
        return 0;
    }
};

BEGIN_MESSAGE_MAP(Palette, CWnd)
ON_MESSAGE(wl::kTreeSelectionMessage, OnSelection)
ON_MESSAGE(wl::kTreeMenuMessage, OnMenu)
ON_MESSAGE(wl::kTreeDoubleClickMessage, OnDoubleClick)
END_MESSAGE_MAP()

class DraftTree : public testing::Test {
protected:
    // The windows are nested palette, group, tree. The group has no handlers of its own, so a
    // message is heard only if the tree sends it past its direct parent.
    void SetUp() override {
        ASSERT_TRUE(palette.CreateEx(0, AfxRegisterWndClass(0), L"palette", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(group.Create(AfxRegisterWndClass(0), L"group", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 32, 300, 400), &palette, 5100));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT,
                                CRect(0, 0, 300, 300), &group, 5102));
        root = tree.InsertItem(L"Чертеж");
        plan = tree.InsertItem(L"План", root);
        // An item under a collapsed parent has no rectangle, so At(plan) needs the root expanded.
        tree.Expand(root, TVE_EXPAND);
    }
    void TearDown() override {
        tree.DestroyWindow();
        group.DestroyWindow();
        palette.DestroyWindow();
    }

    // A point two pixels inside the item's text, in the tree's client coordinates, packed as mouse
    // messages carry it.
    LPARAM At(HTREEITEM item) {
        CRect rect;
        tree.GetItemRect(item, &rect, TRUE);
        return MAKELPARAM(rect.left + 2, rect.top + 2);
    }

    Palette palette;
    CWnd group;
    wl::CDraftTree tree;
    HTREEITEM root = nullptr;
    HTREEITEM plan = nullptr;
};

TEST_F(DraftTree, TellsThePaletteOfASelectionButNotWhileItIsCleared) {
    palette.heard.clear();
    tree.SelectItem(plan);
    EXPECT_EQ(palette.heard, std::vector<UINT>{wl::kTreeSelectionMessage});
    palette.heard.clear();
    // The plan item is still selected here, so deleting everything also ends the selection; that
    // change must not reach the palette.
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_TRUE(palette.heard.empty());
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(DraftTree, ARightClickSelectsTheItemUnderItAndAsksForTheMenu) {
    // Starting from the root makes the click a real change of selection. The selection has to be
    // told before the menu is asked for, so that the menu concerns the clicked item.
    tree.SelectItem(root);
    palette.heard.clear();
    tree.SendMessage(WM_RBUTTONDOWN, 0, At(plan));
    EXPECT_EQ(tree.GetSelectedItem(), plan);
    EXPECT_EQ(palette.heard, (std::vector<UINT>{wl::kTreeSelectionMessage, wl::kTreeMenuMessage}));
}

TEST_F(DraftTree, ARightClickOnEmptySpaceKeepsTheSelection) {
    tree.SelectItem(plan);
    palette.heard.clear();
    // The point is inside the tree but below its two items. The menu is still asked for, with no
    // selection message before it.
    tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(150, 280));
    EXPECT_EQ(tree.GetSelectedItem(), plan);
    EXPECT_EQ(palette.heard, std::vector<UINT>{wl::kTreeMenuMessage});
}

TEST_F(DraftTree, ADoubleClickAsksToShowTheObject) {
    palette.heard.clear();
    // No button-down message comes first, so the double click is the only thing the palette hears.
    tree.SendMessage(WM_LBUTTONDBLCLK, 0, At(plan));
    EXPECT_EQ(palette.heard, std::vector<UINT>{wl::kTreeDoubleClickMessage});
}

TEST_F(DraftTree, EachKindHasAnImageOfItsOwnInLoadingOrder) {
    ASSERT_NE(tree.GetImageList(TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL)->GetImageCount(), 38);
    const auto kinds = wl::IconKinds();
    // Image i belongs to kind i, so a kind inserted in the middle of the table shifts the images
    // of those after it.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(tree.GetKindImage(kinds[i].text), static_cast<int>(i)) << i;
    EXPECT_EQ(tree.GetKindImage(L"Насосная станция"), -1) << "a kind without an icon";
}

}  // namespace
