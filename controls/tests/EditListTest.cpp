/*
 * Checks a list whose cells are edited in place, and a variant of it that opens no editors. The
 * fixture builds a three-column list in a host dialog that records cell-changed notices and
 * answers sort requests. Tests drive the list by clicks and keys, and a value is written when its
 * editor loses the focus, so many tests move the focus before they read the cell. Rows keep a
 * number as item data, by which they are found again after deletes and sorts. Message boxes and
 * menus are answered from a queue that must be filled before the key or click.
 */
#include <vector>

#include "controls/BidirectionalListCtrl.h"
#include "controls/EditListCtrl.h"
#include "controls/tests/HostWindow.h"
#include "platform/ui/windows/Keyboard.h"

namespace kest::controls {
namespace {

constexpr UINT kGridDialog = IDD_GRID_HOST;
constexpr UINT kGrid = 3521;
constexpr UINT kAfterGrid = IDC_AFTER_GRID;

struct Changed {
    int row;
    int column;
};

// A dialog that records the list's cell-changed notices and answers its sorts.
class GridHost : public CDialog {
public:
    // One entry per notice, in order of arrival; an empty vector shows that an edit was dropped
    // without telling the owner.
    std::vector<Changed> changes;

protected:
    afx_msg void OnCellChanged(NMHDR* header, LRESULT* result) {
        const auto* notice = reinterpret_cast<NMLISTVIEW*>(header);
        changes.push_back({notice->iItem, notice->iSubItem});
        *result = 0;
    }
    // Answers 1 to each request; the header clicks in the tests do sort with this answer.
    afx_msg void OnAboutToSort(NMHDR*, LRESULT* result) { *result = 1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridHost, CDialog)
ON_NOTIFY(kListCellChanged, kGrid, OnCellChanged)
ON_NOTIFY(kListAboutToSort, kGrid, OnAboutToSort)
END_MESSAGE_MAP()

template <class List>
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Answers, queued messages and shown menus are shared by the whole process, so they are
        // cleared here to keep one test from seeing what another left.
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        platform::ui::ClearShownMenus();
        ASSERT_TRUE(m_host.Create(kGridDialog));
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200), &m_host, kGrid));
        for (const wchar_t* title : {L"Name", L"Count", L"Kind"})
            ASSERT_GE(m_list.InsertColumn(m_list.GetHeaderCtrl()->GetItemCount(), title), 0);
        // The Count column is typed as integer so that sorting compares numbers and not texts.
        m_list.SetColumType(1, CSortListCtrl::dtInteger);
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
        platform::Interaction::instance().Reset();
    }
    // Rows numbered by their item data 0, 1, ...
    void AddRows(const std::vector<std::vector<const wchar_t*>>& rows) {
        for (const auto& texts : rows) {
            const int row = m_list.InsertItem(m_list.GetItemCount(), texts[0]);
            for (std::size_t column = 1; column < texts.size(); ++column)
                m_list.SetItemText(row, static_cast<int>(column), texts[column]);
            // The number given on insertion travels with the row, which is how RowOfData finds the
            // row after a sort or delete has moved it.
            m_list.SetItemData(row, static_cast<DWORD_PTR>(row));
        }
    }
    // Gives a point 3 pixels inside the cell's label area, in client coordinates of the list. The
    // row and column must exist; a failed lookup is reported by EXPECT, which does not stop the
    // test.
    POINT Cell(int row, int column) {
        CRect cell;
        EXPECT_TRUE(m_list.GetSubItemRect(row, column, LVIR_LABEL, cell));
        return POINT{cell.left + 3, cell.top + 3};
    }
    std::wstring Text(int row, int column) { return m_list.GetItemText(row, column).str(); }
    // Gives the present index of the first row with this data, or -1 when there is none.
    int RowOfData(DWORD_PTR data) {
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            if (m_list.GetItemData(row) == data) return row;
        return -1;
    }
    CWnd* Editor(int column) { return m_list.GetEditor4M(column)->GetWnd(); }
    // An editor counts as open when it is both visible and focused, since a hidden editor window
    // still exists for its column.
    bool EditorOpen(int column) {
        return Editor(column)->IsWindowVisible() && CWnd::GetFocus() == Editor(column);
    }
    int Focused() { return m_list.GetNextItem(-1, LVNI_FOCUSED); }

    GridHost m_host;
    List m_list;
};

using EditListTest = GridFixture<CEditListCtrl>;
using BidirectionalListTest = GridFixture<CBidirectionalListCtrl>;

TEST_F(EditListTest, AClickOpensTheCellsEditorAndFocusLossWritesTheValueAndTellsTheOwner) {
    AddRows({{L"pipe", L"3"}, {L"valve", L"7"}});
    platform::ui::Click(m_list.m_hWnd, Cell(1, 0));
    EXPECT_EQ(Focused(), 1);
    ASSERT_TRUE(EditorOpen(0));
    CRect placed;
    Editor(0)->GetWindowRect(&placed);
    CRect cell;
    m_list.GetSubItemRect(1, 0, LVIR_LABEL, cell);
    // The cell is in client coordinates and the editor's window rectangle in screen coordinates,
    // so the cell is converted before the two are compared.
    m_list.ClientToScreen(&cell);
    EXPECT_EQ(placed.TopLeft().x, cell.left);
    EXPECT_EQ(placed.TopLeft().y, cell.top);
    platform::ui::TypeText(L"tee");
    ::SetFocus(::GetDlgItem(m_host.m_hWnd, kAfterGrid));
    // Losing the focus to another control ends the edit: the text goes into the cell, the owner
    // gets one notice with row and column, and the editor is hidden.
    EXPECT_EQ(Text(1, 0), L"tee");
    ASSERT_EQ(m_host.changes.size(), 1u);
    EXPECT_EQ(m_host.changes[0].row, 1);
    EXPECT_EQ(m_host.changes[0].column, 0);
    EXPECT_FALSE(Editor(0)->IsWindowVisible());
}

TEST_F(EditListTest, TypingALetterOnTheFocusCellReplacesItsText) {
    AddRows({{L"pipe", L"3"}});
    // With simple editing off a click just moves the focus cell. It is switched on again so that
    // the key press, not the click, opens the editor.
    m_list.SetSimpleEditing(false);
    platform::ui::Click(m_list.m_hWnd, Cell(0, 1));
    EXPECT_EQ(m_list.GetFocusColumn(), 1);
    EXPECT_FALSE(Editor(1)->IsWindowVisible());
    m_list.SetSimpleEditing(true);
    // The key both opens the editor and becomes its first character, so the cell goes from "3" to
    // "5" and not to "35".
    platform::ui::PressKey('5');
    ASSERT_TRUE(EditorOpen(1));
    m_list.SetFocus();
    EXPECT_EQ(Text(0, 1), L"5");
    EXPECT_EQ(m_host.changes.size(), 1u);
}

TEST_F(EditListTest, EscapeLeavesTheCellAndSendsNothing) {
    AddRows({{L"pipe"}});
    platform::ui::Click(m_list.m_hWnd, Cell(0, 0));
    platform::ui::TypeText(L"xyz");
    platform::ui::PressKey(VK_ESCAPE);
    // Focus loss normally writes the text, so moving the focus after Escape shows that the edit
    // was really dropped.
    m_list.SetFocus();
    EXPECT_EQ(Text(0, 0), L"pipe");
    EXPECT_TRUE(m_host.changes.empty());
}

TEST_F(EditListTest, EnterAndF2OpenTheFocusCellButNotOnAReadOnlyColumnOrMarkedCell) {
    AddRows({{L"pipe", L"3", L"a"}, {L"valve", L"7", L"b"}});
    m_list.SetSimpleEditing(false);
    // Setting a null editor is accepted and makes the whole column read-only, while a don't-edit
    // mark blocks a single cell.
    EXPECT_TRUE(m_list.SetEditor(2, nullptr));
    m_list.AppendDontEditCell(1, 1);
    platform::ui::Click(m_list.m_hWnd, Cell(0, 1));
    platform::ui::PressKey(VK_RETURN);
    EXPECT_TRUE(EditorOpen(1));
    m_list.SetFocus();
    platform::ui::Click(m_list.m_hWnd, Cell(1, 1));
    platform::ui::PressKey(VK_F2);
    EXPECT_FALSE(Editor(1)->IsWindowVisible());
    platform::ui::Click(m_list.m_hWnd, Cell(0, 2));
    platform::ui::PressKey(VK_RETURN);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    // A column without an editor counts as don't-edit for any row, even for row 5, which does not
    // exist. GetEditor gives null for such a column and for a bad index.
    EXPECT_TRUE(m_list.IsDontEditCell(5, 2));
    EXPECT_EQ(m_list.GetEditor(2), nullptr);
    EXPECT_EQ(m_list.GetEditor(-1), nullptr);
}

TEST_F(EditListTest, ArrowsTabAndShiftTabMoveTheFocusCellAndLeaveTheListAtItsEnds) {
    AddRows({{L"a", L"1", L"x"}, {L"b", L"2", L"y"}});
    m_list.SetSimpleEditing(false);
    m_list.HideColumn(1);
    platform::ui::Click(m_list.m_hWnd, Cell(0, 0));
    platform::ui::PressKey(VK_RIGHT);
    EXPECT_EQ(m_list.GetFocusColumn(), 2) << "the hidden column is stepped over";
    platform::ui::PressKey(VK_DOWN);
    EXPECT_EQ(Focused(), 1);
    EXPECT_EQ(m_list.GetFocusColumn(), 2);
    // The focus cell is the last column of the last row, so Tab has no further cell and hands the
    // focus to the next control.
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, ::GetDlgItem(m_host.m_hWnd, kAfterGrid));
    m_list.SetFocus();
    // The focus cell is remembered while the focus is elsewhere: Left starts from column 2, steps
    // over the hidden column 1 and stops at 0.
    platform::ui::PressKey(VK_LEFT);
    EXPECT_EQ(m_list.GetFocusColumn(), 0);
    // From column 0, Shift+Tab leaves the list backwards instead of moving to another cell.
    platform::ui::PressKey(VK_TAB, platform::ui::Shift);
    // The list is the dialog's last child: before it comes the edit, the first.
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, ::GetDlgItem(m_host.m_hWnd, kAfterGrid));
}

TEST_F(EditListTest, InsertAddsAnEmptyRowAndOpensItsFirstCell) {
    AddRows({{L"a", L"1"}});
    m_list.SetFocus();
    platform::ui::PressKey(VK_INSERT);
    ASSERT_EQ(m_list.GetItemCount(), 2);
    EXPECT_EQ(Focused(), 1);
    EXPECT_TRUE(EditorOpen(0));
    // Switching the context menu off also switches off the Insert and Delete keys: the count stays
    // at 2 and no question is asked.
    m_list.EnableContextMenu(false);
    m_list.SetFocus();
    platform::ui::PressKey(VK_INSERT);
    platform::ui::PressKey(VK_DELETE);
    EXPECT_EQ(m_list.GetItemCount(), 2);
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(EditListTest, DeleteAsksAndOnYesRemovesTheRowSelectingTheNewLast) {
    AddRows({{L"a"}, {L"b"}, {L"c"}});
    m_list.SetSimpleEditing(false);
    platform::ui::Click(m_list.m_hWnd, Cell(2, 0));
    // No answer is queued for this first press, so the box falls back to its default, which
    // MB_DEFBUTTON2 makes No.
    platform::ui::PressKey(VK_DELETE);
    EXPECT_EQ(m_list.GetItemCount(), 3) << "no is the default answer";
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Удалить запись?");
    EXPECT_EQ(shown[0].caption, L"Внимание!!!");
    EXPECT_EQ(shown[0].type, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    // The answer has to be queued before the key press, because the box is answered while the
    // press is being handled.
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    platform::ui::PressKey(VK_DELETE);
    ASSERT_EQ(m_list.GetItemCount(), 2);
    // The deleted row was the last, so the selection moves to the new last row, index 1.
    EXPECT_EQ(Text(1, 0), L"b");
    EXPECT_NE(m_list.GetItemState(1, LVIS_SELECTED), 0u);
}

TEST_F(EditListTest, MarksFollowTheirRowsThroughDeletesAndSorts) {
    AddRows({{L"c", L"30"}, {L"a", L"10"}, {L"b", L"20"}, {L"d", L"40"}});
    // Rows 0, 2 and 3 are highlighted and rows 2 and 3 also get don't-edit marks, so the delete
    // and the sort below have marks to drop and to move.
    m_list.HighlightCell(0, 1, 0x0000FF, 0xFFFFFF);
    m_list.HighlightCell(2, 0, 0x00FF00, 0);
    m_list.HighlightCell(3, 0, 0x00FF00, 0);
    m_list.AppendDontEditCell(2, 1);
    m_list.AppendDontEditCell(3, 0);
    m_list.SetSimpleEditing(false);
    platform::ui::Click(m_list.m_hWnd, Cell(3, 0));
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    // Row 3, "d", is deleted together with its highlight and its mark.
    platform::ui::PressKey(VK_DELETE);
    ASSERT_EQ(m_list.GetItemCount(), 3);
    // Sorting by Count gives a 10, b 20, c 30. The highlight of "c" thus moves from row 0 to row
    // 2, and both marks of "b" from row 2 to row 1.
    platform::ui::ClickHeaderItem(m_list.GetHeaderCtrl()->m_hWnd, 1);
    EXPECT_EQ(Text(0, 0), L"a");
    ASSERT_EQ(m_list.Highlights().size(), 2u);
    EXPECT_EQ(m_list.Highlights()[0]->nRow, RowOfData(0));
    EXPECT_EQ(m_list.Highlights()[1]->nRow, RowOfData(2));
    EXPECT_TRUE(m_list.IsDontEditCell(RowOfData(2), 1));
    EXPECT_FALSE(m_list.IsDontEditCell(RowOfData(2), 0));
    // The mark in column 0 belonged to the deleted row, so no remaining row may have inherited it.
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(m_list.IsDontEditCell(row, 0)) << row;
}

TEST_F(EditListTest, DontEditMarksAndHighlightsKeepOneEntryPerCell) {
    // Marks are held by number and need no existing row: the list is empty here.
    m_list.AppendDontEditCell(4, 1);
    m_list.AppendDontEditCell(4, 1);
    // Removing from a row that has no marks counts as success, but when the row has marks and none
    // in this column, the call fails.
    EXPECT_TRUE(m_list.RemoveDontEditCell(7, 1)) << "a row without marks";
    EXPECT_FALSE(m_list.RemoveDontEditCell(4, 2));
    EXPECT_TRUE(m_list.RemoveDontEditCell(4, 1));
    EXPECT_FALSE(m_list.IsDontEditCell(4, 1)) << "the mark was held once";
    m_list.HighlightCell(1, 1, 1, 2);
    // A second highlight of the same cell replaces the colours of the first, background before
    // text, and the negative row after it adds nothing.
    m_list.HighlightCell(1, 1, 3, 4);
    m_list.HighlightCell(-1, 1, 3, 4);
    ASSERT_EQ(m_list.Highlights().size(), 1u);
    EXPECT_EQ(m_list.Highlights()[0]->clrBack, 3u);
    EXPECT_EQ(m_list.Highlights()[0]->clrText, 4u);
}

TEST_F(EditListTest, EditingTheSortedColumnSortsAgainAndKeepsTheRowFocused) {
    AddRows({{L"a", L"10"}, {L"b", L"20"}, {L"c", L"30"}});
    // The click sorts by Count, giving 10, 20, 30, and makes that the column whose edits trigger a
    // new sort.
    platform::ui::ClickHeaderItem(m_list.GetHeaderCtrl()->m_hWnd, 1);
    platform::ui::Click(m_list.m_hWnd, Cell(0, 1));
    // The typed text replaces the old "10" as a whole. With 99 the row belongs last, so it moves
    // from index 0 to 2, and the focus must follow its data, 0.
    platform::ui::TypeText(L"99");
    m_list.SetFocus();
    EXPECT_EQ(Text(2, 1), L"99");
    EXPECT_EQ(m_list.GetItemData(static_cast<int>(Focused())), 0u);
    EXPECT_EQ(Focused(), 2);
}

TEST_F(EditListTest, ColumnsAndEditorsRefuseBadIndices) {
    // Neither -1 nor 9 is a usable position in a list of three columns; both are refused and the
    // column count stays the same.
    EXPECT_EQ(m_list.InsertColumn(-1, L"Bad"), -1);
    EXPECT_EQ(m_list.InsertColumn(9, L"Bad"), -1);
    EXPECT_EQ(m_list.GetHeaderCtrl()->GetItemCount(), 3);
    // An edit item with no window attached is refused, unlike a null editor, which is valid for an
    // existing column. Column 3 is one past the last.
    auto unattached = std::make_shared<CEditItem>();
    EXPECT_FALSE(m_list.SetEditor(0, unattached));
    EXPECT_FALSE(m_list.SetEditor(-1, nullptr));
    EXPECT_FALSE(m_list.SetEditor(3, nullptr));
}

TEST_F(EditListTest, TheMenuOpensAtTheFocusCellAndItsCommandsComeBack) {
    AddRows({{L"a"}, {L"b"}});
    m_list.SetSimpleEditing(false);
    platform::ui::Click(m_list.m_hWnd, Cell(1, 0));
    // Queued before the click, since the menu is answered while it is open. The answer names the
    // item by its text without the tab and the key name.
    platform::Interaction::instance().QueueDialogAnswer({L"Добавить", {}});
    platform::ui::RightClick(m_list.m_hWnd, Cell(0, 0));
    const auto menus = platform::ui::ShownMenus();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 3u);
    EXPECT_EQ(menus[0].items[0].text, L"Добавить\tIns");
    EXPECT_EQ(menus[0].items[1].text, L"Удалить\tDel");
    EXPECT_EQ(menus[0].items[2].text, L"Изменить\tF2");
    EXPECT_EQ(menus[0].items[2].id, kListEditCell);
    CRect cell;
    m_list.GetSubItemRect(1, 0, LVIR_LABEL, cell);
    // The click is on row 0, but the menu opens at the bottom right corner of the focus cell in
    // row 1, converted to screen coordinates.
    CPoint corner(cell.right, cell.bottom);
    m_list.ClientToScreen(&corner);
    EXPECT_EQ(menus[0].at.x, corner.x);
    EXPECT_EQ(menus[0].at.y, corner.y);
    // The chosen command was carried out on return from the menu: two rows have become three.
    EXPECT_EQ(m_list.GetItemCount(), 3);
    m_list.EnableContextMenu(false);
    platform::ui::RightClick(m_list.m_hWnd, Cell(0, 0));
    // The earlier menu is still in the record, so a count of 1 means that the second click opened
    // none.
    EXPECT_EQ(platform::ui::ShownMenus().size(), 1u);
}

TEST_F(EditListTest, CustomDrawGreysReadOnlyCellsAndTintsTheSelectedRow) {
    AddRows({{L"a", L"1"}, {L"b", L"2"}});
    m_list.AppendDontEditCell(0, 1);
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    platform::ui::PaintList(m_list.m_hWnd);
    const auto cells = platform::ui::PaintedCells(m_list.m_hWnd);
    // Two rows of three columns are painted cell by cell, row after row, and cells without text
    // are included.
    ASSERT_EQ(cells.size(), 6u);
    // Colours are in COLORREF order, blue, green, red, so 0xFFF0C0 is a light blue. Entry 1 is the
    // marked cell of row 0, in grey text on white; entries 3 to 5 are the selected row, tinted
    // across its full width.
    const struct {
        COLORREF text, back;
    } wanted[] = {{0, 0xFFFFFF}, {0x646464, 0xFFFFFF}, {0, 0xFFFFFF},
                  {0, 0xFFF0C0}, {0, 0xFFF0C0},        {0, 0xFFF0C0}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].textColor, wanted[i].text);
        EXPECT_EQ(cells[i].backColor, wanted[i].back);
    }
}

TEST_F(EditListTest, PaintDrawsTheFocusCellThenTheHighlightsOnlyWithAFocusedRow) {
    AddRows({{L"a", L"1"}, {L"b", L"2"}});
    m_list.HighlightCell(0, 1, 0x00FFFF, 0x0000FF);
    m_list.UpdateWindow();
    // A highlight alone is not drawn: without a focused row this paint step does nothing.
    EXPECT_TRUE(platform::ui::LastPaint(m_list.m_hWnd).empty());
    m_list.SetItemState(1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    m_list.UpdateWindow();
    const auto drawn = platform::ui::LastPaint(m_list.m_hWnd);
    // Each cell gives a fill and then a text. The focus cell "b" comes first, white on black, then
    // the highlighted cell, red on yellow.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, platform::ui::DrawnItem::FilledRect);
    EXPECT_EQ(drawn[0].fill, 0x000000u);
    EXPECT_EQ(drawn[1].text, L"b");
    EXPECT_EQ(drawn[1].textColor, 0xFFFFFFu);
    EXPECT_EQ(drawn[2].fill, 0x00FFFFu);
    EXPECT_EQ(drawn[3].text, L"1");
    EXPECT_EQ(drawn[3].textColor, 0x0000FFu);
    CRect cell;
    m_list.GetSubItemRect(0, 1, LVIR_LABEL, cell);
    // The text rectangle is the cell drawn in by 4 at the left and right and by 2 at the top; the
    // bottom edge is kept.
    EXPECT_EQ(drawn[3].rect, CRect(cell.left + 4, cell.top + 2, cell.right - 4, cell.bottom));
}

TEST_F(BidirectionalListTest, NoCellEverOpensAnEditorButRowsAreStillAdded) {
    AddRows({{L"a", L"1"}, {L"b", L"2"}});
    // The double click still moves the focus row and column, which is all it does in this variant.
    platform::ui::DoubleClick(m_list.m_hWnd, Cell(1, 1));
    EXPECT_EQ(Focused(), 1);
    EXPECT_EQ(m_list.GetFocusColumn(), 1);
    platform::ui::PressKey(VK_F2);
    platform::ui::PressKey('7');
    for (int column = 0; column < 3; ++column) EXPECT_FALSE(Editor(column)->IsWindowVisible());
    // Insert adds its row as in the base list, but no editor opens in it.
    platform::ui::PressKey(VK_INSERT);
    EXPECT_EQ(m_list.GetItemCount(), 3);
    // There is no open edit to finish, so moving the focus sends no notice.
    m_list.SetFocus();
    EXPECT_TRUE(m_host.changes.empty());
    m_list.SetHorizontalMode(true);
    EXPECT_TRUE(m_list.GetHorizontalMode());
}

}  // namespace
}  // namespace kest::controls
