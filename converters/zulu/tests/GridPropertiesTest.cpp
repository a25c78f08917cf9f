/*
 * Drives the property rows through a real grid in a real window, because values are committed,
 * cancelled or dropped by the grid's in-place editor. The fixture creates the dialog and then the
 * grid inside it; each test adds rows, edits them through StartEdit or Edit, and checks what the
 * row and any bound string hold afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/tests/resource.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

using zuluRunner::CIntegerProperty;
using zuluRunner::CMFCPropertyGridEnumProperty;
using zuluRunner::CStringProperty;

class GridRowsTest : public ::testing::Test {
protected:
    // The grid needs an existing parent window, so the frame comes first; TearDown goes the other
    // way round.
    void SetUp() override {
        ASSERT_TRUE(m_frame.Create(kFrame));
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        ASSERT_TRUE(m_grid->Create(WS_VISIBLE, CRect(0, 0, 280, 180), &m_frame, 7001));
    }
    void TearDown() override {
        DestroyGrid();
        m_frame.DestroyWindow();
    }
    // May run twice: some tests destroy the grid themselves and TearDown calls this again, finding
    // null. The window goes before the object that wraps it.
    void DestroyGrid() {
        if (m_grid == nullptr) return;
        m_grid->DestroyWindow();
        m_grid.reset();
    }
    // The grid owns the row from here on, so the returned pointer is valid only while the grid
    // lives. Returning the row's own type spares the tests a cast.
    template <class Row>
    Row* Add(Row* row) {
        m_grid->AddProperty(row);
        return row;
    }
    // Opens the row's editor, puts the text in it as a user would, and leaves it open.
    void StartEdit(CMFCPropertyGridProperty* row, const wchar_t* text) {
        ASSERT_TRUE(m_grid->EditItem(row));
        ASSERT_NE(row->GetInPlaceWnd(), nullptr);
        row->GetInPlaceWnd()->SetWindowText(text);
    }
    // EndEditItem(TRUE) commits the text, while FALSE would discard it. Fatal assertions return
    // from the function they stand in, so these helpers have to return void.
    void Edit(CMFCPropertyGridProperty* row, const wchar_t* text) {
        StartEdit(row, text);
        ASSERT_TRUE(m_grid->EndEditItem(TRUE));
    }
    static std::vector<std::wstring> Options(const CMFCPropertyGridProperty* row) {
        std::vector<std::wstring> options;
        for (int i = 0; i < row->GetOptionCount(); ++i) options.emplace_back(row->GetOption(i));
        return options;
    }

    static constexpr UINT kFrame = IDD_ROWS_FRAME;
    CDialog m_frame;
    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
};

// The row starts with value 2 before any option exists and finds its text once the options are
// added. Typing a listed text moves the value to 1, and the lower-case spelling leaves it there.
TEST_F(GridRowsTest, EnumerationShowsTheChosenValuesTextAndTakesAChoice) {
    auto* row = Add(new CMFCPropertyGridEnumProperty(L"Режим", L"Режим работы", 2));
    row->AddEnumOption(L"Включен", 1);
    row->AddEnumOption(L"Отключен", 2);
    EXPECT_EQ(row->FormatProperty(), CString(L"Отключен"));
    Edit(row, L"Включен");
    EXPECT_EQ(row->GetData(), 1u);
    EXPECT_EQ(row->FormatProperty(), CString(L"Включен"));
    Edit(row, L"включен");
    EXPECT_EQ(row->GetData(), 1u);
}

// Showing a value without a choice must not enter one, or the choice added later is lost.
TEST_F(GridRowsTest, EnumerationWithoutAChoiceForItsValueShowsNothingAndTakesOneLater) {
    auto* row = Add(new CMFCPropertyGridEnumProperty(L"Тип", L"", 5));
    row->AddEnumOption(L"A", 1);
    EXPECT_EQ(row->FormatProperty(), CString());
    row->AddEnumOption(L"Пять", 5);
    EXPECT_EQ(row->FormatProperty(), CString(L"Пять"));
}

// Text and value need not pair one to one. With A=3, B=3 and A=4, the list shows A and B once
// each, value 3 displays its first text A, and choosing A gives 4, the highest value under that
// text. A text not in the list leaves the 4 in place.
TEST_F(GridRowsTest, EnumerationKeepsFirstTextsListsTextsOnceAndTheHighestValueWins) {
    auto* row = Add(new CMFCPropertyGridEnumProperty(L"Тип", L"", 0));
    row->AddEnumOption(L"A", 3);
    row->AddEnumOption(L"B", 3);
    EXPECT_EQ(Options(row), (std::vector<std::wstring>{L"A", L"B"}));
    row->AddEnumOption(L"A", 4);
    EXPECT_EQ(Options(row), (std::vector<std::wstring>{L"A", L"B"}));
    long chosen = 3;
    row->SetData(static_cast<DWORD_PTR>(chosen));
    EXPECT_EQ(row->FormatProperty(), CString(L"A"));
    Edit(row, L"A");
    EXPECT_EQ(row->GetData(), 4u);
    Edit(row, L"нет такого");
    EXPECT_EQ(row->GetData(), 4u);
}

// The row uses its label as the description too, and its variant is VT_I4, so an integer row does
// not pass for a real or text one in code that looks at the type.
TEST_F(GridRowsTest, IntegerRowHoldsItsValue) {
    auto* row = Add(new CIntegerProperty(L"Число", -5));
    EXPECT_EQ(row->GetInteger(), -5);
    EXPECT_EQ(CString(row->GetDescription()), CString(L"Число"));
    EXPECT_EQ(row->GetValue().vt, VT_I4);
    Edit(row, L"17");
    EXPECT_EQ(row->GetInteger(), 17);
}

TEST_F(GridRowsTest, TextRowWritesTheEditedTextBack) {
    CString bound = L"abc";
    auto* row = Add(new CStringProperty(L"Имя", L"", &bound));
    EXPECT_EQ(row->FormatProperty(), CString(L"abc"));
    Edit(row, L"xyz");
    EXPECT_EQ(bound, CString(L"xyz"));
    // With automatic update off, a committed edit still changes the row but no longer reaches the
    // bound string.
    row->AllowAutoUpdateValue(false);
    Edit(row, L"uvw");
    EXPECT_EQ(bound, CString(L"xyz"));
    EXPECT_EQ(row->FormatProperty(), CString(L"uvw"));

    // A null binding is allowed: the row starts empty and keeps its edited text to itself.
    auto* unbound = Add(new CStringProperty(L"Пусто", L"", nullptr));
    EXPECT_EQ(unbound->FormatProperty(), CString());
    Edit(unbound, L"q");
    EXPECT_EQ(unbound->FormatProperty(), CString(L"q"));
}

TEST_F(GridRowsTest, CancelledEditLeavesTheBoundText) {
    CString bound = L"abc";
    auto* row = Add(new CStringProperty(L"Имя", L"", &bound));
    StartEdit(row, L"xyz");
    ASSERT_TRUE(m_grid->EndEditItem(FALSE));
    EXPECT_EQ(bound, CString(L"abc"));
}

// Closing the grid must drop an open edit instead of committing it. The string behind the edited
// row is already freed, so a late commit would write through a dangling pointer. The second row
// shows that a bound text without an open editor is not rewritten either.
TEST_F(GridRowsTest, GridDestroyedMidEditLeavesTheBoundTextAlone) {
    CString alive = L"abc";
    Add(new CStringProperty(L"Жив", L"", &alive));
    auto gone = std::make_unique<CString>(L"def");
    auto* row = Add(new CStringProperty(L"Ушел", L"", gone.get()));
    StartEdit(row, L"xyz");
    // The dialog's texts may go before its grid does.
    gone.reset();
    DestroyGrid();
    EXPECT_EQ(alive, CString(L"abc"));
}

// Here the string outlives the grid, so a commit during destruction would show up as "xyz" instead
// of as a write to freed memory.
TEST_F(GridRowsTest, GridDestroyedMidEditOfALiveTextChangesNothing) {
    CString bound = L"abc";
    auto* row = Add(new CStringProperty(L"Имя", L"", &bound));
    StartEdit(row, L"xyz");
    DestroyGrid();
    EXPECT_EQ(bound, CString(L"abc"));
}

}  // namespace
