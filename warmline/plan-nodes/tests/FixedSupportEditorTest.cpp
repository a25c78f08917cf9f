// The fixed supports' editor, answered as a user does: edits applied at once and taken back
// on Cancel, deletions only on OK, the supports of picked trace segments each listed once,
// and the laying of a support off every trace.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/common/PlinthLanguage.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportEditor.h"
#include "warmline/plan-nodes/tests/FixedSupportTesting.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/tests/DialogAnswers.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using dialogtest::DialogAnswer;
using dialogtest::Messages;
using fixsuptest::Record;
using wl::plan::CFixedSupport;

// Feeds the editor a prepared sequence of button presses and typed points, then inspects the
// collection. The shared interaction object is cleared before and after each test, since unused
// input would otherwise carry over.
class FixedSupportEditor : public fixsuptest::FixedSupportDrawing {
protected:
    FixedSupportEditor() { platform::Interaction::instance().Reset(); }
    ~FixedSupportEditor() override { platform::Interaction::instance().Reset(); }

    // The editor shown with the answers and typed entries, in the order a user gives them.
    static void Run(const dialogtest::UserInput& input) {
        // All input must be queued before the editor is shown, because the call returns only after
        // the dialog has ended.
        dialogtest::Queue(input);
        wl::plan::ShowFixedSupportEditor();
    }

    // Selects a row of the list and then presses a button. The row is given by its marking or, as
    // in #1, by its place.
    static DialogAnswer Press(const wchar_t* button, const wchar_t* row) {
        return DialogAnswer(button, {{L"206", row}});
    }

    // Gives the first support with this marking, or null. The collection owns the object, so the
    // pointer must not be used after the support is erased.
    CFixedSupport* Named(const wchar_t* name) {
        for (const auto& support : Supports().GetObjects())
            if (CString(support->GetInfo().GetName()) == name) return support.get();
        return nullptr;
    }

    void Segment(AcGePoint2d a, AcGePoint2d b) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(wl::HeatingMainType::kLowSupports, {a.x, a.y}, {b.x, b.y}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    }
};

TEST(FixedSupportEditorPicture, TheByDrawingButtonFindsItsBitmap) {
    CAdUiBitmapButton button;
    EXPECT_TRUE(button.LoadBitmapResource(L"IDB_FIXEDSUPPORT_BYDRAFT", AfxGetResourceHandle()));
}

TEST_F(FixedSupportEditor, WithoutSupportsItSaysSoAndShowsNothing) {
    wl::plan::ShowFixedSupportEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти неподвижные опоры!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(FixedSupportEditor, TwoEditsThenCancelBringTheFirstRecordBack) {
    ASSERT_NE(Create(Record(L"Н-1", 0, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-2", 20, 0)), nullptr);
    const AcDbObjectId first = Named(L"Н-1")->getObjectId();
    // Each press of 182 opens the properties dialog, which takes the next answer, so the two kinds
    // alternate. The second press looks for Н-1а because the first edit is already applied and
    // shown in the list. Cancel goes back to Н-1, the record before the first edit, and not to
    // Н-1а.
    Run({Press(L"182", L"Н-1"), DialogAnswer(L"OK", {{L"117", L"Н-1а"}}), Press(L"182", L"Н-1а"),
         DialogAnswer(L"OK", {{L"117", L"Н-1б"}}), DialogAnswer(L"Отмена")});
    ASSERT_NE(Named(L"Н-1"), nullptr);
    // The same object id shows that the support was restored in place and not erased and drawn
    // again.
    EXPECT_EQ(Named(L"Н-1")->getObjectId(), first);
    EXPECT_EQ(Named(L"Н-1б"), nullptr);
    EXPECT_NE(CommandLine().find(languagePack::UserAbortText.GetString()), std::wstring::npos);

    Run({Press(L"182", L"Н-2"), DialogAnswer(L"OK", {{L"117", L"Н-5"}}), DialogAnswer(L"OK")});
    EXPECT_NE(Named(L"Н-5"), nullptr);
    // An answer that found no matching dialog, control or row would be listed here.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

TEST_F(FixedSupportEditor, WithoutASelectedRowEditAndDeleteOnlyWarn) {
    ASSERT_NE(Create(Record(L"Н-1", 0, 0)), nullptr);
    // The OK after each button closes the warning, and the last one closes the editor. Leaving one
    // out would shift every answer after it.
    Run({DialogAnswer(L"182"), DialogAnswer(L"OK"), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_EQ(Messages(),
              (std::vector<std::wstring>{
                  L"Редактор неподвижных опор: Выберите неподвижную опору для редактирования!",
                  L"Редактор неподвижных опор: Выберите неподвижную опору для удаления!"}));
    EXPECT_EQ(Supports().GetObjects().size(), 1u);
}

TEST_F(FixedSupportEditor, DeletedRowsAreErasedOnlyOnOk) {
    ASSERT_NE(Create(Record(L"Н-1", 0, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-2", 20, 0)), nullptr);
    const AcDbObjectId first = Named(L"Н-1")->getObjectId();
    Run({Press(L"207", L"Н-1"), Press(L"207", L"Н-2"), DialogAnswer(L"Отмена")});
    // Deleting only takes the rows out of the list. After the cancel both supports are still
    // there, and the next run can select Н-1 again.
    EXPECT_EQ(Supports().GetObjects().size(), 2u);
    EXPECT_FALSE(first.isErased());

    Run({Press(L"207", L"Н-1"), DialogAnswer(L"OK")});
    ASSERT_EQ(Supports().GetObjects().size(), 1u);
    EXPECT_EQ(CString(Supports().GetObjects().front()->GetInfo().GetName()), L"Н-2");
    // The erasure reaches the drawing entity as well as the collection.
    EXPECT_TRUE(first.isErased());
}

TEST_F(FixedSupportEditor, TheSupportsOfPickedSegmentsAreListedOnceEach) {
    Segment({0, 0}, {10, 0});
    Segment({10, 0}, {20, 0});
    // Н-1 stands where the two segments meet and so belongs to both. Listed twice, it could use up
    // both deletes below and leave Н-2 in place.
    ASSERT_NE(Create(Record(L"Н-1", 10, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-2", 5, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-3", 50, 50)), nullptr);
    // Both listed rows deleted, a third delete finds none.
    Run({DialogAnswer(L"204"), std::wstring(L"2,0"), std::wstring(L"17,0"), std::wstring(L""),
         Press(L"207", L"#1"), Press(L"207", L"#1"), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(Messages(),
              std::vector<std::wstring>{
                  L"Редактор неподвижных опор: Выберите неподвижную опору для удаления!"});
    ASSERT_EQ(Supports().GetObjects().size(), 1u);
    // Н-3 is on neither picked segment, so it was not listed and outlives the deletes.
    EXPECT_EQ(CString(Supports().GetObjects().front()->GetInfo().GetName()), L"Н-3");
}

TEST_F(FixedSupportEditor, TheLayingColumnNamesTheSegmentsLayingOrNone) {
    Segment({0, 0}, {10, 0});
    ASSERT_NE(Create(Record(L"Н-1", 5, 0)), nullptr);
    ASSERT_NE(Create(Record(L"Н-2", 50.25, 7.5)), nullptr);
    // The expected text comes from a separate segment of the same type with other ends, so it
    // depends on the kind of laying and not on the geometry.
    EXPECT_EQ(wl::plan::LayingAt(Named(L"Н-1")->GetInsertPosition()),
              CString(wl::CHeatMainSegment(wl::HeatingMainType::kLowSupports, {0, 0}, {1, 0})
                          .GetLayingStr()));
    EXPECT_EQ(wl::plan::LayingAt(Named(L"Н-2")->GetInsertPosition()), CString(L"Не опредеденно"));
    // Both rows are there to be picked by their markings.
    Run({DialogAnswer(L"OK", {{L"206", L"Н-2"}}), DialogAnswer(L"OK", {{L"206", L"Н-1"}})});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

}  // namespace
