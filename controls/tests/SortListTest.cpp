/*
 * Tests a report list that sorts on header clicks, together with its column widths, hidden
 * columns, selection and deletion of rows. A click makes the list ask its parent, ListHost, whose
 * answer decides whether the rows move; the arrow moves either way. Small cases compare with
 * literal lists. The larger ones hand the column's texts to a Python script on standard input,
 * which sorts them by a key of its own. SetUp gives the columns their types, and the tests refer
 * to columns by those positions.
 */
#include <algorithm>
#include <sstream>

#include "controls/SortListCtrl.h"
#include "controls/tests/HostWindow.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace kest::controls {
namespace {

constexpr UINT kListDialog = IDD_LIST_HOST;
constexpr UINT kList = 3501;

// A dialog that answers the list's question before a sort.
class ListHost : public CDialog {
public:
    // A nonzero answer lets the sort go ahead, zero holds it back.
    LRESULT answer = 1;
    int asked = 0;
    // No column has this number, so an unasked host cannot be mistaken for one asked about a
    // column.
    int askedColumn = -2;

protected:
    afx_msg void OnAboutToSort(NMHDR* header, LRESULT* result) {
        ++asked;
        // The notification header is the first member of the larger structure, and the clicked
        // column arrives in iSubItem.
        askedColumn = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
        *result = answer;
    }
    DECLARE_MESSAGE_MAP()
};

// Without this entry the question would never reach the handler, and asked would stay at 0.
BEGIN_MESSAGE_MAP(ListHost, CDialog)
ON_NOTIFY(kListAboutToSort, kList, OnAboutToSort)
END_MESSAGE_MAP()

// Checks with Python that the texts are ordered by the key of a column type.
constexpr const char* kOracle = R"(
import sys, datetime
kind, direction, texts = sys.argv[1], int(sys.argv[2]), sys.stdin.read().split('\n')[:-1]
def number(text, convert):
    text = text.strip()
    best = 0
    for end in range(len(text), 0, -1):
        try:
            best = convert(text[:end]); break
        except ValueError:
            pass
    return best
def key(text):
    if kind == 'integer': return max(-2**31, min(2**31 - 1, number(text, int)))
    if kind == 'real': return number(text, float)
    if kind == 'text': return text.casefold()
    for form in ('%d.%m.%Y %H:%M:%S', '%d.%m.%Y %H:%M', '%d.%m.%Y'):
        try:
            return datetime.datetime.strptime(text, form)
        except ValueError:
            pass
    raise SystemExit('not a date: ' + text)
keys = [key(t) for t in texts]
wanted = sorted(keys, reverse=direction < 0)
sys.exit(0 if keys == wanted else 'out of order: ' + repr(texts))
)";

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

class SortListTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kListDialog));
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 380), &m_host, kList));
        // The position 99 lies beyond the end, so each column goes behind those already there. The
        // numbers 0 to 4 used for the types below depend on this order.
        for (const wchar_t* title : {L"Name", L"Count", L"Length", L"Date", L"Done"})
            m_list.InsertColumn(99, title, 0, 80);
        // Column 0 gets no type here and sorts as text, the default.
        m_list.SetColumType(1, CSortListCtrl::dtInteger);
        m_list.SetColumType(2, CSortListCtrl::dtDouble);
        m_list.SetColumType(3, CSortListCtrl::dtDate);
        m_list.SetColumType(4, CSortListCtrl::dtCheck);
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_host.DestroyWindow();
    }
    // Appends rows; each needs at least one text, and columns without one stay empty.
    void AddRows(const std::vector<std::vector<std::wstring>>& rows) {
        for (const auto& texts : rows) {
            const int row = m_list.InsertItem(m_list.GetItemCount(), texts[0].c_str());
            for (std::size_t column = 1; column < texts.size(); ++column)
                m_list.SetItemText(row, static_cast<int>(column), texts[column].c_str());
            // The data holds the row's number at insertion, so a test can still tell which row it
            // is after a sort or a deletion.
            m_list.SetItemData(row, static_cast<DWORD_PTR>(row));
        }
    }
    std::vector<std::wstring> Column(int column) {
        std::vector<std::wstring> texts;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            texts.push_back(m_list.GetItemText(row, column).str());
        return texts;
    }
    HWND Header() { return m_list.GetHeaderCtrl()->m_hWnd; }
    int HeaderFormat(int column) {
        HDITEMW item;
        item.mask = HDI_FORMAT;
        m_list.GetHeaderCtrl()->GetItem(column, &item);
        // Keeps just the two arrow bits, so 0 means that the column shows no arrow.
        return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
    }
    // The script compares the keys and not the texts, so rows with equal keys may stand in any
    // order. The direction is 1 for ascending and -1 for descending.
    void ExpectOrdered(const char* kind, int column, int direction) {
        ExpectOracleAgrees(kOracle, {kind, std::to_string(direction)}, column);
    }
    // Here the whole texts break ties, so the expected order is unique, apart from identical
    // texts.
    void ExpectNaturalOrder(int column, int direction) {
        ExpectOracleAgrees(kNaturalOracle, {std::to_string(direction)}, column);
    }
    void ExpectOracleAgrees(const char* oracle, const std::vector<std::string>& arguments,
                            int column) {
        std::string input;
        // Every text ends with a line break, so an empty one still counts as a row; the script
        // drops the empty piece behind the last break.
        for (const std::wstring& text : Column(column)) input += platform::WideToUtf8(text) + "\n";
        std::vector<std::string> command{"/usr/bin/python3", "-c", oracle};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto result = kest::testing::RunProgram(command, std::chrono::seconds(30), input);
        // The script leaves with 0 if the order is right. Otherwise it exits with a message, which
        // Python writes to the error stream together with a nonzero code.
        EXPECT_EQ(result.exitCode, 0) << arguments[0] << ": " << result.errors;
    }

    ListHost m_host;
    CSortListCtrl m_list;
};

TEST_F(SortListTest, HeaderClicksSortAscendingThenDescendingAndMoveTheArrow) {
    AddRows({{L"b"}, {L"C"}, {L"a"}});
    platform::ui::ClickHeaderItem(Header(), 0);
    // Case is ignored: by character code the capital C would come first.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"a", L"b", L"C"}));
    // The down arrow stands for ascending order and the up arrow for descending.
    EXPECT_EQ(HeaderFormat(0), HDF_SORTDOWN);
    EXPECT_TRUE(m_list.IsSortAscending());
    EXPECT_EQ(m_host.askedColumn, 0);
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"C", L"b", L"a"}));
    EXPECT_EQ(HeaderFormat(0), HDF_SORTUP);
    platform::ui::ClickHeaderItem(Header(), 1);
    EXPECT_EQ(m_list.GetSortedColumn(), 1);
    EXPECT_TRUE(m_list.IsSortAscending());
    EXPECT_EQ(HeaderFormat(0), 0);
    EXPECT_EQ(HeaderFormat(1), HDF_SORTDOWN);
    platform::ui::ClickHeaderItem(Header(), 1, 1);
    // The three earlier clicks asked one question each; the last one, made with an extra argument
    // of 1, asked none.
    EXPECT_EQ(m_host.asked, 3);
}

TEST_F(SortListTest, AnOwnerThatDoesNotAnswerKeepsTheRowsButTheArrowMoves) {
    AddRows({{L"b"}, {L"a"}});
    m_host.answer = 0;
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"b", L"a"}));
    // The arrow shows the column clicked, even though the rows kept their order.
    EXPECT_EQ(HeaderFormat(0), HDF_SORTDOWN);
}

TEST_F(SortListTest, EveryColumnTypeSortsAsAnIndependentOrderSays) {
    // The values sit on the edges of each type. 99999999999 is cut to 2147483647 and ties with the
    // first row, while "abc" and "x" count as 0. The dates surround 30.12.1899, the zero of OLE
    // dates. Before it the time of day counts away from zero: 29.12.1899 06:00 is -1.25 and 18:00
    // is -1.75, so comparing these as plain numbers would put the evening before the morning.
    AddRows({{L"delta", L"2147483647", L"2.5", L"30.12.1899", L""},
             {L"Alpha", L"-2", L"1e3", L"29.12.1899 06:00", L""},
             {L"alpha", L"7", L"2.5", L"01.01.1800", L""},
             {L"Beta", L"abc", L"x", L"31.12.1899 12:00", L""},
             {L"gamma", L"-2147483647", L"-0.5", L"28.02.2024 23:59:59", L""},
             {L"ALPHA", L"99999999999", L"-1e-3", L"29.12.1899 18:00", L""},
             {L"beta", L"7", L"0", L"29.12.1899", L""}});
    const std::pair<int, const char*> columns[] = {
        {0, "text"}, {1, "integer"}, {2, "real"}, {3, "date"}};
    for (const auto& [column, kind] : columns) {
        platform::ui::ClickHeaderItem(Header(), column);
        ExpectOrdered(kind, column, 1);
        platform::ui::ClickHeaderItem(Header(), column);
        ExpectOrdered(kind, column, -1);
    }
}

TEST_F(SortListTest, NaturalOrderComparesRunsOfDigitsAsNumbers) {
    m_list.SetColumType(0, CSortListCtrl::dtNatural);
    // K2 and K02 have equal runs, so the whole texts decide and K02 comes first. K2-1 precedes K2a
    // because the minus has the lower code, and k1 follows all the capital K rows because case
    // counts here. The last number has twenty digits and does not fit into 64 bits, so its digits
    // cannot simply be converted to an integer.
    AddRows({{L"K10"},
             {L"K2"},
             {L"k1"},
             {L"K2a"},
             {L"10"},
             {L"9x"},
             {L"K02"},
             {L"Ø5"},
             {L"K2-1"},
             {L""},
             {L"K99999999999999999999"}});
    platform::ui::ClickHeaderItem(Header(), 0);
    ExpectNaturalOrder(0, 1);
    platform::ui::ClickHeaderItem(Header(), 0);
    ExpectNaturalOrder(0, -1);
    AddRows({{L"K7"}, {L"K7"}});
    const int last = m_list.GetItemCount() - 1;
    // Compare takes two row numbers and the list as its last argument. Only identical texts give 0
    // in natural order.
    EXPECT_EQ(CSortListCtrl::Compare(last - 1, last, reinterpret_cast<LPARAM>(&m_list)), 0);
}

TEST_F(SortListTest, EqualValuesCompareEqual) {
    AddRows({{L"abc", L"7", L"2.5", L"01.02.2020", L""},
             {L"ABC", L"7", L"2.50", L"01.02.2020", L""},
             {L"abc", L"x", L"1", L"no date", L""}});
    for (int column = 0; column < 4; ++column) {
        // Choosing the column directly, without a header click, lets Compare be called on known
        // rows.
        m_list.SetSortedColumn(column);
        EXPECT_EQ(CSortListCtrl::Compare(0, 1, reinterpret_cast<LPARAM>(&m_list)), 0) << column;
    }
    m_list.SetSortedColumn(3);
    // A text that is no date compares equal to a real date, here 01.02.2020.
    EXPECT_EQ(CSortListCtrl::Compare(0, 2, reinterpret_cast<LPARAM>(&m_list)), 0);
    m_list.SetSortedColumn(1);
    // Without a list to read from, the result is 0.
    EXPECT_EQ(CSortListCtrl::Compare(0, 1, 0), 0);
    m_list.SetColumType(1, CSortListCtrl::dtNone);
    // A column of type dtNone has no order, so even "7" and "x" compare equal.
    EXPECT_EQ(CSortListCtrl::Compare(0, 2, reinterpret_cast<LPARAM>(&m_list)), 0);
    // There is no column 7; asking for its type gives the text type.
    EXPECT_EQ(m_list.GetColumnType(7), CSortListCtrl::dtString);
}

TEST_F(SortListTest, CheckStatesSortAndTravelWithTheirRows) {
    m_list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    AddRows({{L"one"}, {L"two"}, {L"three"}});
    m_list.SetCheck(1);
    m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    // The id stays with the row while its index changes, so it can find the row again after the
    // sort.
    const UINT idOfTwo = m_list.MapIndexToID(1);
    platform::ui::ClickHeaderItem(Header(), 4);
    // The first click sorts ascending, and the second brings the checked row to the top. The
    // column has no texts here, so the check state alone decides.
    platform::ui::ClickHeaderItem(Header(), 4);
    EXPECT_EQ(m_list.GetItemText(0, 0), L"two");
    EXPECT_TRUE(m_list.GetCheck(0));
    EXPECT_EQ(m_list.GetItemData(0), 1u);
    EXPECT_EQ(m_list.MapIDToIndex(idOfTwo), 0);
    int selected = -1;
    // The count of selected rows is returned, and the index comes back through the argument.
    EXPECT_EQ(m_list.GetSelectedIndex(selected), 1);
    EXPECT_EQ(m_list.GetItemText(selected, 0), L"three");
}

TEST_F(SortListTest, ACustomComparerDecidesTheColumnsItClaims) {
    class ByLength : public ICustomComparer {
    public:
        bool IsCustomColumn(int column) const override { return column == 0; }
        // The comparer applies the direction itself by multiplying with order, which is what makes
        // the second click reverse the rows.
        int CompareTexts(const CString& a, const CString& b, short order) const override {
            return (a.GetLength() - b.GetLength()) * order;
        }
    } comparer;
    AddRows({{L"ccc"}, {L"a"}, {L"bb"}});
    m_list.SetComparer(&comparer);
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"a", L"bb", L"ccc"}));
    platform::ui::ClickHeaderItem(Header(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"ccc", L"bb", L"a"}));
}

TEST_F(SortListTest, AComparerThatContradictsItselfLeavesEveryRow) {
    class Contrary : public ICustomComparer {
    public:
        bool IsCustomColumn(int) const override { return true; }
        int CompareTexts(const CString&, const CString&, short) const override {
            // The answers run 0, 1, -1 and start over, whatever the texts are, so no order can
            // satisfy them. A sort that relies on a consistent comparison could run out of bounds
            // or lose rows here.
            return (++calls % 3) - 1;
        }
        // Mutable because CompareTexts is const but has to count its calls.
        mutable int calls = 0;
    } comparer;
    std::vector<std::vector<std::wstring>> rows;
    for (int i = 0; i < 50; ++i) rows.push_back({std::to_wstring(i)});
    AddRows(rows);
    m_list.SetComparer(&comparer);
    platform::ui::ClickHeaderItem(Header(), 0);
    auto texts = Column(0);
    // Both lists are sorted as texts before the comparison, so the order the list ended up with
    // does not matter, only that all fifty rows are still there once.
    std::sort(texts.begin(), texts.end());
    std::vector<std::wstring> expected;
    for (int i = 0; i < 50; ++i) expected.push_back(std::to_wstring(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
}

TEST_F(SortListTest, HiddenColumnsStayHidden) {
    m_list.SetMinColumnWidth(20);
    m_list.HideColumn(2);
    // Hiding beats the minimum width of 20. Dragging, double-clicking the divider and
    // SetColumnWidth leave the width at 0 as well, until ShowColumn ends the hiding.
    EXPECT_EQ(m_list.GetColumnWidth(2), 0);
    platform::ui::DragHeaderDivider(Header(), 2, 90);
    EXPECT_EQ(m_list.GetColumnWidth(2), 0);
    platform::ui::DoubleClickHeaderDivider(Header(), 2);
    EXPECT_EQ(m_list.GetColumnWidth(2), 0);
    m_list.SetColumnWidth(2, 50);
    EXPECT_EQ(m_list.GetColumnWidth(2), 0);
    m_list.ShowColumn(2, 10);
    // The requested 10 is raised to the minimum.
    EXPECT_EQ(m_list.GetColumnWidth(2), 20);
    platform::ui::DragHeaderDivider(Header(), 2, 90);
    EXPECT_EQ(m_list.GetColumnWidth(2), 90);
}

TEST_F(SortListTest, WithoutColumnSizingOnlyTheProgramSetsWidths) {
    m_list.SetMinColumnWidth(30);
    // Turns off sizing by the mouse; SetColumnWidth still works and still respects the minimum, so
    // 10 becomes 30.
    m_list.SetColSizing(false);
    platform::ui::DragHeaderDivider(Header(), 0, 150);
    EXPECT_EQ(m_list.GetColumnWidth(0), 80);
    platform::ui::DoubleClickHeaderDivider(Header(), 0);
    EXPECT_EQ(m_list.GetColumnWidth(0), 80);
    m_list.SetColumnWidth(0, 10);
    EXPECT_EQ(m_list.GetColumnWidth(0), 30);
    m_list.SetColumnWidth(0, 120);
    EXPECT_EQ(m_list.GetColumnWidth(0), 120);
}

TEST_F(SortListTest, DeletingARowSelectsItsNeighbour) {
    AddRows({{L"a"}, {L"b"}, {L"c"}});
    EXPECT_TRUE(m_list.DeleteItem(2));
    int selected = -1;
    // Row 2 was the last one, so the selection goes to the row before it, now the last.
    EXPECT_EQ(m_list.GetSelectedIndex(selected), 1);
    EXPECT_EQ(selected, 1);
    m_list.DeleteItem(0);
    m_list.DeleteItem(0);
    EXPECT_EQ(m_list.GetItemCount(), 0);
    EXPECT_EQ(m_list.GetSelectedIndex(selected), 0);
    // An empty list has no neighbour to select, and the index is reported as -1.
    EXPECT_EQ(selected, -1);
}

TEST_F(SortListTest, DeletingTheSelectedRowsTellsTheirDataAndWhereTheyWere) {
    std::vector<std::vector<std::wstring>> rows(8, std::vector<std::wstring>{L"row"});
    AddRows(rows);
    // The 99 tells two cases apart: with nothing selected the vector stays untouched, and after a
    // real deletion its old content is replaced.
    std::vector<std::int32_t> data{99};
    EXPECT_EQ(m_list.DeleteAllSelectedItems(&data), -1);
    EXPECT_EQ(data, (std::vector<std::int32_t>{99}));
    m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    m_list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    // The result is where the last deleted row stood once the one above it was gone: row 5 had
    // moved up to 4 when row 2 was removed.
    EXPECT_EQ(m_list.DeleteAllSelectedItems(&data), 4);
    // The data still equals the row numbers at insertion, so it names the deleted rows 2 and 5.
    EXPECT_EQ(data, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(m_list.GetItemCount(), 6);
    m_list.SelectAll();
    EXPECT_EQ(m_list.GetSelectedCount(), 6u);
    EXPECT_EQ(m_list.DeleteAllSelectedItems(nullptr), -1);  // the list is empty now
    EXPECT_EQ(m_list.GetItemCount(), 0);
}

}  // namespace
}  // namespace kest::controls
