// The compensators' editor, answered as a user does, its rows, and the navigator's rows of a
// loop and a bellows against the table of compensator_rows.txt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/common/PlinthLanguage.h"
#include "warmline/plan-nodes/compensator/CompensatorEditor.h"
#include "warmline/plan-nodes/tests/CompensatorTesting.h"
#include "warmline/plan-traces/tests/ListEditorAnswers.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using comptest::Bellows;
using comptest::Loop;
using comptest::Side;
using editortest::Messages;
using editortest::Press;
using platform::DialogAnswer;
using wl::plan::CCompensator;

// Drives the compensator editor with answers queued in advance, then reads what it left in the
// drawing, on the command line and in the message boxes. A test first fills the drawing through
// the inherited Create and, where laying or picking matters, Segment; Run then hands the answers
// to the editor in the order in which it asks for them. The queue and the record of shown dialogs
// live in one process-wide Interaction, so the fixture resets it before and after each test to
// keep leftovers out of the next. The last test leaves the editor aside and compares the property
// rows, printed by Rows, with a golden file.
class CompensatorEditor : public comptest::CompensatorDrawing {
protected:
    CompensatorEditor() { platform::Interaction::instance().Reset(); }
    ~CompensatorEditor() override { platform::Interaction::instance().Reset(); }

    static void Run(const editortest::Input& input) {
        editortest::RunEditor(input, &wl::plan::ShowCompensatorEditor);
    }

    // The first compensator of that name, or null. The pointer belongs to the collection, so look
    // it up again after a Run, which may have erased or renamed the object.
    CCompensator* Named(const wchar_t* name) {
        for (const auto& compensator : Compensators().GetObjects())
            if (CString(compensator->GetInfo().GetName()) == name) return compensator.get();
        return nullptr;
    }

    // Adds a straight trace segment with the given laying. A failed ASSERT_TRUE leaves only this
    // helper: the failure is recorded, but the calling test goes on.
    void Segment(AcGePoint2d a, AcGePoint2d b, wl::HeatingMainType::LAYING laying) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(laying, {a.x, a.y}, {b.x, b.y}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    }
};

TEST_F(CompensatorEditor, WithoutCompensatorsItSaysSoAndShowsNothing) {
    // Called directly, not through Run, because no dialog should open and so no answer is queued.
    wl::plan::ShowCompensatorEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти компенсаторы!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(CompensatorEditor, EachTypeShowsItsOwnSizesAndTheLayingUnderIt) {
    // The segment covers x from 0 to 10 on y = 0. The loop at (5, 0) stands on it and takes its
    // laying; the bellows at (50, 50) is off it and shows the text for an undefined laying.
    Segment({0, 0}, {10, 0}, wl::HeatingMainType::kChannelless);
    CCompensator* loop = Create(Loop(L"К-1", 5, 0, Side::kRight, 1.5, 2.25));
    CCompensator* bellows = Create(Bellows(L"К-2", 50, 50, 0.8));
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(bellows, nullptr);
    // Sizes are printed with three decimals, and a size of the other type stays blank: the loop
    // fills the side and the sixth and seventh cells, while the bellows fills only the eighth,
    // from the 0.8 that its record holds as width.
    EXPECT_EQ(wl::plan::CompensatorRow(*loop),
              (std::vector<CString>{L"К-1", L"П-образный", L"ПК", L"Бесканальная", L"Вправо",
                                    L"1.500", L"2.250", L""}));
    EXPECT_EQ(wl::plan::CompensatorRow(*bellows),
              (std::vector<CString>{L"К-2", L"Сильфонный", L"ПК", L"Не опредеденно", L"", L"", L"",
                                    L"0.800"}));
}

TEST_F(CompensatorEditor, TwoEditsThenCancelBringTheFirstRecordBack) {
    ASSERT_NE(Create(Loop(L"К-1", 0, 0, Side::kLeft, 1.5, 2.0)), nullptr);
    // Kept to show that after Cancel the old record sits on the same entity, not on a new one of
    // the same name.
    const AcDbObjectId first = Named(L"К-1")->getObjectId();
    // The second press selects К-1а, a name that exists only if the list already shows the first
    // edit. Each edit also changes a control besides the name, so the Cancel at the end has more
    // than a name to take back.
    Run({Press(L"182", L"К-1"), DialogAnswer(L"OK", {{L"117", L"К-1а"}, {L"158", L"1"}}),
         Press(L"182", L"К-1а"), DialogAnswer(L"OK", {{L"117", L"К-1б"}, {L"145", L"3"}}),
         DialogAnswer(L"Отмена")});
    // No faults means that every answer found its row and controls. Without this check the test
    // could pass simply because no edit had taken place.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    ASSERT_NE(Named(L"К-1"), nullptr);
    EXPECT_EQ(Named(L"К-1")->getObjectId(), first);
    EXPECT_EQ(Named(L"К-1")->GetInfo().GetSide(), Side::kLeft);
    EXPECT_DOUBLE_EQ(Named(L"К-1")->GetInfo().GetHeight(), 1.5);
    // The record alone does not prove the undo: the block reference must also stand for the
    // left-hand block again.
    EXPECT_EQ(DefinitionOf(first), CString(L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО"));
    EXPECT_NE(CommandLine().find(languagePack::UserAbortText.GetString()), std::wstring::npos);
}

TEST_F(CompensatorEditor, ADeletedRowIsErasedOnlyOnOk) {
    ASSERT_NE(Create(Loop(L"К-1", 0, 0)), nullptr);
    ASSERT_NE(Create(Bellows(L"К-2", 20, 0)), nullptr);
    // Taken before the deletion, since afterwards Named can no longer find the compensator, while
    // the id can still be asked whether it is erased.
    const AcDbObjectId first = Named(L"К-1")->getObjectId();
    // The row is deleted in the list, but Cancel drops the deletion, so both objects stay and the
    // entity is not erased.
    Run({Press(L"207", L"К-1"), DialogAnswer(L"Отмена")});
    EXPECT_EQ(Compensators().GetObjects().size(), 2u);
    EXPECT_FALSE(first.isErased());

    Run({Press(L"207", L"К-1"), DialogAnswer(L"OK")});
    ASSERT_EQ(Compensators().GetObjects().size(), 1u);
    EXPECT_TRUE(first.isErased());
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 113);
}

// К-1 at (10, 0) ends the first segment and starts the second, so a search segment by segment
// meets it twice; К-2 lies on the first segment only and К-3 on neither. The picks at (2, 0) and
// (17, 0) take one segment each. Were К-1 listed twice, two deletes of the first row could both
// fall on it and leave К-2 in the drawing, which the final count of one would show.
TEST_F(CompensatorEditor, TheCompensatorAtAJointOfPickedSegmentsIsListedOnce) {
    Segment({0, 0}, {10, 0}, wl::HeatingMainType::kChannelless);
    Segment({10, 0}, {20, 0}, wl::HeatingMainType::kChannelless);
    ASSERT_NE(Create(Loop(L"К-1", 10, 0)), nullptr);
    ASSERT_NE(Create(Loop(L"К-2", 5, 0)), nullptr);
    ASSERT_NE(Create(Loop(L"К-3", 50, 50)), nullptr);
    // Both listed rows deleted, a third delete finds none.
    Run({DialogAnswer(L"204"), std::wstring(L"2,0"), std::wstring(L"17,0"), std::wstring(L""),
         Press(L"207", L"#1"), Press(L"207", L"#1"), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Выберите компенсатор для удаления!"});
    ASSERT_EQ(Compensators().GetObjects().size(), 1u);
    EXPECT_EQ(CString(Compensators().GetObjects().front()->GetInfo().GetName()), L"К-3");
}

// A grid's rows as lines: a group's name, then each row's name, shown value and description.
std::string Rows(CMFCPropertyGridCtrl& grid) {
    std::ostringstream out;
    for (int g = 0; g < grid.GetPropertyCount(); ++g) {
        CMFCPropertyGridProperty* group = grid.GetProperty(g);
        // A collapsed group is marked, so the comparison covers which groups start open as well as
        // their contents.
        out << platform::WideToUtf8(group->GetName()) << (group->IsExpanded() ? "" : " (closed)")
            << "\n";
        // Goes one level down only: rows nested below a row would not appear in the text.
        for (int r = 0; r < group->GetSubItemsCount(); ++r) {
            CMFCPropertyGridProperty* row = group->GetSubItem(r);
            out << "  " << platform::WideToUtf8(row->GetName()) << " | "
                << platform::WideToUtf8(row->FormatProperty().GetString()) << " | "
                << platform::WideToUtf8(row->GetDescription())
                << (row->IsAllowEdit() ? " (editable)" : "") << "\n";
        }
    }
    return out.str();
}

TEST_F(CompensatorEditor, TheNavigatorRowsAreTheTablesOfALoopAndABellows) {
    CCompensator* loop = Create(Loop(L"К-1", 12.5, 7.25, Side::kDown, 1.5, 2.25, 1.0));
    CCompensator* bellows = Create(Bellows(L"К-2", 3, 4, 0.8));
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(bellows, nullptr);
    std::string shown;
    // The order of this list is the order of the sections in the golden file.
    for (CCompensator* compensator : {loop, bellows}) {
        EXPECT_EQ(compensator->GetTreeFiller()->GetTypeName(), L"Компенсаторы");
        EXPECT_EQ(compensator->GetPropFiller()->GetObjectId(), compensator->getObjectId());
        // A new grid for each compensator, so that the bellows' text holds none of the loop's
        // rows.
        CMFCPropertyGridCtrl grid;
        compensator->GetPropFiller()->FillProperties(&grid);
        // The filler must accept a null grid. The call comes before Rows(grid), so it must also
        // leave the grid already filled as it was.
        compensator->GetPropFiller()->FillProperties(nullptr);
        shown += "[" +
                 platform::WideToUtf8(compensator->GetTreeFiller()->GetItemName().GetString()) +
                 "]\n" + Rows(grid);
    }
    // Normalising the path only as text removes the parent steps, so a failure prints a readable
    // path.
    const std::filesystem::path golden =
        (std::filesystem::path(KEST_TEST_DATA) / "../../../plan-nodes/tests/compensator_rows.txt")
            .lexically_normal();
    // Read as binary, so the bytes are compared without line-end conversion.
    std::ifstream file(golden, std::ios::binary);
    ASSERT_TRUE(file) << golden;
    std::ostringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(shown, expected.str());
}

}  // namespace
