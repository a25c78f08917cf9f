#include <memory>

#include "platform/ui/menus/Menu.h"
#include "plinth/tests/ui/UtlListFixture.h"
#include "plinth/ui/UtlEditListCtrl.h"

namespace {

// The list with its protected editing operations open to the tests.
class EditList : public CUtlEditListCtrl {
public:
    using CUtlEditListCtrl::EditCell;
};

class UtlEditListTest : public plinth::testing::UtlListFixture<EditList> {
protected:
    void SetUp() override {
        UtlListFixture::SetUp();
        for (const wchar_t* title : {L"Name", L"Count", L"Kind"})
            ASSERT_GE(
                m_list.InsertColumn(m_list.GetHeaderCtrl()->GetItemCount(), title, HDF_RIGHT, 90),
                0);
        m_list.SetColumType(1, CUtlSortListCtrl::dtInteger);
    }
    std::wstring Text(int row, int column) { return m_list.GetItemText(row, column).str(); }
    CWnd* Editor(int column) { return m_list.GetEditor(column)->GetWnd(); }
    bool EditorOpen(int column) {
        return Editor(column)->IsWindowVisible() && CWnd::GetFocus() == Editor(column);
    }
    int Focused() { return m_list.GetNextItem(-1, LVNI_FOCUSED); }
    void FocusCell(int row, int column) { platform::ui::Click(m_list.m_hWnd, Cell(row, column)); }
    // A combo editor for the kind column, made as the owner makes one.
    std::shared_ptr<CUtlComboItem> KindCombo(std::initializer_list<const wchar_t*> items) {
        auto combo = std::make_shared<CUtlComboItem>();
        EXPECT_TRUE(combo->Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 80, 100), &m_list, 0));
        for (const wchar_t* item : items) combo->AddString(item);
        EXPECT_TRUE(m_list.SetEditor(2, combo));
        return combo;
    }
};

TEST_F(UtlEditListTest, AClickMovesTheFocusCellAndEnterOpensItsEditor) {
    AddRows({{L"pipe", L"3"}, {L"valve", L"7"}});
    FocusCell(1, 1);
    EXPECT_EQ(Focused(), 1);
    EXPECT_EQ(m_list.GetFocusColumn(), 1);
    EXPECT_FALSE(Editor(1)->IsWindowVisible()) << "a click does not edit";
    platform::ui::PressKey(VK_RETURN);
    ASSERT_TRUE(EditorOpen(1));
    CRect placed;
    Editor(1)->GetWindowRect(&placed);
    CRect cell;
    m_list.GetSubItemRect(1, 1, LVIR_LABEL, cell);
    m_list.ClientToScreen(&cell);
    EXPECT_EQ(placed, cell);
    CString shown;
    Editor(1)->GetWindowText(shown);
    EXPECT_EQ(shown, L"7");
}

// The editor shows the text without selecting it: what is typed goes in at the caret.
TEST_F(UtlEditListTest, AValueTypedWithoutEnterIsKeptWhenTheFocusGoesElsewhere) {
    AddRows({{L"pipe", L"3"}});
    FocusCell(0, 0);
    platform::ui::PressKey(VK_F2);
    ASSERT_TRUE(EditorOpen(0));
    platform::ui::PressKey(VK_END);
    platform::ui::TypeText(L"-tee");
    ::SetFocus(After());
    EXPECT_EQ(Text(0, 0), L"pipe-tee");
    EXPECT_FALSE(Editor(0)->IsWindowVisible());
}

TEST_F(UtlEditListTest, EscapePutsTheCellsTextBackAndEnterKeepsTheTypedOne) {
    AddRows({{L"pipe"}, {L"valve"}});
    FocusCell(0, 0);
    platform::ui::PressKey(VK_RETURN);
    platform::ui::TypeText(L"x");
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(Text(0, 0), L"pipe");
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    platform::ui::PressKey(VK_RETURN);
    platform::ui::PressKey(VK_END);
    platform::ui::TypeText(L"s");
    platform::ui::PressKey(VK_RETURN);
    EXPECT_EQ(Text(0, 0), L"pipes");
    EXPECT_FALSE(Editor(0)->IsWindowVisible());
}

TEST_F(UtlEditListTest, LettersOpenTheEditorDigitsAndTabDoNot) {
    AddRows({{L"pipe", L"3"}});
    FocusCell(0, 1);
    platform::ui::PressKey('5');
    EXPECT_FALSE(Editor(1)->IsWindowVisible());
    platform::ui::PressKey('A');
    ASSERT_TRUE(EditorOpen(1));
    CString shown;
    Editor(1)->GetWindowText(shown);
    EXPECT_EQ(shown, L"3") << "the key is not passed on";
    m_list.SetFocus();
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), After()) << "Tab leaves the list from any cell";
    m_list.SetFocus();
    platform::ui::PressKey(VK_TAB, platform::ui::Shift);
    EXPECT_EQ(::GetFocus(), After()) << "round to the last window";
}

TEST_F(UtlEditListTest, ArrowsMoveTheFocusCellWithinTheColumns) {
    AddRows({{L"a", L"1", L"x"}, {L"b", L"2", L"y"}});
    FocusCell(0, 0);
    platform::ui::PressKey(VK_LEFT);
    EXPECT_EQ(m_list.GetFocusColumn(), 0);
    for (int step = 0; step < 4; ++step) platform::ui::PressKey(VK_RIGHT);
    EXPECT_EQ(m_list.GetFocusColumn(), 2);
    platform::ui::PressKey(VK_DOWN);
    EXPECT_EQ(Focused(), 1);
    EXPECT_FALSE(Editor(2)->IsWindowVisible());
}

TEST_F(UtlEditListTest, TheComboEditorKeepsAnExactTextAndTakesAnUnknownOne) {
    AddRows({{L"a", L"1", L"Ab"}, {L"b", L"2", L"Steel 20"}});
    auto combo = KindCombo({L"Abc", L"Ab"});
    for (int row : {0, 1}) {
        FocusCell(row, 2);
        platform::ui::PressKey(VK_F2);
        ASSERT_TRUE(EditorOpen(2));
        ::SetFocus(After());
    }
    EXPECT_EQ(Text(0, 2), L"Ab");
    EXPECT_EQ(Text(1, 2), L"Steel 20");
    EXPECT_EQ(combo->GetCount(), 3);
    FocusCell(0, 2);
    platform::ui::DoubleClick(m_list.m_hWnd, Cell(0, 2));
    ASSERT_TRUE(EditorOpen(2));
    combo->SetCurSel(0);
    ::SetFocus(After());
    EXPECT_EQ(Text(0, 2), L"Abc");
}

TEST_F(UtlEditListTest, ColumnsAndEditorsRefuseBadIndices) {
    AddRows({{L"a"}});
    EXPECT_EQ(m_list.InsertColumn(-1, L"Bad"), -1);
    EXPECT_EQ(m_list.InsertColumn(9, L"Bad"), -1);
    auto unattached = std::make_shared<CUtlEditItem>();
    EXPECT_FALSE(m_list.SetEditor(0, unattached));
    EXPECT_FALSE(m_list.SetEditor(0, nullptr)) << "every column keeps an editor";
    auto made = std::make_shared<CUtlEditItem>();
    ASSERT_TRUE(made->Create(WS_CHILD, CRect(0, 0, 0, 0), &m_list, 0));
    EXPECT_FALSE(m_list.SetEditor(-1, made));
    EXPECT_FALSE(m_list.SetEditor(3, made));
    FocusCell(0, 0);
    m_list.EditCell(0, -1);
    m_list.EditCell(0, 3);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    m_list.EditCell(0, 0);
    EXPECT_TRUE(EditorOpen(0));
}

TEST_F(UtlEditListTest, EditingTheSortedColumnSortsAgainAndKeepsTheRowInView) {
    AddRows({{L"a", L"10"}, {L"b", L"20"}, {L"c", L"30"}});
    platform::ui::ClickHeaderItem(Header(), 1);
    FocusCell(0, 1);
    platform::ui::PressKey(VK_RETURN);
    platform::ui::PressKey(VK_END);
    platform::ui::TypeText(L"9");
    ::SetFocus(After());
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"20", L"30", L"109"}));
    EXPECT_EQ(m_list.GetItemData(Focused()), 0u);
}

TEST_F(UtlEditListTest, InsertAddsARowAndDeleteAsksFirst) {
    AddRows({{L"a"}, {L"b"}});
    FocusCell(1, 0);
    platform::ui::PressKey(VK_DELETE);
    EXPECT_EQ(m_list.GetItemCount(), 2) << "no is the default answer";
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Удалить запись?");
    EXPECT_EQ(shown[0].caption, L"Внимание!!!");
    EXPECT_EQ(shown[0].type, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    platform::ui::PressKey(VK_DELETE);
    ASSERT_EQ(m_list.GetItemCount(), 1);
    EXPECT_NE(m_list.GetItemState(0, LVIS_SELECTED), 0u);
    m_list.SetFocus();
    platform::ui::PressKey(VK_INSERT);
    ASSERT_EQ(m_list.GetItemCount(), 2);
    EXPECT_EQ(Focused(), 1);
    EXPECT_TRUE(EditorOpen(0));
}

TEST_F(UtlEditListTest, TheMenuHasItsFixedTextsAndItsCommandsComeBack) {
    AddRows({{L"a"}, {L"b"}});
    FocusCell(1, 0);
    platform::Interaction::instance().QueueDialogAnswer({L"Изменить", {}});
    platform::ui::RightClick(m_list.m_hWnd, Cell(0, 0));
    const auto menus = platform::ui::ShownMenus();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 3u);
    const std::pair<const wchar_t*, UINT> wanted[] = {
        {L"Добавить\tIns", 1024}, {L"Удалить\tDel", 1025}, {L"Изменить\tF2", 1026}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(menus[0].items[i].text, wanted[i].first);
        EXPECT_EQ(menus[0].items[i].id, wanted[i].second);
    }
    EXPECT_TRUE(EditorOpen(0));
}

TEST_F(UtlEditListTest, PaintFillsOnlyTheFocusCellWithItsTextLeftAligned) {
    AddRows({{L"a", L"1"}, {L"b", L"2"}});
    m_list.SetCellBackGround(0x00FFFF);
    m_list.SetCellForeGround(0x0000FF);
    m_list.UpdateWindow();
    EXPECT_TRUE(platform::ui::LastPaint(m_list.m_hWnd).empty());
    m_list.SetItemState(1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    m_list.Invalidate();
    m_list.UpdateWindow();
    const auto drawn = platform::ui::LastPaint(m_list.m_hWnd);
    ASSERT_EQ(drawn.size(), 2u);
    CRect cell;
    m_list.GetSubItemRect(1, 0, LVIR_LABEL, cell);
    EXPECT_EQ(drawn[0].kind, platform::ui::DrawnItem::FilledRect);
    EXPECT_EQ(drawn[0].fill, 0x00FFFFu);
    EXPECT_EQ(drawn[0].rect, cell);
    EXPECT_EQ(drawn[1].text, L"b");
    EXPECT_EQ(drawn[1].textColor, 0x0000FFu);
    EXPECT_EQ(drawn[1].format, DT_LEFT);
    EXPECT_EQ(drawn[1].rect, CRect(cell.left + 2, cell.top, cell.right, cell.bottom));
}

}  // namespace
