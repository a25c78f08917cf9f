// The trace properties dialog and the trace editor answered as a user does: what each laying
// lets the user set, what is remembered, the copy from a picked segment, the double-click edit,
// and the editor's edits taken back on Cancel with the supports they erased.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/tests/SLSupportRouteFixture.h"
#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/canal/DrainageCollection.h"
#include "warmline/plan-traces/editor/TraceEditor.h"
#include "warmline/plan-traces/tests/DialogInput.h"
#include "warmline/plan-traces/trace/TraceDlgIds.h"
#include "warmline/plan-traces/trace/TracePropDlg.h"

namespace {

using dialogtest::Input;
using dialogtest::Messages;
using dialogtest::Press;
using dialogtest::Queue;
using platform::DialogAnswer;
using slsuptest::hmt::LAYING;
using wl::CHeatMainSegment;
using wl::plan::CTraceSegmentObject;
namespace hmt = wl::HeatingMainType;

// Base for tests that answer dialogs from a queue. It points the shared path of the sliding
// supports file at the test data and puts the old path back afterwards, so other tests in the
// process see no change.
class TraceDialog : public slsuptest::SLSupportRoute {
protected:
    TraceDialog() {
        // Clears the shared interaction state, so that answers or faults from an earlier test
        // can't reach this one.
        platform::Interaction::instance().Reset();
        supportsFile =
            CString(platform::Utf8ToWide(
                        (std::filesystem::path(KEST_PLAN_DATA) / "Подвижные опоры.xml").string())
                        .c_str());
    }
    ~TraceDialog() override {
        supportsFile = keptSupportsFile;
        platform::Interaction::instance().Reset();
    }

    // Hands over the faults met while answers were applied and takes them out, so a second call
    // reports just what came after the first.
    static std::vector<std::wstring> Faults() {
        return platform::Interaction::instance().TakeAnswerFaults();
    }

    // Reads a value the properties dialog has kept, through a dialog object that is never shown.
    // It has to carry the same dialog name, as the values are filed under it.
    static CString Remembered(const wchar_t* key) {
        CAcUiDialog store(IDD_TRACE_PROP);
        store.SetDialogName(L"WL_TracePropDlg");
        CString value;
        store.GetDialogData(key, value);
        return value;
    }

    // A record that belongs to no segment in the drawing, for tests of the dialog alone.
    static CHeatMainSegment Record(LAYING laying) {
        return CHeatMainSegment(laying, {0, 0}, {20, 0});
    }

    // The segment stored with its supports laid out, as the trace command leaves it.
    std::shared_ptr<CTraceSegmentObject> Laid(AcGePoint2d a, AcGePoint2d b, LAYING laying,
                                              const wchar_t* section, bool drainage = false) {
        auto segment = Segment(a, b, {laying, 5.0});
        // Works on a copy: the section and drainage reach the segment only through the store call
        // below, which also lays out the supports.
        CHeatMainSegment record = segment->GetSegment();
        record.SetSectionNumber(section);
        record.SetIsDrainage(drainage);
        EXPECT_TRUE(Traces().StoreEdited(*segment, record, segment->GetSupportParams(), true));
        return segment;
    }

    std::size_t SupportCount() { return Supports().GetObjects().size(); }

    // A reference to the program's own setting, so assigning to it changes the path the program
    // uses.
    CString& supportsFile = wl::SlidingSupportsFilePath();
    // A copy, taken when the members are initialised. That is before the constructor's body
    // replaces the path, so the destructor has the old value to restore.
    const CString keptSupportsFile = wl::SlidingSupportsFilePath();
};

// Needs no drawing, hence a plain test. The pictures are looked up by name at run time, so a name
// missing from the resources can't be noticed when the program is built.
TEST(TraceDialogPictures, EveryPictureButtonFindsItsBitmap) {
    for (const wchar_t* name : {L"COPYBMP", L"IDB_UPDATE", L"IDB_XT_BYDRAFT"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        CAdUiBitmapButton button;
        EXPECT_TRUE(button.LoadBitmapResource(name, AfxGetResourceHandle()));
    }
}

TEST_F(TraceDialog, ALayingNotSetOpensChannellessAndLeavesItSo) {
    CHeatMainSegment record = Record(hmt::kNoLaying);
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    // A key is a control's number or, for a row of the property list, the number, a colon and the
    // row's name. The drainage rows can be set here without choosing a laying first, which shows
    // that the dialog opened as channelless.
    Queue({DialogAnswer(L"OK", {{L"111:Дренаж", L"True"}, {L"111:Положение дренажа", L"Справа"}})});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(record, supports, 12.5, false));
    EXPECT_EQ(record.GetLaying(), hmt::kChannelless);
    EXPECT_TRUE(record.GetIsDrainage());
    EXPECT_EQ(record.GetDrainageSide(), hmt::kSide1);
    EXPECT_TRUE(Faults().empty());
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs(),
              (std::vector<std::wstring>{L"117"}));
}

TEST_F(TraceDialog, SwitchingTheLayingAwayAndBackKeepsTheStepAndDiameter) {
    CHeatMainSegment record = Record(hmt::kLowSupports);
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    // The answers are applied in order, and that matters: diameter 200 sets the step to 8, then
    // 6.5 replaces it. Going to another laying and back to low supports must not bring the 8 back.
    // The drainage is switched on during the visit and must last too.
    Queue({DialogAnswer(L"OK", {{L"111:Диаметр, мм", L"200"},
                                {L"111:Шаг, м", L"6.5"},
                                {L"131", L"1"},
                                {L"111:Дренаж", L"True"},
                                {L"135", L"1"}})});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(record, supports, 0.0, false));
    EXPECT_TRUE(Faults().empty());
    EXPECT_EQ(record.GetLaying(), hmt::kLowSupports);
    EXPECT_DOUBLE_EQ(supports.first, 6.5);
    EXPECT_DOUBLE_EQ(supports.second, 200.0);
    EXPECT_TRUE(record.GetIsDrainage());
}

TEST_F(TraceDialog, ADiameterSetsTheStepOnSupportsButNotAlongAWall) {
    // Diameter 200 turns the step from 5 into 8 on all three kinds of supports. Along a wall the
    // same second value is an offset, so entering 200 there leaves the step at 5.
    const struct {
        LAYING laying;
        const wchar_t* row;
        double step;
    } cases[] = {
        {hmt::kLowSupports, L"111:Диаметр, мм", 8.0},
        {hmt::kHighSupports, L"111:Диаметр, мм", 8.0},
        {hmt::kTrestle, L"111:Диаметр, мм", 8.0},
        {hmt::kAlongWall, L"111:Отступ, м", 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.laying));
        CHeatMainSegment record = Record(c.laying);
        CTraceSegmentObject::SupportParams supports{5.0, 150.0};
        Queue({DialogAnswer(L"OK", {{c.row, L"200"}})});
        ASSERT_TRUE(wl::plan::ShowTracePropDlg(record, supports, 0.0, false));
        EXPECT_TRUE(Faults().empty());
        EXPECT_EQ(record.GetLaying(), c.laying);
        EXPECT_DOUBLE_EQ(supports.first, c.step);
        EXPECT_DOUBLE_EQ(supports.second, 200.0);
    }
    CHeatMainSegment wall = Record(hmt::kAlongWall);
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    Queue({DialogAnswer(L"OK", {{L"111:Положение стены", L"Справа"}})});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(wall, supports, 0.0, false));
    // The right-hand side is stored as kSide1, for the wall as for the drainage.
    EXPECT_EQ(wall.GetWallSide(), hmt::kSide1);
}

TEST_F(TraceDialog, RememberingKeepsTheConfirmedValuesWithADecimalComma) {
    CHeatMainSegment record = Record(hmt::kHighSupports);
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    // The diameter comes first because choosing it sets a step, which the typed 6.25 then
    // replaces.
    Queue({DialogAnswer(L"OK", {{L"111:Диаметр, мм", L"100"}, {L"111:Шаг, м", L"6.25"}})});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(record, supports, 10.0, true));
    EXPECT_EQ(Remembered(L"l-type"), CString(L"4"));
    // Kept as text with eight decimals and a comma, so a reader of these values has to accept the
    // comma.
    EXPECT_EQ(Remembered(L"step"), CString(L"6,25000000"));
    EXPECT_EQ(Remembered(L"stepDiam"), CString(L"100,00000000"));
    EXPECT_EQ(Remembered(L"isDrainage"), CString(L"0"));

    // With no laying of its own, a new record takes the remembered one, and the remembered 6.25
    // and 100 replace the 5 and 150 passed in.
    CHeatMainSegment fresh = Record(hmt::kNoLaying);
    CTraceSegmentObject::SupportParams freshSupports{5.0, 150.0};
    Queue({DialogAnswer(L"OK")});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(fresh, freshSupports, 10.0, true));
    EXPECT_EQ(fresh.GetLaying(), hmt::kHighSupports);
    EXPECT_DOUBLE_EQ(freshSupports.first, 6.25);
    EXPECT_DOUBLE_EQ(freshSupports.second, 100.0);

    // A side that is neither left nor right is taken as left.
    CAcUiDialog store(IDD_TRACE_PROP);
    store.SetDialogName(L"WL_TracePropDlg");
    ASSERT_TRUE(store.SetDialogData(L"wallSide", L"7"));
    CHeatMainSegment wall = Record(hmt::kAlongWall);
    // Set to the right on purpose: the left side expected below can then come only from the stored
    // value, not from the record.
    wall.SetWallSide(hmt::kSide1);
    Queue({DialogAnswer(L"OK", {{L"135", L"1"}, {L"137", L"1"}})});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(wall, freshSupports, 10.0, true));
    EXPECT_EQ(wall.GetWallSide(), hmt::kSide0);

    // An edit of a segment does not take them.
    CHeatMainSegment edited = Record(hmt::kNoLaying);
    CTraceSegmentObject::SupportParams editedSupports{5.0, 150.0};
    Queue({DialogAnswer(L"OK")});
    // The last argument is false here, so the remembered high supports and step 6.25 stay out and
    // the record opens as channelless with its own step of 5.
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(edited, editedSupports, 0.0, false));
    EXPECT_EQ(edited.GetLaying(), hmt::kChannelless);
    EXPECT_DOUBLE_EQ(editedSupports.first, 5.0);
}

// The copy button leaves the dialog for a pick in the drawing and then comes back to it, so the
// points to pick are queued between two dialog answers.
TEST_F(TraceDialog, CopyTakesAPickedSegmentsLayingSectionAndSupports) {
    auto source = Segment({0, 0}, {20, 0}, {hmt::kTrestle, 9.0});
    CHeatMainSegment sourceRecord = source->GetSegment();
    sourceRecord.SetSectionNumber(L"7а");
    source->SetSegment(sourceRecord);
    source->SetSupportParams({9.0, 250.0});
    // Something to hit that is not a trace: with radius 2 about (50, 50), its rim passes through
    // the picked point (52, 50).
    AcDbObjectId circle;
    ASSERT_EQ(cmnAcadDB::addToModelSpace(
                  new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 2.0), circle),
              Acad::eOk);

    CHeatMainSegment record(hmt::kChannelless, {0, 10}, {20, 10});
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    // Nothing there, a circle, then the segment.
    Queue({DialogAnswer(L"134"), L"100,100", L"52,50", L"5,0", DialogAnswer(L"OK")});
    // The first two picks do not end the picking: (100, 100) meets nothing and (52, 50) meets the
    // circle. The third, on the source segment, supplies the values and returns to the dialog.
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(record, supports, 0.0, false));
    EXPECT_TRUE(Faults().empty());
    EXPECT_EQ(record.GetLaying(), hmt::kTrestle);
    EXPECT_EQ(CString(record.GetSectionNumber()), CString(L"7а"));
    EXPECT_DOUBLE_EQ(supports.first, 9.0);
    EXPECT_DOUBLE_EQ(supports.second, 250.0);
    EXPECT_NE(CommandLine().find(L"\nУказанный объект не является трассой."), std::wstring::npos);

    // Escape during the pick returns to the dialog with nothing copied, so the record keeps its
    // laying and its empty section.
    CHeatMainSegment kept(hmt::kChannelless, {0, 10}, {20, 10});
    Queue({DialogAnswer(L"134"), L"\x1b", DialogAnswer(L"OK")});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(kept, supports, 0.0, false));
    EXPECT_EQ(kept.GetLaying(), hmt::kChannelless);
    EXPECT_EQ(CString(kept.GetSectionNumber()), CString());
}

TEST_F(TraceDialog, WithoutASupportsFileNoDiameterCanBeChosen) {
    // A file name that does not exist in the test's own folder, so the dialog has no table of
    // diameters to offer.
    supportsFile = CString(folder.Wide("Нет такого.xml").c_str());
    CHeatMainSegment record = Record(hmt::kLowSupports);
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    Queue({DialogAnswer(L"OK", {{L"111:Диаметр, мм", L"100"}})});
    wl::plan::ShowTracePropDlg(record, supports, 0.0, false);
    // The answer asked for a diameter that can't be chosen. Its faults are dropped here so that
    // the check after the second dialog sees just its own.
    Faults();
    EXPECT_DOUBLE_EQ(supports.first, 5.0);
    EXPECT_DOUBLE_EQ(supports.second, 150.0);
    // The dialog still works: its step is the user's.
    Queue({DialogAnswer(L"OK", {{L"111:Шаг, м", L"4"}})});
    ASSERT_TRUE(wl::plan::ShowTracePropDlg(record, supports, 0.0, false));
    EXPECT_TRUE(Faults().empty());
    EXPECT_DOUBLE_EQ(supports.first, 4.0);
}

TEST_F(TraceDialog, TheDoubleClickEditStoresANewLayingWithItsSupports) {
    auto segment = Segment({0, 0}, {40, 0}, {hmt::kChannelless, 5.0});
    const AcDbObjectId id = segment->getObjectId();
    ASSERT_EQ(SupportCount(), 0u);
    Queue({DialogAnswer(L"OK", {{L"135", L"1"}})});
    ASSERT_TRUE(Traces().EditSegment(id));
    // Find makes the segment the current one, which the next line reads.
    ASSERT_TRUE(Traces().Find(id));
    EXPECT_EQ(Traces().GetCurrent()->GetSegment().GetLaying(), hmt::kLowSupports);
    const std::size_t laid = SupportCount();
    EXPECT_GT(laid, 0u);
    // The edit must not leave a segment current in the driver.
    EXPECT_EQ(Traces().GetTraceDriver().GetCurrentId(), AcDbObjectId::kNull);

    Queue({DialogAnswer(L"Отмена", {{L"131", L"1"}})});
    // True even though the dialog was cancelled: the result says that the id was a trace to edit,
    // not that anything changed. The circle below gives false.
    EXPECT_TRUE(Traces().EditSegment(id));
    EXPECT_EQ(Traces().FindById(id)->GetSegment().GetLaying(), hmt::kLowSupports);
    EXPECT_EQ(SupportCount(), laid);

    AcDbObjectId circle;
    ASSERT_EQ(cmnAcadDB::addToModelSpace(
                  new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 2.0), circle),
              Acad::eOk);
    EXPECT_FALSE(Traces().EditSegment(circle));
}

class TraceEditor : public TraceDialog {
protected:
    // The answers must be queued before the editor opens, because the call returns only once the
    // editor has closed.
    static void Run(const std::vector<Input>& input) {
        Queue(input);
        wl::plan::ShowTraceEditor();
    }
};

// The coordinates are rounded to four decimals and the length to two, with a decimal comma. For
// this segment the differences are 10.26544 and 9.62345, which gives 14.0709, shown as 14,07.
TEST_F(TraceEditor, ARowIsTheSectionLayingEndsAndLengthInMetres) {
    auto segment = Laid({1.23456, -2.5}, {11.5, 7.12345}, hmt::kThroughChannel, L"3");
    EXPECT_EQ(wl::plan::TraceEditorCells(*segment),
              (std::vector<CString>{L"3", L"В проходном канале", L"1,2346", L"-2,5000", L"11,5000",
                                    L"7,1235", L"14,07"}));
}

TEST_F(TraceEditor, WithoutSegmentsItSaysSoAndShowsNothing) {
    // Nothing is queued, as the command has to end with its message before any dialog opens.
    wl::plan::ShowTraceEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти трассу!"), std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

// The first segment is edited twice, so Cancel has to return to the state before the first edit
// and not just undo the last one. The second segment has only its step changed, from 5 to 7.
TEST_F(TraceEditor, TwoEditsThenCancelBringTheFirstStateBackSupportsIncluded) {
    auto first = Laid({0, 0}, {40, 0}, hmt::kLowSupports, L"1");
    auto second = Laid({40, 0}, {40, 40}, hmt::kHighSupports, L"2");
    const std::size_t laid = SupportCount();
    ASSERT_GT(laid, 0u);
    // Holds the lowest number of supports seen while the editor runs. It shows that supports
    // really were erased on the way; without it, equal counts before and after would also fit
    // edits that touched nothing.
    std::size_t duringEdits = laid;
    platform::Interaction::instance().SetEchoObserver(
        [&](const std::wstring&) { duringEdits = std::min(duringEdits, SupportCount()); });
    // The second segment's edit leaves it the last stored when the first is restored.
    Run({Press(L"182", L"1"), DialogAnswer(L"OK", {{L"131", L"1"}}), Press(L"182", L"1"),
         DialogAnswer(L"OK", {{L"132", L"1"}}), Press(L"182", L"2"),
         DialogAnswer(L"OK", {{L"111:Шаг, м", L"7"}}), DialogAnswer(L"Отмена")});
    // The observer refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    platform::Interaction::instance().SetEchoObserver(nullptr);
    EXPECT_TRUE(Faults().empty());
    EXPECT_LT(duringEdits, laid);
    EXPECT_EQ(first->GetSegment().GetLaying(), hmt::kLowSupports);
    EXPECT_EQ(second->GetSegment().GetLaying(), hmt::kHighSupports);
    EXPECT_DOUBLE_EQ(second->GetSupportParams().first, 5.0);
    EXPECT_EQ(SupportCount(), laid);
    EXPECT_EQ(Traces().GetTraceDriver().GetCurrentId(), AcDbObjectId::kNull);
    // No channel from a cancelled laying may stay behind.
    EXPECT_TRUE(draft->GetCanalCollection().GetObjects().empty());
}

TEST_F(TraceEditor, DeletionsWaitForOkAndThenTakeChannelsDrainagesAndSupports) {
    // The three segments differ so that each brings something else along: the first a channel, the
    // second a drainage and the third supports. The counts below confirm this before anything is
    // deleted.
    Laid({0, 0}, {40, 0}, hmt::kNonThroughChannel, L"1");
    Laid({40, 0}, {40, 40}, hmt::kChannelless, L"2", true);
    Laid({40, 40}, {80, 40}, hmt::kTrestle, L"3");
    ASSERT_EQ(draft->GetCanalCollection().GetObjects().size(), 1u);
    ASSERT_EQ(draft->GetDrainageCollection().GetObjects().size(), 1u);
    const std::size_t laid = SupportCount();
    ASSERT_GT(laid, 0u);
    // Both runs share these presses and differ only in the closing button, so the button alone
    // decides whether anything is erased.
    const std::vector<Input> deleteAll = {Press(L"207", L"1"), Press(L"207", L"2"),
                                          Press(L"207", L"3")};

    std::vector<Input> cancelled = deleteAll;
    cancelled.emplace_back(DialogAnswer(L"Отмена"));
    Run(cancelled);
    EXPECT_TRUE(Faults().empty());
    EXPECT_EQ(Traces().GetObjects().size(), 3u);
    // The supports are counted as well, since a deletion that is merely pending must not have
    // erased them.
    EXPECT_EQ(SupportCount(), laid);

    std::vector<Input> confirmed = deleteAll;
    confirmed.emplace_back(DialogAnswer(L"OK"));
    Run(confirmed);
    EXPECT_TRUE(Faults().empty());
    EXPECT_TRUE(Traces().GetObjects().empty());
    EXPECT_TRUE(draft->GetCanalCollection().GetObjects().empty());
    EXPECT_TRUE(draft->GetDrainageCollection().GetObjects().empty());
    EXPECT_EQ(SupportCount(), 0u);
}

TEST_F(TraceEditor, ItListsTheWholeDrawingOnlyWithoutTheTraceButtons) {
    Laid({0, 0}, {40, 0}, hmt::kChannelless, L"1");
    // The answer addresses a control that the editor keeps hidden. This is recorded as a fault
    // naming the reason, and the test relies on that fault to prove the button is not offered.
    Run({DialogAnswer(L"OK", {{L"204", L""}}), DialogAnswer(L"OK")});
    const std::vector<std::wstring> faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find(L"hidden"), std::wstring::npos)
        << platform::WideToUtf8(faults.front());
}

TEST_F(TraceEditor, WithoutASelectedRowEditAndDeleteOnlyWarn) {
    Laid({0, 0}, {40, 0}, hmt::kChannelless, L"1");
    // A button pressed without a selected row opens a message box, so the OK after each press
    // answers that box. The last OK closes the editor itself.
    Run({DialogAnswer(L"182"), DialogAnswer(L"OK"), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{
                              L"Редактор трасс: Выберите сегмент трассы для редактирования!",
                              L"Редактор трасс: Выберите сегмент трассы для удаления!"}));
    // The editor was closed with OK, which carries out pending deletions, so the remaining segment
    // shows that none had been noted.
    EXPECT_EQ(Traces().GetObjects().size(), 1u);
}

}  // namespace
