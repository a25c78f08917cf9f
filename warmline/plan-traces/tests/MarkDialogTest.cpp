// The elevation mark's properties dialog answered as a user would: what a new record and
// several marks show, what OK writes and Cancel keeps, the range it refuses, and the edit of a
// double-clicked mark.

#include <numbers>
#include <optional>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/RadioButtons.h"
#include "warmline/plan-traces/mark/MarkIds.h"
#include "warmline/plan-traces/mark/MarkPointDlg.h"
#include "warmline/plan-traces/tests/EditorRuns.h"
#include "warmline/plan-traces/tests/MarkTesting.h"

namespace {

using marktest::Record;
using platform::DialogAnswer;

// Answers the mark's properties dialog from a queue and checks what it shows, what it writes into
// the caller's record and when it refuses to close. A watched version of the dialog copies its
// controls into a snapshot when OK is handled, since they cannot be read once the dialog has
// ended. Answers are queued before the dialog opens, in the order they are used. The queue is
// shared by the whole process, so the fixture clears it at both ends of a test. The last test
// reaches the dialog through the mark collection, where the result also changes the block in the
// drawing.
struct Shown {
    bool project = false;
    bool natural = false;
    CString level;
    CString group;
    CString star;
    CString tip;
    bool levelEnabled = false;
    bool typeEnabled = false;
};

class WatchedDlg : public wl::plan::CMarkPointDlg {
public:
    using CMarkPointDlg::CMarkPointDlg;
    // Stays empty after a plain Cancel, because the snapshot is taken in OnOK; tests that read it
    // assert first that it is there.
    std::optional<Shown> shown;

protected:
    void OnOK() override {
        // Read before the base class runs, which may end the dialog. If OK is refused and pressed
        // again, the first snapshot is kept.
        if (!shown) shown = Read();
        CMarkPointDlg::OnOK();
    }

private:
    CString Text(int id) const {
        CString text;
        GetDlgItem(id)->GetWindowText(text);
        return text;
    }

    Shown Read() const {
        Shown state;
        state.project = IsDlgButtonChecked(m_hWnd, IDC_MARK_PROJECT) == BST_CHECKED;
        state.natural = IsDlgButtonChecked(m_hWnd, IDC_MARK_NATURAL) == BST_CHECKED;
        state.level = Text(IDC_MARK_LEVEL);
        state.group = Text(IDC_MARK_GROUP);
        state.star = Text(IDC_MARK_STAR);
        // With no tooltip control the text just stays empty.
        if (Tip() != nullptr) Tip()->GetText(state.tip, GetDlgItem(IDC_MARK_STAR));
        state.levelEnabled = GetDlgItem(IDC_MARK_LEVEL)->IsWindowEnabled() != FALSE;
        // Both radio buttons must be enabled for this to be true, so locking either one is enough
        // to turn it false.
        state.typeEnabled = GetDlgItem(IDC_MARK_PROJECT)->IsWindowEnabled() != FALSE &&
                            GetDlgItem(IDC_MARK_NATURAL)->IsWindowEnabled() != FALSE;
        return state;
    }
};

class MarkDialog : public marktest::MarkDrawing {
protected:
    MarkDialog() { platform::Interaction::instance().Reset(); }
    ~MarkDialog() override { platform::Interaction::instance().Reset(); }

    // DoModal returns only when the dialog has closed, so its answer is queued first. Controls are
    // named by their label or by their number written as text, such as 174.
    static INT_PTR Run(WatchedDlg& dialog, DialogAnswer::Controls controls = {},
                       const wchar_t* button = L"OK") {
        platform::Interaction::instance().QueueDialogAnswer({button, std::move(controls)});
        return dialog.DoModal();
    }
};

TEST_F(MarkDialog, ANewRecordShowsAProjectLevelOfZeroWithTheOptionsDecimals) {
    dtm::CGroundMark info;
    WatchedDlg dialog(info);
    EXPECT_EQ(Run(dialog), IDOK);
    ASSERT_TRUE(dialog.shown);
    EXPECT_TRUE(dialog.shown->project);
    EXPECT_FALSE(dialog.shown->natural);
    EXPECT_EQ(dialog.shown->level, L"0.000");
    EXPECT_EQ(dialog.shown->star, L"");
    EXPECT_TRUE(dialog.shown->levelEnabled);
    EXPECT_TRUE(dialog.shown->typeEnabled);
    EXPECT_EQ(info.GetType(), dtm::CGroundMark::Project);

    // Set before the second dialog is made, and in force to the end of the test: with one decimal,
    // 12.26 is shown as 12.3.
    const wltest::ScopedOption<int> decimals(L"mark-opt", L"level-prec-opt", 1);
    dtm::CGroundMark natural = Record(0, 0, 12.26, L"Земля", dtm::CGroundMark::Natural);
    WatchedDlg again(natural);
    EXPECT_EQ(Run(again), IDOK);
    EXPECT_TRUE(again.shown->natural);
    EXPECT_EQ(again.shown->level, L"12.3");
    EXPECT_EQ(again.shown->group, L"Земля");
}

TEST_F(MarkDialog, OkWritesTypeLevelAndGroupAndCancelKeepsTheRecord) {
    dtm::CGroundMark info = Record(3, 4, 10.0, L"Земля");
    WatchedDlg cancelled(info);
    // The fields are filled in before Cancel is pressed, so this shows that typed values do not
    // reach the record early.
    EXPECT_EQ(Run(cancelled, {{L"Натурная (черная)", L"1"}, {L"Отметка, м", L"55,5"}}, L"Cancel"),
              IDCANCEL);
    EXPECT_EQ(info.GetType(), dtm::CGroundMark::Project);
    EXPECT_EQ(info.GetMark(), 10.0);

    WatchedDlg dialog(info);
    EXPECT_EQ(Run(dialog,
                  {{L"Натурная (черная)", L"1"}, {L"Отметка, м", L"55,5"}, {L"174", L"Проект-2"}}),
              IDOK);
    EXPECT_EQ(info.GetType(), dtm::CGroundMark::Natural);
    EXPECT_DOUBLE_EQ(info.GetMark(), 55.5);
    EXPECT_EQ(info.GetSurface(), L"Проект-2");
    // The dialog has no field for the position, and writing the others must not reset it.
    EXPECT_EQ(info.GetPos(), AcGePoint2d(3, 4));
}

TEST_F(MarkDialog, TheGroupTakesAtMost128CharactersAndTheLevel8) {
    dtm::CGroundMark info;
    WatchedDlg dialog(info);
    // Two characters over the limit, so exactly the first 128 are expected back.
    const std::wstring group(130, L'Г');
    EXPECT_EQ(Run(dialog, {{L"174", group}, {L"Отметка, м", L"1234,5678"}}), IDOK);
    EXPECT_EQ(info.GetSurface(), CString(group.substr(0, 128).c_str()));
    // The typed 1234,5678 has nine characters with the comma. The first eight, 1234,567, are kept,
    // and the comma is read as the decimal point.
    EXPECT_DOUBLE_EQ(info.GetMark(), 1234.567);
}

TEST_F(MarkDialog, ALevelOutOfRangeKeepsTheDialogOpenWithTheRangeMessage) {
    dtm::CGroundMark info = Record(0, 0, 7.0);
    WatchedDlg dialog(info);
    auto& interaction = platform::Interaction::instance();
    // Three answers in the order they are needed: OK with a level out of range, the message box
    // this raises, and Cancel for the dialog that is still open.
    interaction.QueueDialogAnswer({L"OK", {{L"Отметка, м", L"30000"}}});
    interaction.QueueMessageBoxAnswer(IDOK);
    interaction.QueueDialogAnswer({L"Cancel"});
    // IDCANCEL proves that the earlier OK did not end the dialog.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const auto messages = interaction.ShownMessages();
    ASSERT_EQ(messages.size(), 1u);
    // Position 0 means that the message begins with these words; the limits that follow are left
    // open.
    EXPECT_EQ(messages[0].text.find(L"Введите значение от "), 0u);
    EXPECT_EQ(info.GetMark(), 7.0);
}

TEST_F(MarkDialog, SeveralMarksLockTypeAndLevelAndTheStarTellsDifferentLevels) {
    for (const bool different : {true, false}) {
        SCOPED_TRACE(different);
        dtm::CGroundMark info;
        info.SetSurface(L"*Различные*");
        WatchedDlg dialog(info);
        // Both flags are set before the dialog opens, as they decide how its controls first
        // appear.
        dialog.SetMultiple(true);
        dialog.SetDifferent(different);
        EXPECT_EQ(Run(dialog, {{L"174", L"Новая"}}), IDOK);
        ASSERT_TRUE(dialog.shown);
        EXPECT_FALSE(dialog.shown->levelEnabled);
        EXPECT_FALSE(dialog.shown->typeEnabled);
        // Neither button is on, even though a new record is of the project type: one type cannot
        // stand for several marks.
        EXPECT_FALSE(dialog.shown->project);
        EXPECT_FALSE(dialog.shown->natural);
        EXPECT_EQ(dialog.shown->star, different ? L"*" : L"");
        EXPECT_EQ(dialog.shown->tip, different ? L"Различные значения отметок" : L"");
        // Only the group counts for the editor; no radio is on, so the type reads natural.
        EXPECT_EQ(info.GetSurface(), L"Новая");
        EXPECT_EQ(info.GetType(), dtm::CGroundMark::Natural);
    }
}

TEST_F(MarkDialog, ADoubleClickedMarkIsEditedAndTurnedAlongItsTrace) {
    // A vertical trace with the mark on it at (0, 4). The mark starts at angle 1.0, off the
    // trace's direction, so a turn can be seen.
    const auto segment = editortest::AddSegment(*draft, 0, 0, 0, 10);
    wl::plan::CMarkPoint* mark = Create(Record(0, 4, 20.0), 1.0);
    ASSERT_NE(mark, nullptr);
    const AcDbObjectId id = mark->getObjectId();
    auto& interaction = platform::Interaction::instance();

    interaction.QueueDialogAnswer({L"Cancel", {{L"Отметка, м", L"99"}}});
    // Cancel also returns true: the result says that the id was a mark's, not that anything was
    // changed.
    EXPECT_TRUE(Marks().EditObject(id));
    EXPECT_EQ(mark->GetInfo().GetMark(), 20.0);
    EXPECT_EQ(mark->GetAngle(), 1.0);

    interaction.QueueDialogAnswer(
        {L"OK", {{L"Натурная (черная)", L"1"}, {L"Отметка, м", L"21,5"}}});
    EXPECT_TRUE(Marks().EditObject(id));
    EXPECT_EQ(mark->GetInfo().GetType(), dtm::CGroundMark::Natural);
    EXPECT_DOUBLE_EQ(mark->GetInfo().GetMark(), 21.5);
    // The angle is not in the dialog, yet OK turns the mark along its trace: 1.0 becomes pi/2.
    EXPECT_NEAR(mark->GetAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(BlockOf(id), marktest::kBlack);

    // No answer is queued here, since a segment's id is turned down before a dialog opens.
    EXPECT_FALSE(Marks().EditObject(segment->getObjectId()));
}

}  // namespace
