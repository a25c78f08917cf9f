/*
 * These tests drive the tree, up-down and edit controls and a few GDI calls through their
 * MFC-style classes, and compare results, item states and notices sent to the parent window. The
 * controls are children of one fixture window, which logs each notice it gets and can answer it
 * with a veto or a changed value. A test builds its control, acts on it directly or with simulated
 * clicks and keys, then reads back both the control and the log. The log is not cleared between
 * steps, so expected lists hold everything since the fixture was built unless a test empties them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SpinButton.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// A parent that records tree and up-down notices and may veto or rewrite them.
class NoticeParent : public CWnd {
public:
    std::vector<UINT> codes;
    std::vector<LPARAM> deleted;
    bool vetoExpand = false;
    bool vetoSelect = false;
    // Pairs of old and new item, taken while the selection is still being asked about; the old one
    // is null when nothing was selected.
    std::vector<std::pair<HTREEITEM, HTREEITEM>> selecting;
    // A negative value leaves the position in the notice alone, so 0 and above can be used as
    // replacements.
    int rewritePosition = -1;

protected:
    // The notice structures all start with an NMHDR, so the code is read first and only then is
    // the pointer cast to the structure that code carries. A deleted item is described by itemOld,
    // and its lParam is kept because the handle is about to lose its meaning. Returning TRUE marks
    // the notice as handled, which makes *result the answer: nonzero refuses the expansion or
    // selection.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        codes.push_back(header->code);
        if (header->code == TVN_DELETEITEM)
            deleted.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam);
        if (header->code == TVN_ITEMEXPANDING) *result = vetoExpand ? 1 : 0;
        if (header->code == TVN_SELCHANGING) {
            const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
            selecting.emplace_back(change->itemOld.hItem, change->itemNew.hItem);
            *result = vetoSelect ? 1 : 0;
        }
        if (header->code == UDN_DELTAPOS && rewritePosition >= 0)
            reinterpret_cast<NMUPDOWN*>(header)->iPos = rewritePosition;
        return TRUE;
    }
};

class ControlLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue does not belong to the fixture, so input left over from an earlier test could
        // otherwise reach this one.
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                      CRect(0, 0, 400, 400), nullptr, 0));
    }
    // Runs after the test body has returned, when the controls declared there have already been
    // destructed.
    void TearDown() override { m_parent.DestroyWindow(); }
    NoticeParent m_parent;
};

// With the default of -1 the child count is left out of the mask, so cChildren is ignored. Passing
// 1 declares children that need not exist yet, which is how a tree is filled on demand.
HTREEITEM Insert(CTreeCtrl& tree, const wchar_t* text, HTREEITEM parent, LPARAM data,
                 int children = -1) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | (children >= 0 ? TVIF_CHILDREN : 0);
    // The field is not const because the same structure also serves for reading text back; an
    // insert only reads it.
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.lParam = data;
    insert.item.cChildren = children;
    return tree.InsertItem(&insert);
}

// A state image is a one-based index kept in bits 12 to 15 of the item state, so index 1 is 0x1000
// and 0 means no image. The plain tree shows that the image comes from TVS_CHECKBOXES.
TEST_F(ControlLayerTest, CheckBoxTreesGiveNewItemsStateImageOne) {
    CTreeCtrl boxes;
    CTreeCtrl plain;
    ASSERT_TRUE(boxes.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 200), &m_parent, 1));
    ASSERT_TRUE(plain.Create(WS_VISIBLE, CRect(200, 0, 400, 200), &m_parent, 2));
    EXPECT_EQ(boxes.GetItemState(Insert(boxes, L"a", TVI_ROOT, 1), TVIS_STATEIMAGEMASK),
              INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(plain.GetItemState(Insert(plain, L"a", TVI_ROOT, 1), TVIS_STATEIMAGEMASK), 0u);
}

TEST_F(ControlLayerTest, ExpandingAsksTheParentWhichMayVeto) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
    HTREEITEM lazy = Insert(tree, L"lazy", TVI_ROOT, 1, 1);
    HTREEITEM leaf = Insert(tree, L"leaf", TVI_ROOT, 2);
    EXPECT_TRUE(tree.ItemHasChildren(lazy));
    // The leaf has no children and declares none, so it is refused before the parent is asked; the
    // list of codes below has no entry for it.
    EXPECT_FALSE(tree.Expand(leaf, TVE_EXPAND));
    m_parent.vetoExpand = true;
    EXPECT_FALSE(tree.Expand(lazy, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(lazy, TVIS_EXPANDED), 0u);
    m_parent.vetoExpand = false;
    // The declared count is enough for this to succeed, although no child was ever inserted.
    EXPECT_TRUE(tree.Expand(lazy, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(lazy, TVIS_EXPANDED | TVIS_EXPANDEDONCE),
              TVIS_EXPANDED | TVIS_EXPANDEDONCE);
    // The first code is the vetoed attempt, which has no matching TVN_ITEMEXPANDED; the other two
    // belong to the attempt that went through.
    EXPECT_EQ(m_parent.codes,
              (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
}

TEST_F(ControlLayerTest, DeletingTellsTheParentAboutEveryItem) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
    HTREEITEM top = Insert(tree, L"top", TVI_ROOT, 1);
    Insert(tree, L"child", top, 2);
    Insert(tree, L"other", TVI_ROOT, 3);
    EXPECT_EQ(tree.GetCount(), 3u);
    tree.DeleteItem(top);
    // Children are reported before their parent: the child with 2, then top with 1.
    EXPECT_EQ(m_parent.deleted, (std::vector<LPARAM>{2, 1}));
    // Destroying the window reports the items still in the tree, here just 3. The parent must
    // still exist at this point to hear it.
    tree.DestroyWindow();
    EXPECT_EQ(m_parent.deleted, (std::vector<LPARAM>{2, 1, 3}));
}

TEST_F(ControlLayerTest, HandlesOfDeletedItemsAndOfAnotherTreeAreRefused) {
    CTreeCtrl tree;
    CTreeCtrl other;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
    ASSERT_TRUE(other.Create(WS_VISIBLE, CRect(200, 0, 400, 200), &m_parent, 2));
    HTREEITEM top = Insert(tree, L"top", TVI_ROOT, 1);
    std::vector<HTREEITEM> chain{top};
    // Top holds 1, so the loop starts at 2 and chain[i] carries the data i + 1. With the 50 nested
    // items and the separate root item the count is 51.
    for (LPARAM depth = 2; depth <= 50; ++depth)
        chain.push_back(Insert(tree, L"nested", chain.back(), depth));
    const HTREEITEM kept = Insert(tree, L"kept", TVI_ROOT, 99);
    EXPECT_EQ(tree.GetCount(), 51u);
    EXPECT_EQ(tree.GetItemData(chain.back()), 50u);
    // A handle from another tree reads as an item with no data, and the write below is refused
    // without touching the item in its own tree.
    EXPECT_EQ(other.GetItemData(chain.back()), 0u);
    EXPECT_FALSE(other.SetItemText(kept, L"taken"));
    EXPECT_EQ(other.GetCount(), 0u);
    // This takes chain[10] and everything below it, 40 items in all. 51 - 40 leaves 11: the ten
    // upper links and the separate root item.
    tree.DeleteItem(chain[10]);
    EXPECT_EQ(tree.GetCount(), 11u);
    EXPECT_EQ(tree.GetItemData(chain[9]), 10u);
    // The handles kept in the vector now name deleted items, so each call has to refuse them
    // rather than act on them.
    for (std::size_t at = 10; at < chain.size(); ++at) {
        EXPECT_FALSE(tree.SetItemText(chain[at], L"gone")) << at;
        EXPECT_EQ(tree.GetNextItem(chain[at], TVGN_PARENT), nullptr) << at;
    }
    EXPECT_EQ(tree.GetItemText(kept), CString(L"kept"));
    tree.DestroyWindow();
    other.DestroyWindow();
}

TEST_F(ControlLayerTest, TheParentHearsASelectionBeforeItMovesAndMayKeepItWhereItIs) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
    HTREEITEM first = Insert(tree, L"first", TVI_ROOT, 1);
    HTREEITEM second = Insert(tree, L"second", TVI_ROOT, 2);
    tree.SelectItem(first);
    tree.SelectItem(second);
    EXPECT_EQ(m_parent.selecting,
              (std::vector<std::pair<HTREEITEM, HTREEITEM>>{{nullptr, first}, {first, second}}));
    EXPECT_EQ(tree.GetSelectedItem(), second);
    m_parent.vetoSelect = true;
    // Emptied so that the comparison below covers the vetoed attempt alone: the question is sent,
    // but no TVN_SELCHANGED follows.
    m_parent.codes.clear();
    tree.SelectItem(first);
    EXPECT_EQ(tree.GetSelectedItem(), second);
    EXPECT_EQ(m_parent.codes, std::vector<UINT>{TVN_SELCHANGING});
    tree.DestroyWindow();
}

TEST_F(ControlLayerTest, HitTestsFindTheStateIconLabelAndButton) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_CHECKBOXES | TVS_LINESATROOT, CRect(0, 0, 200, 200),
                            &m_parent, 1));
    HTREEITEM top = Insert(tree, L"top", TVI_ROOT, 1, 1);
    HTREEITEM child = Insert(tree, L"child", top, 2);
    // The child takes up a row only while its parent is expanded; without this the hits at y = 21
    // would find no item.
    tree.Expand(top, TVE_EXPAND);
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(CPoint(5, 5), &flags), top);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    // A level is 19 wide and the state icon 16, with rows 16 high. For the root item the button
    // lies in 0 to 18, the icon starts at 19 and the label at 35, so x = 23 and x = 39 fall in the
    // last two. The child sits one level deeper: its icon starts at 38, and y = 21 is in the
    // second row.
    EXPECT_EQ(tree.HitTest(CPoint(19 + 4, 5), &flags), top);
    EXPECT_EQ(flags, TVHT_ONITEMSTATEICON);
    EXPECT_EQ(tree.HitTest(CPoint(19 + 16 + 4, 5), &flags), top);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    EXPECT_EQ(tree.HitTest(CPoint(38 + 4, 16 + 5), &flags), child);
    EXPECT_EQ(flags, TVHT_ONITEMSTATEICON);
    EXPECT_EQ(tree.HitTest(CPoint(5, 100), &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
    // A click on the state icon moves the box from image 1, unchecked, to image 2, checked.
    platform::ui::Click(tree.m_hWnd, POINT{38 + 4, 16 + 5});
    EXPECT_EQ(tree.GetItemState(child, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    // Top was expanded above, so a click on its button collapses it.
    platform::ui::Click(tree.m_hWnd, POINT{5, 5});
    EXPECT_EQ(tree.GetItemState(top, TVIS_EXPANDED), 0u);
}

TEST_F(ControlLayerTest, ChildrenSortByTheCallback) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
    for (LPARAM value : {3, 1, 2}) Insert(tree, L"x", TVI_ROOT, value);
    TVSORTCB sort;
    sort.hParent = TVI_ROOT;
    // A lambda converts to a function pointer only if it captures nothing, so the direction has to
    // arrive through the third argument, which is sort.lParam. With 1 the result is b - a, which
    // puts larger data first.
    sort.lpfnCompare = [](LPARAM a, LPARAM b, LPARAM descending) {
        return static_cast<int>(descending != 0 ? b - a : a - b);
    };
    sort.lParam = 1;
    ASSERT_TRUE(tree.SortChildrenCB(&sort));
    std::vector<DWORD_PTR> order;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
        order.push_back(tree.GetItemData(item));
    EXPECT_EQ(order, (std::vector<DWORD_PTR>{3, 2, 1}));
}

HTREEITEM InsertAfter(CTreeCtrl& tree, const wchar_t* text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return tree.InsertItem(&insert);
}

// The texts of the children, stepping forward from the first and back from the last.
std::pair<std::vector<CString>, std::vector<CString>> Siblings(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<CString> forward;
    std::vector<CString> back;
    // Remembers where the forward walk stopped, so the backward walk starts from the same item.
    // Each text found going back is put in front, and the two lists are equal only if the links
    // agree in both directions.
    HTREEITEM last = nullptr;
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        forward.push_back(tree.GetItemText(item));
        last = item;
    }
    for (HTREEITEM item = last; item != nullptr; item = tree.GetNextItem(item, TVGN_PREVIOUS))
        back.insert(back.begin(), tree.GetItemText(item));
    return {forward, back};
}

TEST_F(ControlLayerTest, ItemsGoWhereTheInsertAsksAndSiblingsStepBothWays) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
    HTREEITEM top = InsertAfter(tree, L"top", TVI_ROOT, TVI_LAST);
    HTREEITEM other = InsertAfter(tree, L"other", TVI_ROOT, TVI_LAST);
    // This item is a child of other, not of top, which makes it a foreign insertion point further
    // down.
    HTREEITEM elsewhere = InsertAfter(tree, L"elsewhere", other, TVI_LAST);
    HTREEITEM a = InsertAfter(tree, L"a", top, TVI_LAST);
    InsertAfter(tree, L"d", top, TVI_LAST);
    // The children of top grow as a d, then a b d, then 0 a b d. TVI_SORT places c by its text
    // between b and d.
    HTREEITEM b = InsertAfter(tree, L"b", top, a);
    InsertAfter(tree, L"0", top, TVI_FIRST);
    InsertAfter(tree, L"c", top, TVI_SORT);
    // An item of another parent is no place to insert after: the new one goes last.
    InsertAfter(tree, L"last", top, elsewhere);
    // A null insertion point also means last, so e lands after the item added just before it.
    InsertAfter(tree, L"e", top, nullptr);
    const std::vector<CString> all = {L"0", L"a", L"b", L"c", L"d", L"last", L"e"};
    EXPECT_EQ(Siblings(tree, top), std::pair(all, all));
    // Removing an item from the middle must join its neighbours both ways: a steps forward to c,
    // and c steps back to a.
    ASSERT_TRUE(tree.DeleteItem(b));
    const std::vector<CString> left = {L"0", L"a", L"c", L"d", L"last", L"e"};
    EXPECT_EQ(Siblings(tree, top), std::pair(left, left));
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(a)), L"c");
    EXPECT_EQ(tree.GetNextItem(tree.GetNextSiblingItem(a), TVGN_PREVIOUS), a);
}

TEST_F(ControlLayerTest, UpDownAsksAlsoAtALimitAndTakesARewrittenPosition) {
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_VISIBLE, CRect(0, 0, 16, 20), &m_parent, 5));
    spin.SetRange(0, 10);
    spin.SetPos(10);
    // The position is already at the upper limit, yet the parent is still asked; 10 + 1 is then
    // held to 10.
    platform::ui::ClickSpinArrow(spin.m_hWnd, true);
    EXPECT_EQ(m_parent.codes, (std::vector<UINT>{UDN_DELTAPOS}));
    EXPECT_EQ(spin.GetPos32(), 10);
    // The step is added to the position the parent wrote, not to the control's own. Up gives 4 + 1
    // = 5, and down gives 4 - 1 = 3 although the control stood at 5.
    m_parent.rewritePosition = 4;
    platform::ui::ClickSpinArrow(spin.m_hWnd, true);
    EXPECT_EQ(spin.GetPos32(), 5);
    platform::ui::ClickSpinArrow(spin.m_hWnd, false);
    EXPECT_EQ(spin.GetPos32(), 3);
}

TEST_F(ControlLayerTest, EditsKeepLimitsReadOnlyAndDigitsOnly) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_NUMBER, CRect(0, 0, 100, 20), &m_parent, 6));
    edit.SetLimitText(3);
    // Typed keys name no window and go to the one with the focus.
    edit.SetFocus();
    // The letter is dropped by ES_NUMBER, and the limit of 3 stops the input after 123.
    platform::ui::TypeText(L"1a2345");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"123");
    EXPECT_TRUE(edit.GetModify());
    edit.SetReadOnly();
    platform::ui::PressKey(VK_BACK);
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"123");
    // Setting the text from code passes by the limit, the digit filter and the read-only state,
    // which hold for typed input. It also clears the modified flag.
    edit.SetWindowText(L"long text");
    EXPECT_FALSE(edit.GetModify());
    // An end of -1 selects to the end of the text, so the selection ends at 9, the length of "long
    // text".
    edit.SetSel(0, -1);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(end, 9);
}

TEST(Gdi, StockFontsMetricsAndColours) {
    LOGFONTW font;
    ASSERT_NE(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font), 0);
    // A negative height gives the character height rather than the cell height.
    EXPECT_LT(font.lfHeight, 0);
    EXPECT_NE(GetStockObject(ANSI_VAR_FONT), nullptr);
    // An unknown index yields null instead of some default object.
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CYFOCUSBORDER), 1);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    CDC dc;
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    CFont copy;
    ASSERT_TRUE(copy.CreateFontIndirect(&font));
    dc.SelectObject(&copy);
    // Both strings have two characters, so the difference in width must come from the glyphs of
    // the selected font.
    const CSize narrow = dc.GetTextExtent(L"ii");
    const CSize wide = dc.GetTextExtent(L"WW");
    EXPECT_GT(wide.cx, narrow.cx);
    EXPECT_GT(narrow.cy, 0);
    EXPECT_EQ(dc.GetTextExtent(L"").cx, 0);
    CRect rect(0, 0, 50, 20);
    // The device context keeps a record of each text with its format, which the checks read in
    // place of pixels.
    dc.DrawText(L"text", rect, DT_RIGHT);
    ASSERT_EQ(dc.DrawnTexts(), (std::vector<std::wstring>{L"text"}));
    EXPECT_EQ(dc.Drawn()[0].format, DT_RIGHT);
}

}  // namespace
