// The mark editor in the test program, where the table can be read and its header clicked:
// the rows' texts and pictures, an edit after a sort reaching the mark of its row, the offsets
// along picked segments, and a group edit that leaves the full levels of its marks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/controls/ListCtrl.h"
#include "warmline/plan-traces/mark/MarkEditorDlg.h"
#include "warmline/plan-traces/mark/MarkIds.h"
#include "warmline/plan-traces/tests/EditorRuns.h"
#include "warmline/plan-traces/tests/MarkTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using marktest::Record;
using platform::DialogAnswer;

// The editor whose table is read, and may be touched, once it stands.
class WatchedEditor : public wl::plan::CMarkEditorDlg {
public:
    using CMarkEditorDlg::CMarkEditorDlg;
    // Called once from OnInitDialog, after the base class has set the dialog up; left empty, it is
    // skipped.
    std::function<void(CListCtrl&)> atStart;
    // One entry per table row in the order shown at closing, each holding the cell texts by
    // column. Read appends and nothing clears it, so an editor object serves a single run.
    std::vector<std::vector<std::wstring>> rows;
    // Parallel to rows: the picture index of each row, 0 for a project mark and 1 for a natural
    // one.
    std::vector<int> images;

protected:
    BOOL OnInitDialog() override {
        // The base class goes first because atStart receives the list object, which can be looked
        // up only once the dialog has its controls.
        const BOOL shown = CMarkEditorDlg::OnInitDialog();
        if (atStart) atStart(List());
        return shown;
    }
    void OnCancel() override {
        // The table is read before the base class ends the dialog; once DoModal has returned, the
        // window and its rows are gone.
        Read();
        CMarkEditorDlg::OnCancel();
    }
    void OnOK() override {
        Read();
        CMarkEditorDlg::OnOK();
    }

private:
    CListCtrl& List() {
        // FromHandlePermanent gives back only an object already attached to the window and never
        // makes a temporary CWnd, which could not be cast to CListCtrl. The dialog therefore has
        // to keep its own list object attached to this control.
        return *dynamic_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(GetDlgItem(IDC_MARK_EDITOR_ROWS)->GetSafeHwnd()));
    }
    void Read() {
        CListCtrl& list = List();
        // Counted at closing, because the width varies: five columns normally, a sixth with the
        // offset once segments have been picked.
        const int columns = list.GetHeaderCtrl()->GetItemCount();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            std::vector<std::wstring>& cells = rows.emplace_back();
            for (int column = 0; column < columns; ++column)
                cells.push_back(list.GetItemText(row, column).str());
            LVITEMW item;
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            list.GetItem(&item);
            images.push_back(item.iImage);
        }
    }
};

class MarkEditor : public marktest::MarkDrawing {
protected:
    // The interaction object is shared by the whole program, so it is reset on both sides of a
    // test and queued answers cannot pass from one test to the next.
    MarkEditor() { platform::Interaction::instance().Reset(); }
    ~MarkEditor() override { platform::Interaction::instance().Reset(); }

    // The answers have to be queued first: DoModal does not return until the dialog has ended, so
    // nothing could be supplied after it starts.
    static INT_PTR Run(WatchedEditor& editor, const editortest::Input& input) {
        editortest::Queue(input);
        return editor.DoModal();
    }

    // Creation order gives the marks the indexes 0, 1 and 2 that Level takes. The second is the
    // only natural one, has the lowest level and carries more decimals than the table shows. A
    // failed ASSERT leaves only this helper, not the calling test.
    void ThreeMarks() {
        ASSERT_NE(Create(Record(1, 2, 30.0, L"Сад")), nullptr);
        ASSERT_NE(Create(Record(3.5, 0, 12.34567, L"Земля", dtm::CGroundMark::Natural)), nullptr);
        ASSERT_NE(Create(Record(8, 0, 20.0, L"Проект")), nullptr);
    }

    // Takes the place in the collection, which a sort of the table does not change, and reads the
    // stored number rather than the cell text.
    double Level(std::size_t index) { return Marks().GetObjects()[index]->GetInfo().GetMark(); }
};

TEST_F(MarkEditor, RowsShowTypeGroupPlaceAndTheLevelWithTheOptionsDecimals) {
    ThreeMarks();
    WatchedEditor editor(Marks(), draft->GetTraceCollection());
    EXPECT_EQ(Run(editor, {DialogAnswer(L"Cancel")}), IDCANCEL);
    // Rows follow creation order, and 12.34567 is shown as 12.346 with the fixture's 3 decimals.
    EXPECT_EQ(editor.rows, (std::vector<std::vector<std::wstring>>{
                               {L"Проектная", L"Сад", L"1.000", L"2.000", L"30.000"},
                               {L"Натурная", L"Земля", L"3.500", L"0.000", L"12.346"},
                               {L"Проектная", L"Проект", L"8.000", L"0.000", L"20.000"}}));
    EXPECT_EQ(editor.images, (std::vector<int>{0, 1, 0}));
}

TEST_F(MarkEditor, AnEditAfterASortReachesTheMarkOfItsRow) {
    ThreeMarks();
    WatchedEditor editor(Marks(), draft->GetTraceCollection());
    // Sorted by level, the first row is the natural mark.
    editor.atStart = [](CListCtrl& list) {
        // Columns count from zero, so 4 is the level. One click sorts upwards: 12.34567, 20, 30.
        platform::ui::ClickHeaderItem(list.GetHeaderCtrl()->GetSafeHwnd(), 4);
    };
    // Rows are picked by a number counted from one, so #1 is the natural mark after the sort. F2
    // opens the cell's edit control inside the list, and the level is typed with a decimal comma.
    EXPECT_EQ(Run(editor, {DialogAnswer(L"OK", {{L"203", L"#1"},
                                                {L"203", L"{F2}"},
                                                {L"203/65478", L"5,5"},
                                                {L"203/65478", L"{Enter}"}})}),
              IDOK);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    ASSERT_EQ(editor.rows.size(), 3u);
    EXPECT_EQ(editor.rows[0][1], L"Земля");
    // The edited cell reads 5.5, not 5.500 as a freshly filled row would.
    EXPECT_EQ(editor.rows[0][4], L"5.5");
    // Table row 0 stands for mark 1 here. If the row number were taken as the mark's index, this
    // level would become 5.5 instead.
    EXPECT_EQ(Level(0), 30.0);
    EXPECT_DOUBLE_EQ(Level(1), 5.5);
    EXPECT_EQ(Level(2), 20.0);
}

TEST_F(MarkEditor, AGroupEditKeepsTheFullLevelOfItsMarks) {
    ThreeMarks();
    WatchedEditor editor(Marks(), draft->GetTraceCollection());
    // Without a sort the rows match the marks: #2 is mark 1, and Shift+Down adds mark 2. The
    // second answer goes to the group dialog that 201 opens, the third closes the editor.
    EXPECT_EQ(Run(editor, {DialogAnswer(L"201", {{L"203", L"#2"}, {L"203", L"{Shift+Down}"}}),
                           DialogAnswer(L"OK", {{L"174", L"Общая"}}), DialogAnswer(L"OK")}),
              IDOK);
    EXPECT_EQ(Marks().GetObjects()[1]->GetInfo().GetSurface(), L"Общая");
    EXPECT_EQ(Marks().GetObjects()[2]->GetInfo().GetSurface(), L"Общая");
    EXPECT_EQ(Marks().GetObjects()[0]->GetInfo().GetSurface(), L"Сад");
    // Compared exactly: a level taken back from its cell would have become 12.346.
    EXPECT_EQ(Level(1), 12.34567);
}

TEST_F(MarkEditor, MarksOfPickedSegmentsShowTheirOffsetInMetresListedOnce) {
    // The segments meet at (10, 0), so the first mark lies on both. It is listed once with its
    // offset on the first segment, 10 units or 5.00 m, not 0.00. The mark at (10, 6) is measured
    // from the start of its own segment, 6 units or 3.00 m, not 16 units along both.
    editortest::AddSegment(*draft, 0, 0, 10, 0);
    editortest::AddSegment(*draft, 10, 0, 10, 10);
    ASSERT_NE(Create(Record(10, 0, 30.0, L"Стык")), nullptr);
    ASSERT_NE(Create(Record(4, 0, 20.0, L"Начало")), nullptr);
    ASSERT_NE(Create(Record(10, 6, 40.0, L"Поворот")), nullptr);
    ASSERT_NE(Create(Record(50, 50, 50.0, L"Вне")), nullptr);
    WatchedEditor editor(Marks(), draft->GetTraceCollection());
    // Picked where no mark's block lies over them.
    EXPECT_EQ(Run(editor, {DialogAnswer(L"204"), std::wstring(L"1,0"), std::wstring(L"10,3"),
                           std::wstring(L""), DialogAnswer(L"Cancel")}),
              IDCANCEL);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    // At 1:500 a drawing unit is half a metre.
    EXPECT_EQ(editor.rows,
              (std::vector<std::vector<std::wstring>>{
                  {L"Проектная", L"Стык", L"10.000", L"0.000", L"30.000", L"5.00 м"},
                  {L"Проектная", L"Начало", L"4.000", L"0.000", L"20.000", L"2.00 м"},
                  {L"Проектная", L"Поворот", L"10.000", L"6.000", L"40.000", L"3.00 м"}}));
}

TEST_F(MarkEditor, PickedSegmentsWithoutMarksLeaveTheTableEmpty) {
    editortest::AddSegment(*draft, 0, 0, 10, 0);
    ASSERT_NE(Create(Record(50, 50, 50.0, L"Вне")), nullptr);
    WatchedEditor editor(Marks(), draft->GetTraceCollection());
    EXPECT_EQ(Run(editor, {DialogAnswer(L"204"), std::wstring(L"5,0"), std::wstring(L""),
                           DialogAnswer(L"Cancel")}),
              IDCANCEL);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    // An empty pick result stays a filter and does not bring the full list back. The IDCANCEL
    // above shows that OnCancel, and with it Read, did run.
    EXPECT_TRUE(editor.rows.empty());
}

}  // namespace
