// The intersections' editor, answered as a user does: its rows' texts, the edits of one
// intersection taken back on Cancel to its first record, and the intersections of picked
// trace segments each listed once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "warmline/plan-traces/intersect/IntersectEditor.h"
#include "warmline/plan-traces/tests/EditorRuns.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"

namespace {

using intersecttest::Record;
using platform::DialogAnswer;

// Plays a user's session in the intersection editor and checks what is left in the drawing and
// what was said. Queued answers, typed points and recorded messages sit in one process-wide
// Interaction object, which the fixture resets before and after a test so that nothing leaks into
// the next. Intersections and segments are created first, then the whole list of answers is
// queued, and only then is the editor shown. Afterwards a test looks at the collection, the
// command line or the recorded boxes.
class IntersectEditor : public intersecttest::IntersectDrawing {
protected:
    IntersectEditor() { platform::Interaction::instance().Reset(); }
    ~IntersectEditor() override { platform::Interaction::instance().Reset(); }

    // The queue has to be complete before the editor appears, because there is no chance to add an
    // answer while its dialogs run.
    static void Run(const editortest::Input& input) {
        editortest::Queue(input);
        wl::plan::ShowIntersectEditor();
    }

    static std::vector<std::wstring> Messages() {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }
};

TEST(IntersectEditorPictures, TheByDrawingButtonFindsItsBitmap) {
    CAdUiBitmapButton button;
    EXPECT_TRUE(button.LoadBitmapResource(L"IDB_ISECT_BYDRAFT", AfxGetResourceHandle()));
}

TEST_F(IntersectEditor, WithoutIntersectionsItSaysSoAndShowsNothing) {
    wl::plan::ShowIntersectEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти пересечения!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(IntersectEditor, ARowShowsNumbersWithACommaAndTheGroundLineByName) {
    wl::IntersectInfo red = Record(L"Г-1", 12.5, -3.25);
    red.SetDiameter(250.0);
    red.SetMinDistanceInLight(0.5);
    // A third has no finite decimal form, so it shows the rounding of coordinates to four places:
    // 0,3333.
    wl::IntersectInfo black = Record(L"Г-2", 1.0 / 3.0, 2.0);
    black.SetProfileType(wl::ProfInfoType::kExistingSurface);
    // A case of zero is still shown as a number, 0,00, and not as an empty cell.
    black.SetDiameterCase(0.0);
    const wl::plan::CPlnIntersect* first = Create(red);
    const wl::plan::CPlnIntersect* second = Create(black);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(wl::plan::IntersectEditorCells(*first),
              (std::vector<CString>{L"Газопровод", L"Г-1", L"0,50", L"Красный", L"250,00",
                                    L"400,00", L"12,5000", L"-3,2500"}));
    EXPECT_EQ(wl::plan::IntersectEditorCells(*second),
              (std::vector<CString>{L"Газопровод", L"Г-2", L"2,00", L"Черный", L"200,00", L"0,00",
                                    L"0,3333", L"2,0000"}));
}

TEST_F(IntersectEditor, TwoEditsOfOneIntersectionAreTakenBackOnCancel) {
    // Both edits start from this name. Cancel must bring back Г-1; going back just one step would
    // leave Г-2.
    wl::plan::CPlnIntersect* intersect = Create(Record(L"Г-1", 5, 0));
    ASSERT_NE(intersect, nullptr);
    // The row is found by its first cell, the type, which the renaming does not touch, so the same
    // text finds it for the second edit.
    Run({DialogAnswer(L"182", {{L"206", L"Газопровод"}}), DialogAnswer(L"OK", {{L"152", L"Г-2"}}),
         DialogAnswer(L"182", {{L"206", L"Газопровод"}}), DialogAnswer(L"OK", {{L"152", L"Г-3"}}),
         DialogAnswer(L"Отмена")});
    // Guards the name checks: had the edits never been applied, the name would be Г-1 just the
    // same.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(CString(intersect->GetInfo().GetName()), L"Г-1");
    // Read back from the entity as stored.
    ASSERT_TRUE(Intersects().UpdateData(intersect->getObjectId()));
    EXPECT_EQ(CString(intersect->GetInfo().GetName()), L"Г-1");
}

TEST_F(IntersectEditor, AnIntersectionAtTheJointOfTwoPickedSegmentsIsListedOnce) {
    // The segments meet at (10, 0), where Стык lies, so both picks find it. The typed points 5,0
    // and 10,5 fall on one segment each, and the empty entry ends the picking.
    editortest::AddSegment(*draft, 0, 0, 10, 0);
    editortest::AddSegment(*draft, 10, 0, 10, 10);
    ASSERT_NE(Create(Record(L"Стык", 10, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Рядом", 30, 30)), nullptr);
    // The one listed row deleted, a second delete finds none.
    Run({DialogAnswer(L"204"), std::wstring(L"5,0"), std::wstring(L"10,5"), std::wstring(L""),
         DialogAnswer(L"207", {{L"206", L"#1"}}), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    // Exactly one box: the first delete went through silently and the second had no row to act on.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Выберите пересечение для удаления!"});
    ASSERT_EQ(Intersects().GetObjects().size(), 1u);
    // Рядом lies off both segments, was never listed, and so outlives the delete.
    EXPECT_EQ(CString(Intersects().GetObjects().front()->GetInfo().GetName()), L"Рядом");
}

}  // namespace
