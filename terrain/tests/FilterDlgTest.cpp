/*
 * Drives the mark filter dialog through its real controls, by their numeric ids, and checks the
 * list, the messages and what is handed back. The fixture owns the marks, the layer name and the
 * two layer records; a test fills them first and then calls Open, which builds the dialog over
 * them. Deleting rows and pressing OK change the fixture's own marks and layer, so results are
 * read there, while Column reads the text as the list shows it. Prompts and messages pass through
 * one shared Interaction object, which is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Face.h"
#include "platform/db/entities/Point.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/Styles.h"
#include "terrain/dialogs/DtmResources.h"
#include "terrain/dialogs/FilterDlg.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace {

using dtm::FoundMark;

// The object id stays null, as for a mark that has no entity in the drawing.
FoundMark Mark(double x, double y, double z, const wchar_t* text = L"") {
    return FoundMark{AcDbObjectId(), AcGePoint3d(x, y, z), text};
}

// The filter dialog shown modeless over marks, driven control by control as the answers
// drive it.
class FilterDialog : public dbtest::DrawingTest {
protected:
    FilterDialog() {
        // Set before a dialog exists, because the expected messages and captions below are the
        // Russian ones. The destructor puts English back for the tests that follow.
        languagePack::InitDTMLanguage(languagePack::Localization::Russian);
        platform::Interaction::instance().Reset();
        existing.layer = L"РЕЛЬЕФ";
        design.layer = L"ПРОЕКТ";
    }
    ~FilterDialog() override {
        // A window still open is destroyed while its C++ object is alive. A dialog that has closed
        // itself has a null m_hWnd and is passed over.
        if (dialog != nullptr && dialog->m_hWnd != nullptr) dialog->DestroyWindow();
        platform::Interaction::instance().Reset();
        languagePack::InitDTMLanguage(languagePack::Localization::English);
    }

    void Open() {
        dialog = std::make_unique<dtm::CFilterDlg>(marks, layer, existing, design);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on without a window.
        ASSERT_TRUE(dialog->Create(IDD_MARK_FILTER));
    }
    void Set(const std::wstring& control, const std::wstring& value) {
        ASSERT_EQ(platform::ui::SetNamedControl(dialog->m_hWnd, control, value), L"");
    }
    void Press(const std::wstring& button) {
        ASSERT_EQ(platform::ui::PressAnswerButton(dialog->m_hWnd, button), L"");
    }
    CListCtrl& List() {
        // The cast to a reference throws if control 1015 is not a list, where a pointer cast would
        // hand on a null.
        return dynamic_cast<CListCtrl&>(*CWnd::FromHandle(::GetDlgItem(dialog->m_hWnd, 1015)));
    }
    std::vector<std::wstring> Column(int column) {
        std::vector<std::wstring> texts;
        for (int row = 0; row < List().GetItemCount(); ++row)
            texts.push_back(List().GetItemText(row, column).GetString());
        return texts;
    }
    // Unrounded elevations in the order of the vector, which tells apart marks that the list shows
    // with the same three decimals.
    std::vector<double> Values() const {
        std::vector<double> values;
        for (const FoundMark& mark : marks) values.push_back(mark.point.z);
        return values;
    }
    std::wstring LastMessage() const {
        const auto shown = platform::Interaction::instance().ShownMessages();
        return shown.empty() ? L"" : shown.back().text;
    }
    int ModelSpaceCount() {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        AcDbBlockTableRecordIterator* raw = nullptr;
        space->newIterator(raw);
        // The iterator belongs to the caller. Declared after space, it is destroyed first, while
        // the block table record is still open; the record then closes on return, so that a
        // preview can open model space for writing.
        const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
        int count = 0;
        for (; !walk->done(); walk->step()) ++count;
        return count;
    }

    // Members are destroyed in reverse order: the dialog, declared last, goes before the marks,
    // layer and records it was built over, and these resources go last.
    const dtm::DtmResources resources;
    std::vector<FoundMark> marks;
    // Differs from both records' layers, so a test can see that the dialog has overwritten it.
    CString layer = L"прежний";
    CEntOptItem existing;
    CEntOptItem design;
    std::unique_ptr<dtm::CFilterDlg> dialog;
};

TEST_F(FilterDialog, OpensWithEveryMarkNumberedByItsIndexAndTheLayerThatSortsLast) {
    marks = {Mark(1, 2, 3.25, L"3,25"), Mark(4, 5, 6, L"6 м")};
    Open();
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"1", L"2"}));
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"1.000", L"4.000"}));
    EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"3.250", L"6.000"}));
    // The text column keeps the mark's own spelling, "3,25" or "6 м", while the elevation column
    // formats the number.
    EXPECT_EQ(Column(4), (std::vector<std::wstring>{L"3,25", L"6 м"}));
    CString chosen;
    dialog->GetDlgItem(1002)->GetWindowText(chosen);
    EXPECT_EQ(chosen, L"РЕЛЬЕФ");
    EXPECT_EQ(List().GetHeaderCtrl()->GetItemCount(), 5);
}

// 10.0004 shows as 10.000 but lies above an upper bound of 10.000; 9.9996 lies below a
// lower one. Values within 1e-6 of each other are offered once.
TEST_F(FilterDialog, BoundsAreTheValuesAndTheFilterKeepsWhatLiesBetweenThem) {
    marks = {Mark(0, 0, 11), Mark(1, 0, 10.0004), Mark(2, 0, 9.9996), Mark(3, 0, 10),
             Mark(4, 0, 10.0000004)};
    Open();
    // Five marks give four entries: 9.9996, 10, 10.0004 and 11. The values 10 and 10.0000004 are
    // 4e-7 apart and share one.
    EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog->m_hWnd, 1003), CB_GETCOUNT, 0, 0), 4);
    Set(L"1003", L"10.000");
    EXPECT_EQ(List().GetItemCount(), 5) << "the filter is off";
    Set(L"1012", L"1");
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"0.000", L"1.000", L"3.000", L"4.000"}))
        << "from 10.000: 9.9996 lies below it";
    Set(L"1003", L"11.000");
    Set(L"1004", L"10.000");
    EXPECT_EQ(List().GetItemCount(), 0) << "a lower bound above the upper lists nothing";
    // From 10 to 10 leaves the marks 10 and 10.0000004. They are numbered 1 and 2 although they
    // stand fourth and fifth among the marks.
    Set(L"1003", L"10.000");
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"1", L"2"})) << "numbered in list order";
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"3.000", L"4.000"}))
        << "10.0004 lies above 10.000";
    Set(L"1012", L"0");
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
}

struct DeleteCase {
    const char* name;
    int rows;
    std::wstring selected;
    std::vector<double> left;
    // Counts from 0, while selected counts from 1: deleting "#3" of five frees index 2, and the
    // former fourth row moves into it. -1 stands for no selection.
    int nextSelected;
};

class FilterDelete : public FilterDialog, public ::testing::WithParamInterface<DeleteCase> {};

// The row after the last deleted one is selected, or the new last row.
TEST_P(FilterDelete, ErasesTheRowsMarksAndSelectsTheNextRow) {
    // Elevations run from 1, so each equals its row's number and the values left name the rows
    // that survived.
    for (int i = 0; i < GetParam().rows; ++i) marks.push_back(Mark(i, 0, i + 1));
    Open();
    Set(L"1015", GetParam().selected);
    Press(L"1007");
    EXPECT_EQ(Values(), GetParam().left);
    // Searching from -1 starts at the first row, and the call itself returns -1 when no row is
    // selected, as OnlyRow expects.
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), GetParam().nextSelected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FilterDelete,
                         ::testing::Values(DeleteCase{"Middle", 5, L"#3", {1, 2, 4, 5}, 2},
                                           DeleteCase{"Last", 5, L"#5", {1, 2, 3, 4}, 3},
                                           DeleteCase{"First", 3, L"#1", {2, 3}, 0},
                                           DeleteCase{"OnlyRow", 1, L"#1", {}, -1}),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) {
                             // The names become part of the test names, so they have to be unique
                             // and hold only letters, digits or underscores.
                             return info.param.name;
                         });

TEST_F(FilterDialog, DeleteWithoutASelectionWarns) {
    marks = {Mark(0, 0, 1), Mark(1, 0, 2), Mark(2, 0, 3)};
    Open();
    Press(L"1007");
    EXPECT_EQ(LastMessage(), L"Выберите точку для удаления!");
    EXPECT_EQ(marks.size(), 3U);
}

// Two marks alike to three decimals: the row's own mark goes, not the first alike.
TEST_F(FilterDialog, DeleteTakesTheMarkOfTheRowAmongMarksThatLookAlike) {
    // Both 10.0001 and 10.0002 show as 10.000 with the same place and text, so only the unrounded
    // values reveal which mark went.
    marks = {Mark(5, 5, 10.0001, L"10"), Mark(5, 5, 10.0002, L"10"), Mark(6, 6, 7)};
    Open();
    Set(L"1015", L"#2");
    Press(L"1007");
    EXPECT_EQ(Values(), (std::vector<double>{10.0001, 7}));
}

TEST_F(FilterDialog, OkHandsBackTheListedMarksInTheOrderOfASortedColumn) {
    marks = {Mark(0, 0, 3), Mark(1, 0, 1), Mark(2, 0, 2), Mark(3, 0, 5)};
    Open();
    // Header item 3 is the elevation column. The first click sorts it upwards, and OK then
    // reorders the marks themselves, from 3, 1, 2, 5 to 1, 2, 3, 5.
    platform::ui::ClickHeaderItem(List().GetHeaderCtrl()->m_hWnd, 3);
    Set(L"1002", L"Новый слой");
    Press(L"OK");
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3, 5}));
    EXPECT_EQ(layer, L"Новый слой");
}

TEST_F(FilterDialog, OkWithFewerThanThreeRowsIsRefusedButWritesTheLayer) {
    marks = {Mark(0, 0, 1), Mark(1, 0, 2)};
    Open();
    Press(L"OK");
    EXPECT_EQ(LastMessage(), L"Не достаточно точек для построения триангуляции!");
    EXPECT_TRUE(dialog->IsWindowVisible());
    // The layer is written before the refusal takes effect, so a changed layer does not tell a
    // caller that the dialog was accepted.
    EXPECT_EQ(layer, L"РЕЛЬЕФ");
    EXPECT_EQ(marks.size(), 2U);
}

TEST_F(FilterDialog, BothRecordsOnOneLayerGiveItTwice) {
    design.layer = existing.layer;
    marks = {Mark(0, 0, 1)};
    Open();
    EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog->m_hWnd, 1002), CB_GETCOUNT, 0, 0), 2);
}

TEST_F(FilterDialog, ThePreviewDrawsTheModelWhileTheUserLooksAndLeavesNoFace) {
    marks = {Mark(0, 0, 1), Mark(10, 0, 2), Mark(0, 10, 3), Mark(10, 10, 4)};
    Open();
    // Queued before the button is pressed, because the preview asks its prompt while Press is
    // still running.
    platform::Interaction::instance().QueuePromptAnswer(L"5,5");
    const int before = ModelSpaceCount();
    Press(L"1006");
    EXPECT_EQ(ModelSpaceCount(), before) << "the faces are erased after the look";
    EXPECT_TRUE(dialog->IsWindowVisible());
    // An unchanged entity count would also result if no preview had run; the recorded prompt shows
    // that it stopped for a look.
    EXPECT_FALSE(platform::Interaction::instance().ShownPrompts().empty());
}

TEST_F(FilterDialog, ThePreviewRefusesFewerThanThreeRows) {
    marks = {Mark(0, 0, 1), Mark(10, 0, 2)};
    Open();
    Press(L"1006");
    EXPECT_EQ(LastMessage(), L"Не достаточно точек для построения триангуляции!");
}

// A double click on a row shows the row's own object (the dialog steps aside for a look);
// a mark read from a file has none to show.
TEST_F(FilterDialog, ADoubleClickLooksAtTheObjectOfTheRowUnderTheMouse) {
    const AcDbObjectId point = add(new AcDbPoint(AcGePoint3d(5, 5, 10)));
    marks = {Mark(0, 0, 1), FoundMark{point, AcGePoint3d(5, 5, 10), L"10"}};
    Open();
    CRect row;
    for (const int index : {0, 1}) {
        platform::Interaction::instance().QueuePromptAnswer(L"5,5");
        List().GetItemRect(index, &row, LVIR_BOUNDS);
        List().SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(row.left + 2, row.top + 2));
        // The expected count equals the row index: row 0 has a null id and asks nothing, so there
        // are 0 prompts after it, and row 1 adds the first.
        EXPECT_EQ(platform::Interaction::instance().ShownPrompts().size(),
                  static_cast<std::size_t>(index))
            << "row " << index;
    }
    EXPECT_TRUE(dialog->IsWindowVisible());
}

TEST_F(FilterDialog, GrowingTheDialogStretchesTheListAndMovesTheButtonsByTheirShare) {
    marks = {Mark(0, 0, 1)};
    Open();
    // Window rectangles come in screen coordinates; turned into client ones, they can be compared
    // before and after the resize.
    auto place = [this](int id) {
        CRect rect;
        dialog->GetDlgItem(id)->GetWindowRect(&rect);
        dialog->ScreenToClient(&rect);
        return rect;
    };
    const CRect list = place(1015), ok = place(IDOK), line = place(1013), view = place(1001),
                layer = place(1002), lower = place(1003);
    CRect window;
    dialog->GetWindowRect(&window);
    // The flags make the call ignore the position 0, 0 and the null window, so only the size
    // changes.
    dialog->SetWindowPos(nullptr, 0, 0, window.Width() + 100, window.Height() + 60,
                         SWP_NOMOVE | SWP_NOZORDER);
    auto moved = [](CRect rect, int dx, int dy) {
        rect.OffsetRect(dx, dy);
        return rect;
    };
    EXPECT_EQ(place(1015), CRect(list.left, list.top, list.right + 100, list.bottom + 60));
    EXPECT_EQ(place(1002), CRect(layer.left, layer.top, layer.right + 100, layer.bottom));
    EXPECT_EQ(place(IDOK), moved(ok, 100, 60));
    // Moves by half of the 100 added units of width and by none of the height.
    EXPECT_EQ(place(1013), moved(line, 50, 0));
    EXPECT_EQ(place(1001), moved(view, 0, 60));
    EXPECT_EQ(place(1003), lower) << "the bounds stay";
}

TEST_F(FilterDialog, TheBitmapButtonsLoadTheirPicturesAndTheToggleItsIcons) {
    marks = {Mark(0, 0, 1)};
    Open();
    // FromHandlePermanent finds only a window that has a C++ object attached. A null here would
    // mean that the dialog left the button a plain one, which FromHandle would hide behind a
    // temporary wrapper.
    auto* remove = dynamic_cast<CAdUiBitmapButton*>(
        CWnd::FromHandlePermanent(::GetDlgItem(dialog->m_hWnd, 1007)));
    ASSERT_NE(remove, nullptr);
    EXPECT_NE(remove->GetBitmap(), nullptr);
    EXPECT_EQ(remove->GetToolTipText(), L"Удалить");
    CButton& toggle = dynamic_cast<CButton&>(*CWnd::FromHandle(::GetDlgItem(dialog->m_hWnd, 1012)));
    const HICON apply = toggle.GetIcon();
    EXPECT_NE(apply, nullptr);
    Set(L"1012", L"1");
    EXPECT_NE(toggle.GetIcon(), apply);
    CString text;
    toggle.GetWindowText(text);
    EXPECT_EQ(text, L"Cбросить фильтр");
}

}  // namespace
