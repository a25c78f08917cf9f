#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/ui/windows/Mouse.h"
#include "plinth/tests/ui/UtlListFixture.h"
#include "plinth/ui/UtlCheckBoxListCtrl.h"
#include "plinth/ui/UtlSortListCtrl.h"

namespace {

using plinth::testing::UtlListFixture;

// Checks with Python that texts are in natural order: runs of digits by value and before
// other runs, other runs by character code, ties by the whole texts.
constexpr const char* kNaturalOracle = R"(
import re, sys, functools
direction, texts = int(sys.argv[1]), sys.stdin.read().split('\n')[:-1]
def runs(text):
    return [(0, int(r), '') if r.isdigit() else (1, 0, r) for r in re.findall(r'[0-9]+|[^0-9]+', text)]
def compare(a, b):
    for x, y in zip(runs(a), runs(b)):
        if x != y: return -1 if x < y else 1
    return (a > b) - (a < b)
wanted = sorted(texts, key=functools.cmp_to_key(compare), reverse=direction < 0)
sys.exit(0 if texts == wanted else 'out of order: ' + repr(texts))
)";

class UtlSortListTest : public UtlListFixture<CUtlSortListCtrl> {
protected:
    void SetUp() override {
        UtlListFixture::SetUp();
        for (const wchar_t* title : {L"Name", L"Count", L"Length", L"Natural"})
            m_list.InsertColumn(99, title, HDF_RIGHT, 80);
        m_list.SetColumType(1, CUtlSortListCtrl::dtInteger);
        m_list.SetColumType(2, CUtlSortListCtrl::dtDouble);
        m_list.SetColumType(3, CUtlSortListCtrl::dtNatural);
    }
    int Format(int column) {
        HDITEMW item;
        item.mask = HDI_FORMAT;
        m_list.GetHeaderCtrl()->GetItem(column, &item);
        return item.fmt;
    }
    int CompareRows(int first, int second) {
        return CUtlSortListCtrl::Compare(first, second, reinterpret_cast<LPARAM>(&m_list));
    }
    void ExpectNaturalOrder(int direction) {
        std::string input;
        for (const std::wstring& text : Column(3)) input += platform::WideToUtf8(text) + "\n";
        const auto result = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c", kNaturalOracle, std::to_string(direction)},
            std::chrono::seconds(30), input);
        EXPECT_EQ(result.exitCode, 0) << direction << ": " << result.errors;
    }
};

TEST_F(UtlSortListTest, HeaderClicksSortAtOnceAndMarkTheDirectionDroppingAlignment) {
    AddRows({{L"b", L"2"}, {L"C", L"-2147483647"}, {L"a", L"2147483647"}});
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"a", L"b", L"C"}));
    EXPECT_EQ(Format(0), 0x4200);
    for (int column : {1, 2, 3}) EXPECT_EQ(Format(column), 0x4000) << column;
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"C", L"b", L"a"}));
    EXPECT_EQ(Format(0), 0x4400);
    platform::ui::ClickHeaderItem(Header(), 1);
    EXPECT_EQ(m_list.GetSortedColumn(), 1);
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"-2147483647", L"2", L"2147483647"}));
    EXPECT_EQ(Format(0), 0x4000);
    EXPECT_EQ(Format(1), 0x4200);
    platform::ui::ClickHeaderItem(Header(), 1, 1);
    EXPECT_EQ(Format(1), 0x4200) << "only the left button sorts";
}

TEST_F(UtlSortListTest, NaturalOrderComparesRunsOfDigitsAsNumbers) {
    AddRows({{L"", L"", L"", L"K10"},
             {L"", L"", L"", L"K2"},
             {L"", L"", L"", L"k1"},
             {L"", L"", L"", L"K2a"},
             {L"", L"", L"", L"10"},
             {L"", L"", L"", L"9x"},
             {L"", L"", L"", L"K02"},
             {L"", L"", L"", L"Ø5"},
             {L"", L"", L"", L"K2-1"},
             {L"", L"", L"", L""},
             {L"", L"", L"", L"K99999999999999999999"}});
    platform::ui::ClickHeaderItem(Header(), 3);
    ExpectNaturalOrder(1);
    platform::ui::ClickHeaderItem(Header(), 3);
    ExpectNaturalOrder(-1);
}

TEST_F(UtlSortListTest, EqualValuesCompareEqualInEveryType) {
    AddRows({{L"abc", L"7", L"2.5", L"K7"}, {L"ABC", L"7", L"2.50", L"K7"}});
    for (int column = 0; column < 4; ++column) {
        m_list.SortList(column);
        EXPECT_EQ(CompareRows(0, 1), 0) << column;
    }
    EXPECT_EQ(CUtlSortListCtrl::Compare(0, 1, 0), 0);
    EXPECT_EQ(m_list.GetColumnType(9), CUtlSortListCtrl::dtString);
}

TEST_F(UtlSortListTest, WidthsKeepTheMinimumAndSizingOffRefusesTheUsersChanges) {
    m_list.SetMinColumnWidth(30);
    HDITEMW hidden;
    hidden.mask = HDI_LPARAM;
    hidden.lParam = -1;
    m_list.GetHeaderCtrl()->SetItem(0, &hidden);
    platform::ui::DragHeaderDivider(Header(), 0, 10);
    EXPECT_EQ(m_list.GetColumnWidth(0), 30);
    platform::ui::DragHeaderDivider(Header(), 0, 120);
    EXPECT_EQ(m_list.GetColumnWidth(0), 120) << "no column is held hidden";
    m_list.SetColSizing(false);
    platform::ui::DragHeaderDivider(Header(), 1, 150);
    platform::ui::DoubleClickHeaderDivider(Header(), 1);
    EXPECT_EQ(m_list.GetColumnWidth(1), 80);
    m_list.SetColumnWidth(1, 5);
    EXPECT_EQ(m_list.GetColumnWidth(1), 30);
}

TEST_F(UtlSortListTest, SelectionHelpersDeleteAndReselect) {
    AddRows({{L"0"}, {L"1"}, {L"2"}, {L"3"}, {L"4"}, {L"5"}, {L"6"}, {L"7"}});
    m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    m_list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<std::int32_t> deleted;
    EXPECT_EQ(m_list.DeleteAllSelectedItems(&deleted), 4);
    EXPECT_EQ(deleted, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(m_list.DeleteAllSelectedItems(nullptr), -1);
    EXPECT_TRUE(m_list.DeleteItem(5));
    int selected = -1;
    EXPECT_EQ(m_list.GetSelectedIndex(selected), 1);
    EXPECT_EQ(selected, 4);
    m_list.SelectAll();
    EXPECT_EQ(m_list.GetSelectedCount(), 5u);
}

class TipTest : public UtlSortListTest {
protected:
    void SetUp() override {
        UtlSortListTest::SetUp();
        AddRows({{L"DN 50", L"1"}, {L"Трубопровод подающий с длинным названием", L"2"}});
    }
    void RestOn(int row, int column) {
        platform::ui::MoveMouse(m_list.m_hWnd, Cell(row, column));
        platform::ui::RestMouse();
    }
    std::vector<platform::ui::DrawnItem> TipTexts() {
        std::vector<platform::ui::DrawnItem> texts;
        for (const auto& drawn : platform::ui::LastPaint(m_list.GetTipWindow()->m_hWnd))
            if (drawn.kind == platform::ui::DrawnItem::Text) texts.push_back(drawn);
        return texts;
    }
    static void Bracket(CString& text) { text = L"[" + text + L"] подробнее о ячейке"; }
};

TEST_F(TipTest, ACellWhoseTextDoesNotFitShowsItInATipUntilTheMouseMovesOn) {
    RestOn(0, 0);
    EXPECT_FALSE(m_list.IsTipShown());
    RestOn(1, 0);
    ASSERT_TRUE(m_list.IsTipShown());
    const auto texts = TipTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"Трубопровод подающий с длинным названием");
    CRect tip;
    m_list.GetTipWindow()->GetWindowRect(&tip);
    CRect cell;
    m_list.GetSubItemRect(1, 0, LVIR_LABEL, cell);
    m_list.ClientToScreen(&cell);
    EXPECT_EQ(tip.TopLeft().x, cell.left);
    EXPECT_GT(tip.Width(), cell.Width());
    platform::ui::MoveMouse(m_list.m_hWnd, Cell(1, 1));
    EXPECT_FALSE(m_list.IsTipShown());
    RestOn(1, 0);
    platform::ui::MoveMouse(After(), POINT{2, 2});
    EXPECT_FALSE(m_list.IsTipShown()) << "leaving the list hides the tip";
}

TEST_F(TipTest, AFormatFunctionRewritesTheTipThatItsLengthDecides) {
    m_list.SetToolTipFormatFunc(&Bracket);
    RestOn(0, 0);
    ASSERT_TRUE(m_list.IsTipShown()) << "the rewritten text no longer fits";
    const auto texts = TipTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"[DN 50] подробнее о ячейке");
    EXPECT_EQ(texts[0].format, DT_NOPREFIX | DT_NOCLIP);
}

using UtlCheckBoxListTest = UtlListFixture<CUtlCheckBoxListCtrl>;

TEST_F(UtlCheckBoxListTest, ClearBoxesDrawGreyAndSortFirst) {
    m_list.SetCheckboxes(1);
    EXPECT_NE(m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES, 0u);
    m_list.InsertColumn(0, L"Name", 0, 70);
    AddRows({{L"one"}, {L"two"}, {L"three"}});
    m_list.SetCheck(0);
    m_list.SetColumType(0, CUtlSortListCtrl::dtCheck);
    platform::ui::PaintList(m_list.m_hWnd);
    std::vector<COLORREF> colours;
    for (const auto& cell : platform::ui::PaintedCells(m_list.m_hWnd))
        colours.push_back(cell.textColor);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    EXPECT_EQ(colours, (std::vector<COLORREF>{0, grey, grey}));
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Data(), (std::vector<DWORD_PTR>{1, 2, 0}));
}

}  // namespace
